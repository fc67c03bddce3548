#pragma once

#include "badgedescriptor.h"
#include "hidbackend.h"

#include <QString>

// What a present device turns out to be when looked at without holding it: what its serial number
// describes, and whether its node opens (it is closed again at once).
struct DeviceProbe {
    HidDeviceInfo device;
    // Why the serial number describes no badge; empty when it describes one.
    QString descriptorProblem;
    BadgeDescriptor descriptor;
    // Tried only when the serial number describes a badge.
    bool opens = false;
    HidOpenFailure openFailure;

    static DeviceProbe of(HidBackend& backend, const HidDeviceInfo& device);
    // As of(), for a badge whose open just failed with `failure`, without opening it again: the
    // holder of its lock may have let go since, and the words are to say why that open failed.
    static DeviceProbe ofFailedOpen(HidBackend& backend, const HidDeviceInfo& device,
                                    const HidOpenFailure& failure);

private:
    // The device and what its serial number describes.
    static DeviceProbe described(HidBackend& backend, const HidDeviceInfo& device);
};
