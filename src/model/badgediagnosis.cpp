#include "badgediagnosis.h"

#include "badgedescriptor.h"
#include "badgelimits.h"
#include "hidbackend.h"

#include <cerrno>
#include <cstring>

BadgeDiagnosis BadgeDiagnosis::of(HidBackend& backend, const HidDeviceInfo& info)
{
    const QString serial = backend.serialNumber(info.path);
    const QString descriptorProblem = BadgeDescriptor::problemWith(serial);
    if (!descriptorProblem.isEmpty())
        return {State::NotABadge, QStringLiteral("not a badge: ") + descriptorProblem};
    const QString limitsProblem =
        notUsable(BadgeLimits::of(BadgeDescriptor::fromSerialNumber(serial)));
    if (!limitsProblem.isEmpty())
        return {State::NotUsable, limitsProblem};
    errno = 0;
    if (backend.open(info.path))
        return {State::Ready, QStringLiteral("ready")};
    const int reason = errno;
    if (reason == EACCES || reason == EPERM)
        return {State::NoAccess,
                QStringLiteral("no read/write access to %1; install the udev rule "
                               "70-glowtag.rules (the glowtag package does, or \"make udev-rule\" "
                               "in the source tree), then unplug the badge and plug it in again")
                    .arg(info.path)};
    return {State::CannotOpen, QStringLiteral("cannot be opened: %1")
                                   .arg(reason != 0 ? QString::fromLocal8Bit(std::strerror(reason))
                                                    : QStringLiteral("unknown reason"))};
}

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
