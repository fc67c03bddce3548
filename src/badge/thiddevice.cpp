#include "thiddevice.h"

#include "hidreader.h"

#include <algorithm>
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

bool THidDevice::SetDataHandler(DataHandler newHandler, HidReader::HandOver newHandOver,
                                HidReader::BatchEnd newBatchEnd)
{
    if (!newHandler) {
        reader.reset();
        handler = nullptr;
        batchEnd = nullptr;
        return true;
    }
    if (!open())
        return false;
    // A reading thread that calls the handler itself holds its own copy of it.
    const bool restart = handOver == HidReader::HandOver::ReadingThread ||
                         newHandOver == HidReader::HandOver::ReadingThread;
    if (restart)
        reader.reset();
    handler = std::move(newHandler);
    handOver = newHandOver;
    batchEnd = std::move(newBatchEnd);
    if (!reader)
        startReader();
    return true;
}

bool THidDevice::WriteReport(const std::uint8_t* buffer, int count, int& written)
{
    written = 0;
    if (!open())
        return false;
    const int result = connection->write(buffer, count);
    if (result < 0) {
        writeFailed = true;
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
    writeFailed = false;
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
    return writeFailed || (reader && reader->failed());
}

void THidDevice::startReader()
{
    if (handOver == HidReader::HandOver::ReadingThread) {
        reader = std::make_unique<HidReader>(
            connection,
            [this, current = handler](const std::uint8_t* report, int size) {
                deliverTo(current, report, size);
            },
            handOver, batchEnd);
        return;
    }
    reader = std::make_unique<HidReader>(
        connection, [this](const std::uint8_t* report, int size) { deliver(report, size); });
}

void THidDevice::close()
{
    reader.reset();
    handler = nullptr;
    batchEnd = nullptr;
    connection.reset();
    writeFailed = false;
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
