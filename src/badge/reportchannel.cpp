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
    owedBytes = 0;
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
    // The badge answers a read that crosses an 8-byte boundary from the boundary on, so the
    // part before it is read on its own.
    const int head = DataBytes - address % DataBytes;
    int done = 0;
    if (address % DataBytes != 0 && head < count) {
        if (!readAnswer(buffer, ReadRequest{address, head}, true))
            return false;
        done = head;
    }
    return readAnswer(buffer + done, ReadRequest{address + done, count - done}, false);
}

bool ReportChannel::readAnswer(std::uint8_t* buffer, const ReadRequest& request, bool inOneReport)
{
    if (!dropStaleAnswers(request))
        return false;
    ReplyLen = 0;
    if (!writeReport(commandReport(ReadCommand, static_cast<std::uint16_t>(request.address),
                                   static_cast<std::uint16_t>(request.count))))
        return false;
    int received = 0;
    while (received < request.count) {
        if (!waitForReport())
            return false;
        const int size = ReplyLen == TimedOut ? 0 : int{ReplyLen};
        if (size == 0 || (inOneReport && size < request.count)) {
            owedRequest = request;
            owedBytes += request.count - received - size;
            return false;
        }
        const int taken = std::min({request.count - received, DataBytes, size});
        ReplyLen = 0;
        std::memcpy(buffer + received, ReplyData.data(), static_cast<std::size_t>(taken));
        received += taken;
    }
    return true;
}

bool ReportChannel::dropStaleAnswers(const ReadRequest& next)
{
    if (owedBytes == 0 || (next == owedRequest && next.count > 0 && owedBytes % next.count == 0))
        return true;
    while (owedBytes > 0) {
        ReplyLen = 0;
        if (!waitForReport())
            return false;
        if (ReplyLen == TimedOut)
            break;
        owedBytes -= std::min(owedBytes, int{ReplyLen});
    }
    owedBytes = 0;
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
    timer.setInterval(timeoutMs);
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
