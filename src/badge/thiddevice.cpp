#include "thiddevice.h"

#include <algorithm>
#include <array>
#include <limits>

THidDevice::THidDevice(HidBackend& backend, const HidDeviceInfo& info)
    : backend(backend), info(info)
{
}

THidDevice::~THidDevice()
{
    close();
}

QString THidDevice::SerialNumber()
{
    if (serial.isEmpty()) {
        QString read = backend.serialNumber(info.path);
        const int zero = read.indexOf(QChar(0));
        if (zero >= 0)
            read.truncate(zero);
        read.truncate(MaxSerialNumberLength);
        serial = read;
    }
    return serial;
}

int THidDevice::ReadReport(int timeoutMs, const DataHandler& receiver)
{
    if (!open())
        return -1;
    std::array<std::uint8_t, MaxReportSize> report;
    const int size = connection->read(report.data(), MaxReportSize, timeoutMs);
    if (size < 0) {
        // Opened afresh at the next use, if the device is still there.
        callFailed = true;
        return -1;
    }
    if (size == 0)
        return 0;
    const int dataSize = std::min(size - 1, int{std::numeric_limits<std::uint16_t>::max()});
    receiver(this, report[0], report.data() + 1, static_cast<std::uint16_t>(dataSize));
    return 1;
}

bool THidDevice::WriteReport(const std::uint8_t* buffer, int count, int& written)
{
    written = 0;
    if (!open())
        return false;
    const int result = connection->write(buffer, count);
    if (result < 0) {
        callFailed = true;
        return false;
    }
    written = result;
    return true;
}

bool THidDevice::open()
{
    if (connection && !callFailed)
        return true;
    if (connection) {
        // A connection that failed once makes no more calls (see HidrawConnection). A fresh
        // one takes its place, but only while this device, and not a newcomer that got its
        // node, is there.
        if (!plugged || !backend.enumerate().contains(info))
            return false;
        connection.reset();
    }
    HidOpenFailure failure;
    std::unique_ptr<HidConnection> opened = backend.open(info.path, failure);
    if (!opened) {
        lastOpenFailure = failure;
        return false;
    }
    lastOpenFailure.reset();
    connection = std::move(opened);
    callFailed = false;
    return true;
}

void THidDevice::close()
{
    connection.reset();
    callFailed = false;
}
