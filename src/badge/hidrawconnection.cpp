#include "hidrawconnection.h"

#include <hidapi/hidapi.h>

#include <cerrno>

HidrawConnection::HidrawConnection(hid_device_* device, bool numberedReports)
    : device(device), numberedReports(numberedReports)
{
}

HidrawConnection::~HidrawConnection()
{
    hid_close(device);
}

int HidrawConnection::write(const std::uint8_t* report, int size)
{
    if (broken || size <= 0)
        return -1;
    std::unique_lock<std::mutex> alone(errorTextGuard, std::defer_lock);
    if (errorTextLeft)
        alone.lock();
    const int written = hid_write(device, report, static_cast<size_t>(size));
    if (written < 0)
        broken = true;
    errorTextLeft = false;
    return written;
}

int HidrawConnection::read(std::uint8_t* buffer, int size, int timeoutMs)
{
    if (broken || size <= 1)
        return -1;
    std::unique_lock<std::mutex> alone(errorTextGuard, std::defer_lock);
    if (errorTextLeft) {
        alone.lock();
        // Others wait meanwhile, so this call must not wait for the device.
        timeoutMs = 0;
    }
    std::uint8_t* const target = numberedReports ? buffer : buffer + 1;
    const int room = numberedReports ? size : size - 1;
    const int count = hid_read_timeout(device, target, static_cast<size_t>(room), timeoutMs);
    if (count < 0 && errno == EINTR) {
        errorTextLeft = true;
        return 0;
    }
    errorTextLeft = false;
    if (count < 0) {
        broken = true;
        return -1;
    }
    if (count == 0 || numberedReports)
        return count;
    buffer[0] = 0;
    return count + 1;
}
