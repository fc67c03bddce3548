#include "badgechoice.h"

#include "badgedescriptor.h"
#include "badgediagnosis.h"
#include "badgelimits.h"
#include "deviceprobe.h"
#include "thidcontroller.h"
#include "thiddevice.h"

#include <QCoreApplication>

bool BadgeChoice::isAsked(const THidDevice& device) const
{
    return path.isEmpty() || device.path() == path;
}

bool BadgeChoice::isWanted(THidDevice& device) const
{
    return isAsked(device) && BadgeDescriptor::isBadgeDevice(device);
}

bool BadgeChoice::isUsable(THidDevice& device) const
{
    return isWanted(device) &&
           BadgeLimits::of(BadgeDescriptor::fromSerialNumber(device.SerialNumber()))
               .isCodePageUsable();
}

bool BadgeChoice::isReady(HidBackend& backend, THidDevice& device, QString& why, bool& inUse) const
{
    inUse = false;
    if (!isAsked(device) || !device.pluggedIn() ||
        !BadgeDescriptor::hasBadgeUsbIds(device.identity()))
        return false;
    const DeviceProbe probe = DeviceProbe::of(backend, device.identity());
    const BadgeDiagnosis diagnosis = BadgeDiagnosis::of(probe);
    inUse = diagnosis.state == BadgeDiagnosis::State::InUse;
    // Said after "is not usable", which the diagnosis would say again; in use, the whole sentence.
    why = inUse ? diagnosis.sentence()
          : diagnosis.state == BadgeDiagnosis::State::NotUsable
              ? BadgeLimits::of(probe.descriptor).codePageProblem()
              : diagnosis.problem;
    return diagnosis.state == BadgeDiagnosis::State::Ready;
}

THidDevice* BadgeChoice::firstUsable(THidController& controller) const
{
    for (THidDevice* device : present(controller)) {
        if (isUsable(*device))
            return device;
    }
    return nullptr;
}

std::vector<THidDevice*> BadgeChoice::present(THidController& controller)
{
    QCoreApplication::processEvents();
    return controller.devices();
}
