#include "badgechoice.h"

#include "badgedescriptor.h"
#include "badgelimits.h"
#include "thidcontroller.h"
#include "thiddevice.h"

#include <QCoreApplication>

bool BadgeChoice::isWanted(THidDevice& device) const
{
    return (path.isEmpty() || device.path() == path) && BadgeDescriptor::isBadgeDevice(device);
}

bool BadgeChoice::isUsable(THidDevice& device) const
{
    return isWanted(device) &&
           BadgeLimits::of(BadgeDescriptor::fromSerialNumber(device.SerialNumber()))
               .isCodePageUsable();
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
