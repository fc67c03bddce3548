/*
 * Wraps one open hidapi device and evens out its reports, so that callers find the report ID in
 * byte 0. The first real failure makes every later read and write return -1.
 */
#include "hidrawconnection.h"

#include <hidapi/hidapi.h>

#include <cerrno>
#include <utility>

HidrawConnection::HidrawConnection(hid_device_* device, bool numberedReports, NodeLock lock)
    : device(device), numberedReports(numberedReports), lock(std::move(lock))
{
}

HidrawConnection::~HidrawConnection()
{
    // Members are destroyed after this body, so the node's lock outlasts the open device.
    hid_close(device);
}

int HidrawConnection::write(const std::uint8_t* report, int size)
{
    if (broken || size <= 0)
        return -1;
    const int written = hid_write(device, report, static_cast<size_t>(size));
    if (written < 0)
        broken = true;
    return written;
}

int HidrawConnection::read(std::uint8_t* buffer, int size, int timeoutMs)
{
    if (broken || size <= 1)
        return -1;
    // Without numbered reports, byte 0 is left free for the ID: 8 bytes read land in bytes 1 to 8,
    // and 9 is returned.
    std::uint8_t* const target = numberedReports ? buffer : buffer + 1;
    const int room = numberedReports ? size : size - 1;
    const int count = hid_read_timeout(device, target, static_cast<size_t>(room), timeoutMs);
    if (count < 0 && errno == EINTR)
        return 0;
    if (count < 0) {
        broken = true;
        return -1;
    }
    if (count == 0 || numberedReports)
        return count;
    buffer[0] = 0;
    return count + 1;
}
