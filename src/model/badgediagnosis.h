#pragma once

#include <QList>
#include <QString>

#include <optional>

class HidBackend;
struct BadgeLimits;
struct DeviceProbe;
struct HidDeviceInfo;

// Why a device with the badge's USB identifiers can or cannot be used, in the words both the
// window's status line and glowtag-cli show.
struct BadgeDiagnosis {
    enum class State { Ready, NotABadge, NotUsable, NoAccess, CannotOpen, InUse };

    State state = State::Ready;
    // The device node it speaks of.
    QString path;
    // "ready", or what is wrong and what to do.
    QString problem;
    // In use: who holds the badge ("the Glowtag window (process 4242)", "another program").
    QString holder;

    // The problem as one sentence about the node: "/dev/hidraw3: no read/write access ...", or
    // "/dev/hidraw3 is in use by glowtag-cli send (process 4243): close it, or choose another
    // badge".
    QString sentence() const;

    static BadgeDiagnosis of(const DeviceProbe& probe);
    // The first of `devices` with the badge's USB identifiers that cannot be used, in list order;
    // none when each of them can.
    static std::optional<BadgeDiagnosis> firstProblem(HidBackend& backend,
                                                      const QList<HidDeviceInfo>& devices);

    // A badge whose texts cannot be converted; empty when they can.
    static QString notUsable(const BadgeLimits& limits);
    // A badge that answers but whose memory holds no header.
    static QString blankMemory();
};
