/*
 * Looks at a present device by reading its serial number and, if that describes a badge, trying to
 * open it. Both entry points build on described() and differ in where the open's result comes
 * from: a fresh attempt, or a failure the caller already has.
 */
#include "deviceprobe.h"

DeviceProbe DeviceProbe::of(HidBackend& backend, const HidDeviceInfo& device)
{
    DeviceProbe probe = described(backend, device);
    // The connection is a temporary, closed at the end of this statement; only whether there was
    // one is kept.
    if (probe.descriptorProblem.isEmpty())
        probe.opens = backend.open(device.path, probe.openFailure) != nullptr;
    return probe;
}

DeviceProbe DeviceProbe::ofFailedOpen(HidBackend& backend, const HidDeviceInfo& device,
                                      const HidOpenFailure& failure)
{
    DeviceProbe probe = described(backend, device);
    if (probe.descriptorProblem.isEmpty())
        probe.openFailure = failure;
    return probe;
}

DeviceProbe DeviceProbe::described(HidBackend& backend, const HidDeviceInfo& device)
{
    DeviceProbe probe;
    probe.device = device;
    const QString serial = backend.serialNumber(device.path);
    probe.descriptorProblem = BadgeDescriptor::problemWith(serial);
    if (probe.descriptorProblem.isEmpty())
        probe.descriptor = BadgeDescriptor::fromSerialNumber(serial);
    return probe;
}
