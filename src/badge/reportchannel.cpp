#include "reportchannel.h"

#include "thiddevice.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstring>

ReportChannel::ReportChannel(QTimer& timer) : timer(timer)
{
    // A coarse timer may fire up to 5 % early; every wait is to last its full second.
    timer.setTimerType(Qt::PreciseTimer);
}

void ReportChannel::setDevice(THidDevice* newDevice)
{
    device = newDevice;
    badge = device ? BadgeDescriptor::fromSerialNumber(device->SerialNumber()) : BadgeDescriptor{};
}

void ReportChannel::HidDeviceData(THidDevice*, std::uint8_t ReportID, const std::uint8_t* Data,
                                  std::uint16_t Size)
{
    if (ReportID != 0 || Size > DataBytes)
        return;
    ReplyLen = static_cast<std::uint8_t>(Size);
    std::memcpy(ReplyData.data(), Data, Size);
    if (ReplyLen != 0 && currentWait)
        currentWait->exit(OwnExit);
}

void ReportChannel::TimerTimeoutTimer()
{
    ReplyLen = TimedOut;
    if (currentWait)
        currentWait->exit(OwnExit);
}

ReportChannel::Report ReportChannel::commandReport(std::uint8_t command, std::uint16_t address,
                                                   std::uint16_t length)
{
    Report report{};
    report[1] = CommandMark1;
    report[2] = CommandMark2;
    report[CommandOffset] = command;
    report[AddressOffset] = static_cast<std::uint8_t>(address & 0xFF);
    report[AddressOffset + 1] = static_cast<std::uint8_t>(address >> 8);
    report[LengthOffset] = static_cast<std::uint8_t>(length & 0xFF);
    report[LengthOffset + 1] = static_cast<std::uint8_t>(length >> 8);
    return report;
}

bool ReportChannel::ReadMemory(std::uint8_t* buffer, std::uint16_t count, std::uint16_t address)
{
    for (int attempt = 0; attempt < Attempts && !stopped; ++attempt) {
        if (readAttempt(buffer, count, address))
            return true;
    }
    return false;
}

bool ReportChannel::readAttempt(std::uint8_t* buffer, int count, int address)
{
    std::uint8_t* p = buffer;
    int n = count;
    int a = address;

    // The badge answers a read that crosses an 8-byte boundary from the boundary on, so the
    // part before it is read on its own.
    const int head = DataBytes - a % DataBytes;
    if (a % DataBytes != 0 && head < n) {
        ReplyLen = 0;
        if (!writeReport(commandReport(ReadCommand, static_cast<std::uint16_t>(a),
                                       static_cast<std::uint16_t>(head))))
            return false;
        if (!waitForReport() || ReplyLen == TimedOut || ReplyLen < head)
            return false;
        std::memcpy(p, ReplyData.data(), static_cast<std::size_t>(head));
        p += head;
        a += head;
        n -= head;
    }

    ReplyLen = 0;
    if (!writeReport(commandReport(ReadCommand, static_cast<std::uint16_t>(a),
                                   static_cast<std::uint16_t>(n))))
        return false;
    while (n > 0) {
        if (!waitForReport() || ReplyLen == TimedOut)
            return false;
        const int taken = std::min({n, DataBytes, int{ReplyLen}});
        ReplyLen = 0;
        std::memcpy(p, ReplyData.data(), static_cast<std::size_t>(taken));
        p += taken;
        n -= taken;
    }
    return true;
}

bool ReportChannel::writeTransfer(std::uint16_t address, const std::uint8_t* data, int count)
{
    if (count < 0 || count > 0xFFFF)
        return false;
    if (!writeReport(commandReport(WriteCommand, address, static_cast<std::uint16_t>(count))))
        return false;
    for (int i = 0; i < count; i += DataBytes) {
        Report report{};
        std::memcpy(report.data() + 1, data + i,
                    static_cast<std::size_t>(std::min(DataBytes, count - i)));
        if (!writeReport(report))
            return false;
    }
    return true;
}

bool ReportChannel::WriteSlot(const std::uint8_t* data, int count, int slot, std::uint8_t speed,
                              std::uint8_t mode)
{
    const int address = badge.slotAddress(slot);
    if (address < 0 || count < 0)
        return false;
    QByteArray record;
    const QByteArray payload(reinterpret_cast<const char*>(data), count);
    if (!SlotRecord::encode(payload, speed, mode, badge.slotSize(slot), record))
        return false;
    return writeTransfer(static_cast<std::uint16_t>(address),
                         reinterpret_cast<const std::uint8_t*>(record.constData()),
                         static_cast<int>(record.size()));
}

bool ReportChannel::writeReport(const Report& report)
{
    if (!device || stopped)
        return false;
    int written = 0;
    return device->WriteReport(report.data(), ReportSize, written) && written == ReportSize;
}

bool ReportChannel::waitForReport()
{
    timer.setInterval(TimeoutMs);
    timer.start();
    // A report that was handed over already is taken without a round through the event loop.
    QCoreApplication::sendPostedEvents();
    QEventLoop loop;
    QEventLoop* const outerWait = currentWait;
    currentWait = &loop;
    // Only the report handler and the timer end the loop with OwnExit; anything else ending it
    // means that the application is quitting.
    while (!stopped && ReplyLen == 0)
        stopped = loop.exec() != OwnExit;
    currentWait = outerWait;
    timer.stop();
    return !stopped;
}
