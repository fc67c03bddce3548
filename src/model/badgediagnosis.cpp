/*
 * Turns the outcome of probing a HID device into one state with a text for the user. The checks
 * run from what the device is to whether it can be opened, and the first that fails decides the
 * result. A search over a device list applies the same checks and stops at the first badge that is
 * not ready.
 */
#include "badgediagnosis.h"

#include "badgedescriptor.h"
#include "badgelimits.h"
#include "deviceprobe.h"

#include <QCoreApplication>

BadgeDiagnosis BadgeDiagnosis::of(const DeviceProbe& probe)
{
    const QString& path = probe.device.path;
    if (!probe.descriptorProblem.isEmpty())
        return {
            State::NotABadge, path, QStringLiteral("not a badge: ") + probe.descriptorProblem, {}};
    // Comes before the check for opening, so a badge that opens but has an unusable code page is
    // still not reported as ready.
    const QString limitsProblem = notUsable(BadgeLimits::of(probe.descriptor));
    if (!limitsProblem.isEmpty())
        return {State::NotUsable, path, limitsProblem, {}};
    if (probe.opens)
        return {State::Ready, path, QStringLiteral("ready"), {}};
    if (probe.openFailure.inUse) {
        // The fallback also fills the holder field, so sentence() has a name to insert when the
        // probe found none.
        const QString holder = probe.openFailure.holder.isEmpty()
                                   ? QStringLiteral("another program")
                                   : probe.openFailure.holder;
        return {State::InUse, path,
                QStringLiteral("in use by %1: close it, or choose another badge").arg(holder),
                holder};
    }
    if (probe.openFailure.accessDenied())
        return {State::NoAccess,
                path,
                QStringLiteral("no read/write access to %1; install the udev rule "
                               "70-glowtag.rules (the glowtag package does, or \"make udev-rule\" "
                               "in the source tree), then unplug the badge and plug it in again")
                    .arg(path),
                {}};
    return {State::CannotOpen,
            path,
            QStringLiteral("cannot be opened: %1").arg(probe.openFailure.reason()),
            {}};
}

// Both values go into one arg call, so a "%2" inside the path stays plain text.
QString BadgeDiagnosis::sentence() const
{
    // English for the tool, which loads no translation; the window's language in the window.
    if (state == State::InUse)
        return QCoreApplication::translate("BadgeDiagnosis",
                                           "%1 is in use by %2: close it, or choose another badge")
            .arg(path, holder);
    return path + QStringLiteral(": ") + problem;
}

// An empty result also comes from a list without badges, so it does not prove that one is
// connected.
std::optional<BadgeDiagnosis> BadgeDiagnosis::firstProblem(HidBackend& backend,
                                                           const QList<HidDeviceInfo>& devices)
{
    for (const HidDeviceInfo& device : devices) {
        if (!BadgeDescriptor::hasBadgeUsbIds(device))
            continue;
        const BadgeDiagnosis diagnosis = of(DeviceProbe::of(backend, device));
        if (diagnosis.state != State::Ready)
            return diagnosis;
    }
    return std::nullopt;
}

// An empty string means usable; of() relies on that to go on.
QString BadgeDiagnosis::notUsable(const BadgeLimits& limits)
{
    return limits.isCodePageUsable() ? QString()
                                     : QStringLiteral("not usable: ") + limits.codePageProblem();
}

QString BadgeDiagnosis::blankMemory()
{
    return QStringLiteral("the badge's memory holds no messages (never programmed, or cut off "
                          "mid-upload)");
}
