#include "thiddevice.h"

#include "hidreader.h"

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

bool THidDevice::SetDataHandler(DataHandler newHandler)
{
    if (!newHandler) {
        reader.reset();
        handler = nullptr;
        return true;
    }
    if (!open())
        return false;
    handler = std::move(newHandler);
    if (!reader)
        startReader();
    return true;
}

int THidDevice::ReadReport(int timeoutMs, const DataHandler& receiver)
{
    if (reader || !open())
        return -1;
    std::array<std::uint8_t, HidReader::MaxReportSize> report;
    const int size = connection->read(report.data(), HidReader::MaxReportSize, timeoutMs);
    if (size < 0) {
        // Opened afresh at the next use, if the device is still there.
        callFailed = true;
        return -1;
    }
    if (size == 0)
        return 0;
    deliverTo(receiver, report.data(), size);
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
    if (connection && !connectionFailed())
        return true;
    if (connection) {
        // A connection that failed once makes no more calls (see HidrawConnection). A fresh
        // one takes its place, but only while this device, and not a newcomer that got its
        // node, is there.
        if (!plugged || !backend.enumerate().contains(info))
            return false;
        reader.reset();
        connection.reset();
    }
    std::unique_ptr<HidConnection> opened = backend.open(info.path);
    if (!opened)
        return false;
    connection = std::move(opened);
    callFailed = false;
    if (handler)
        startReader();
    return true;
}

bool THidDevice::isReading() const
{
    return reader && !reader->failed();
}

bool THidDevice::connectionFailed() const
{
    return callFailed || (reader && reader->failed());
}

void THidDevice::startReader()
{
    reader = std::make_unique<HidReader>(
        connection, [this](const std::uint8_t* report, int size) { deliver(report, size); });
}

void THidDevice::close()
{
    reader.reset();
    handler = nullptr;
    connection.reset();
    callFailed = false;
}

void THidDevice::deliver(const std::uint8_t* report, int size)
{
    // A copy, because the handler may replace or clear itself, or even release this device,
    // while it runs.
    const DataHandler current = handler;
    if (current)
        deliverTo(current, report, size);
}

void THidDevice::deliverTo(const DataHandler& current, const std::uint8_t* report, int size)
{
    const int dataSize = std::min(size - 1, int{std::numeric_limits<std::uint16_t>::max()});
    current(this, report[0], report + 1, static_cast<std::uint16_t>(dataSize));
}
