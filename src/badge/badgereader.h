#pragma once

#include "badgecontent.h"

#include <functional>

class ReportChannel;

// Reads a badge back: the header, then each slot's head and payload. Out-of-range values in the
// header or a head fall back to what the window can show; only a read that fails, or a header
// that keeps lacking its signature, fails the readback. Graphic payloads come as the badge stores
// them, bit 7 cleared; the blank column that the window shows behind them is the window's.
class BadgeReader
{
public:
    // How often the header is read in all before a missing signature fails the readback.
    static constexpr int MaxHeaderReads = 3;

    // Reads through `channel`, whose device and descriptor must be set.
    explicit BadgeReader(ReportChannel& channel);

    // Called after the header and after each slot with the steps done so far, of `total`.
    using Progress = std::function<void(int done, int total)>;
    static constexpr int Steps = 1 + BadgeDescriptor::SlotCount;

    // Which slots a readback reads after the header: bit k for slot k.
    static constexpr unsigned AllSlots = (1u << BadgeDescriptor::SlotCount) - 1;

    // On failure `content` may hold part of what was read. Slots left out of `slotMask` keep what
    // `content` holds.
    [[nodiscard]] bool read(BadgeContent& content, const Progress& progress = {},
                            unsigned slotMask = AllSlots);
    // Whether the last read failed because the header kept lacking its signature: the badge
    // answers, but its memory holds no messages (never programmed, or cut off mid-upload).
    bool signatureMissing() const { return noSignature; }

private:
    [[nodiscard]] bool readHeader(BadgeContent& content);
    [[nodiscard]] bool readMessage(int slot, BadgeContent::Message& message);

    ReportChannel& channel;
    bool noSignature = false;
};
