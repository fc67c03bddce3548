#pragma once

#include <QString>

#include <hidapi/hidapi.h>

#include <cstdint>

// hid_enumerate's list, for the stand-ins that list devices in hidapi's place: entries made here
// and the whole list freed by free().
namespace HidDeviceInfoList
{
// One entry for a USB device, not yet linked to others.
hid_device_info* make(const QString& path, std::uint16_t vendorId, std::uint16_t productId,
                      const QString& serialNumber);
void free(hid_device_info* devices);
} // namespace HidDeviceInfoList
