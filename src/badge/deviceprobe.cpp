/*
 * Looks at the serial number first and tries the node only when that describes a badge; the
 * connection opened for the test closes at once.
 */
#include "deviceprobe.h"

DeviceProbe DeviceProbe::of(HidBackend& backend, const HidDeviceInfo& device)
{
    DeviceProbe probe;
    probe.device = device;
    const QString serial = backend.serialNumber(device.path);
    probe.descriptorProblem = BadgeDescriptor::problemWith(serial);
    if (!probe.descriptorProblem.isEmpty())
        return probe;
    probe.descriptor = BadgeDescriptor::fromSerialNumber(serial);
    probe.opens = backend.open(device.path, probe.openFailure) != nullptr;
    return probe;
}
