/*
 * Describes the socket node by its path and the badge's USB IDs.
 */
#include "socketbackend.h"

#include "badgedescriptor.h"
#include "sockethidraw.h"

HidDeviceInfo SocketBackend::info()
{
    return HidDeviceInfo{SocketHidraw::path(), BadgeDescriptor::UsbVendorId,
                         BadgeDescriptor::UsbProductId, QString()};
}
