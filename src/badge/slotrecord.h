#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

// The record at the start of a message slot: a 4-byte head (payload length little-endian,
// speed byte, mode byte) followed by the payload.
struct SlotRecord {
    static constexpr int LengthOffset = 0;
    static constexpr int SpeedOffset = 2;
    static constexpr int ModeOffset = 3;
    static constexpr int HeadSize = 4;
    static constexpr int MaxPayload = 2048;
    static constexpr int ModeCount = 6;
    // The display modes by index, as the window lists them (translated in the context
    // "SlotRecord") and the message file names them (always these words).
    static constexpr std::array<const char*, ModeCount> ModeNames{
        QT_TRANSLATE_NOOP("SlotRecord", "move"),
        QT_TRANSLATE_NOOP("SlotRecord", "flash then move"),
        QT_TRANSLATE_NOOP("SlotRecord", "scroll up"),
        QT_TRANSLATE_NOOP("SlotRecord", "scroll down"),
        QT_TRANSLATE_NOOP("SlotRecord", "flash"),
        QT_TRANSLATE_NOOP("SlotRecord", "freeze")};

    std::uint16_t Length = 0;
    // Stored speed: the shown speed minus 1.
    std::uint8_t Speed = 0;
    // Index of the display mode, "move" being 0.
    std::uint8_t Mode = 0;

    // Builds the record bytes into `record`. Refuses (false, `record` emptied) a payload of
    // more than 2048 bytes or one whose record would not fit a slot of `slotSize` bytes, so
    // that no write can spill into the next slot.
    [[nodiscard]] static bool encode(const QByteArray& payload, std::uint8_t speed,
                                     std::uint8_t mode, int slotSize, QByteArray& record);

    // Reads the head from the first 4 bytes; fails when fewer are given.
    [[nodiscard]] static bool decodeHead(const QByteArray& head, SlotRecord& record);

    // Speed to show: a stored byte at or above the badge's highest speed shows 1.
    int shownSpeed(int maxSpeed) const;
    // Mode entry to select: an unknown mode selects "move".
    int modeIndex() const;
};
