#pragma once

#include <QString>

class HidBackend;
struct BadgeLimits;
struct HidDeviceInfo;

// Why a device with the badge's USB identifiers can or cannot be used, in the words both the
// window's status line and glowtag-cli show.
struct BadgeDiagnosis {
    enum class State { Ready, NotABadge, NotUsable, NoAccess, CannotOpen };

    State state = State::Ready;
    // "ready", or what is wrong and what to do.
    QString problem;

    // Reads the descriptor and tries to open the node; the node is closed again at once.
    static BadgeDiagnosis of(HidBackend& backend, const HidDeviceInfo& info);

    // A badge whose texts cannot be converted; empty when they can.
    static QString notUsable(const BadgeLimits& limits);
    // A badge that answers but whose memory holds no header.
    static QString blankMemory();
};
