/*
 * Picks the usable badges out of the devices present and remembers the verdict on each, so that
 * repeated calls neither test a settled device again nor repeat its message. Only a device in use
 * is tested anew, as it may become free.
 */
#include "usablebadges.h"

#include "commandline.h"
#include "thidcontroller.h"
#include "thiddevice.h"

#include <algorithm>

UsableBadges::UsableBadges(HidBackend& backend, THidController& controller, const QString& wanted)
    : backend(backend), controller(controller), choice(wanted)
{
}

std::vector<THidDevice*> UsableBadges::present()
{
    const std::vector<THidDevice*> devices = controller.devices();
    // Forgets devices that are gone, so one that is plugged in again is judged afresh.
    judged.erase(std::remove_if(judged.begin(), judged.end(),
                                [&devices](const Judged& seen) {
                                    return std::none_of(devices.begin(), devices.end(),
                                                        [&seen](THidDevice* device) {
                                                            return device->identity() ==
                                                                   seen.device;
                                                        });
                                }),
                 judged.end());
    std::vector<THidDevice*> usable;
    for (THidDevice* device : devices) {
        auto seen = std::find_if(judged.begin(), judged.end(), [device](const Judged& known) {
            return known.device == device->identity();
        });
        if (seen == judged.end() || seen->inUse) {
            QString why;
            bool inUse = false;
            const bool ready = choice.isReady(backend, *device, why, inUse);
            // Read before the entry is overwritten: an in-use message is printed only when it
            // differs from the last one.
            const QString told = seen == judged.end() ? QString() : seen->why;
            if (inUse && why != told)
                CommandLine::fail(why);
            else if (!ready && !inUse && !why.isEmpty())
                CommandLine::fail(
                    QStringLiteral("%1 is not usable: %2; unplug it").arg(device->path(), why));
            if (seen == judged.end()) {
                judged.append(Judged{});
                // append() may move the list's storage, so the iterator is taken again.
                seen = judged.end() - 1;
            }
            *seen = {device->identity(), ready, inUse, why};
        }
        if (seen->usable)
            usable.push_back(device);
    }
    return usable;
}

// Answers from the verdicts of the last present(), without testing devices; false before the first
// call.
bool UsableBadges::anyInUse() const
{
    return std::any_of(judged.begin(), judged.end(), [](const Judged& seen) { return seen.inUse; });
}
