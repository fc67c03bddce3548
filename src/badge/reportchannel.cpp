#include "reportchannel.h"

#include "readinterrupt.h"
#include "thiddevice.h"

#include <algorithm>
#include <cstring>

#include <pthread.h>

bool ReportChannel::setDevice(THidDevice* newDevice)
{
    device = newDevice;
    received.clear();
    overflowed = false;
    owedReports = 0;
    outOfStep = false;
    badge = device ? BadgeDescriptor::fromSerialNumber(device->SerialNumber()) : BadgeDescriptor{};
    if (!device)
        return false;
    ReadInterrupt::prepare();
    return device->open();
}

void ReportChannel::HidDeviceData(THidDevice*, std::uint8_t ReportID, const std::uint8_t* Data,
                                  std::uint16_t Size)
{
    if (ReportID != 0 || Size == 0 || Size > DataBytes)
        return;
    if (received.size() >= MaxWaitingReports) {
        overflowed = true;
        return;
    }
    Answer& answer = received.emplace_back();
    answer.size = static_cast<std::uint8_t>(Size);
    std::memcpy(answer.data.data(), Data, Size);
    answer.arrived = Clock::now();
}

void ReportChannel::stop()
{
    stopped = true;
    cutRead();
}

void ReportChannel::cutRead()
{
    std::unique_lock<std::mutex> lock(readGuard);
    if (readUnderWay)
        ReadInterrupt::untilEnded(reader, lock, readChanged, [this] { return !readUnderWay; });
}

int ReportChannel::readDevice(int timeoutMs)
{
    {
        std::lock_guard<std::mutex> lock(readGuard);
        // Asked under the lock, so that a cut that comes later finds the read under way.
        if (stopped)
            return 0;
        readUnderWay = true;
        reader = pthread_self();
    }
    const int count = device->ReadReport(
        timeoutMs, [this](THidDevice* from, std::uint8_t reportId, const std::uint8_t* data,
                          std::uint16_t size) { HidDeviceData(from, reportId, data, size); });
    {
        std::lock_guard<std::mutex> lock(readGuard);
        readUnderWay = false;
    }
    readChanged.notify_all();
    return count;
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
    // What is still owed from before is awaited and dropped, never taken for this read's bytes.
    owedRequest = ReadRequest{};
    for (int attempt = 0; attempt < Attempts && !stopped; ++attempt) {
        if (readAttempt(buffer, count, address))
            return true;
    }
    return false;
}

bool ReportChannel::readAttempt(std::uint8_t* buffer, int count, int address)
{
    slowestReport = {};
    // The badge answers a read that crosses an 8-byte boundary from the boundary on, so the
    // part before it is read on its own.
    const int head = DataBytes - address % DataBytes;
    int done = 0;
    if (address % DataBytes != 0 && head < count) {
        if (!readAnswer(buffer, ReadRequest{address, head}, true, true))
            return false;
        done = head;
    }
    if (!readAnswer(buffer + done, ReadRequest{address + done, count - done}, false, done == 0))
        return false;
    // A report beyond what was owed means that a report taken above may have answered another
    // command, also when it comes just after the answer.
    return !dropReceived(trailMs());
}

bool ReportChannel::readAnswer(std::uint8_t* buffer, const ReadRequest& request, bool inOneReport,
                               bool startsAttempt)
{
    if (!getInStep(request, startsAttempt))
        return false;
    ReplyLen = 0;
    if (!writeReport(commandReport(ReadCommand, static_cast<std::uint16_t>(request.address),
                                   static_cast<std::uint16_t>(request.count))))
        return false;
    Clock::time_point previous = Clock::now();
    // Whole answers still owed to an earlier attempt of this read come first, and hold the very
    // bytes it asks for; whatever is left of them afterwards stays owed.
    int taken = 0;
    bool answerBegan = false;
    while (taken < request.count) {
        if (!waitForReport())
            return false;
        if (ReplyLen == TimedOut) {
            abandon(request, answerBegan);
            return false;
        }
        answerBegan = true;
        slowestReport = std::max(slowestReport, replyArrived - previous);
        previous = replyArrived;
        const int size = ReplyLen;
        // The rest of a short answer, if any comes, is found as a report too many.
        if (inOneReport && size < request.count)
            return false;
        const int bytes = std::min(request.count - taken, size);
        std::memcpy(buffer + taken, ReplyData.data(), static_cast<std::size_t>(bytes));
        taken += bytes;
    }
    return true;
}

void ReportChannel::abandon(const ReadRequest& request, bool answerBegan)
{
    if (answerBegan) {
        // The answer began and then a whole wait passed without the rest: the rest is taken as
        // lost, and so is whatever was owed before it.
        owedReports = 0;
        return;
    }
    // Nothing came: the whole answer may still come, after those owed before it.
    owedRequest = request;
    owedReports += reportsFor(request.count);
}

int ReportChannel::reportsFor(int count)
{
    return (count + DataBytes - 1) / DataBytes;
}

bool ReportChannel::getInStep(const ReadRequest& next, bool startsAttempt)
{
    // Within an attempt, a report too many puts what the attempt has taken in doubt.
    if (dropReceived() && !startsAttempt)
        return false;
    if (owedReports > 0 && !(next == owedRequest) && !outOfStep) {
        while (owedReports > 0) {
            if (!waitForReport())
                return false;
            // A whole wait without them: they may be lost, or still come.
            if (ReplyLen == TimedOut) {
                outOfStep = true;
                break;
            }
            --owedReports;
        }
        if (dropReceived() && !startsAttempt)
            return false;
    }
    // Owed answers that did not come leave what was taken as it was: they could only have come
    // before the answers taken, and then would have been taken in their place.
    return !outOfStep || resynchronise();
}

int ReportChannel::trailMs() const
{
    const auto trail = std::chrono::duration_cast<std::chrono::microseconds>(slowestReport * 3 / 2);
    // Rounded: reports that come within a millisecond cost no wait at all.
    return static_cast<int>(std::min<long long>((trail.count() + 500) / 1000, timeoutMs));
}

bool ReportChannel::dropReceived(int waitMs)
{
    if (waitMs > 0 && device) {
        // The whole look, across signals and read slices, unless a report comes first.
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
        while (received.empty() && !stopped) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 ||
                readDevice(static_cast<int>(std::min<long long>(left.count(), ReadSliceMs))) < 0)
                break;
        }
    }
    // What the device holds has been received too; a flood ends the draining.
    while (device && !overflowed && readDevice(0) > 0) {
    }
    const int count = static_cast<int>(received.size());
    received.clear();
    const bool flooded = overflowed;
    overflowed = false;
    const int owed = std::min(count, owedReports);
    owedReports -= owed;
    const bool tooMany = flooded || count > owed;
    outOfStep = outOfStep || tooMany;
    return tooMany;
}

bool ReportChannel::resynchronise()
{
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(Attempts * timeoutMs);
    do {
        if (!waitForReport())
            return false;
        if (ReplyLen == TimedOut) {
            outOfStep = false;
            owedReports = 0;
            overflowed = false;
            return true;
        }
    } while (Clock::now() < deadline);
    // A badge that never falls silent: this attempt fails, and the next one tries again.
    return false;
}

bool ReportChannel::writeTransfer(std::uint16_t address, const std::uint8_t* data, int count)
{
    if (count < 0 || count > 0xFFFF)
        return false;
    if (transfersStopped ||
        !writeReport(commandReport(WriteCommand, address, static_cast<std::uint16_t>(count))))
        return false;
    for (int i = 0; i < count; i += DataBytes) {
        Report report{};
        std::memcpy(report.data() + 1, data + i,
                    static_cast<std::size_t>(std::min(DataBytes, count - i)));
        if (!sendReport(report))
            return false;
    }
    return true;
}

bool ReportChannel::WriteSlot(const std::uint8_t* data, int count, int slot, std::uint8_t speed,
                              std::uint8_t mode, QByteArray& record)
{
    const int address = badge.slotAddress(slot);
    if (address < 0 || count < 0)
        return false;
    const QByteArray payload(reinterpret_cast<const char*>(data), count);
    if (!SlotRecord::encode(payload, speed, mode, badge.slotSize(slot), record))
        return false;
    return writeTransfer(static_cast<std::uint16_t>(address),
                         reinterpret_cast<const std::uint8_t*>(record.constData()),
                         static_cast<int>(record.size()));
}

bool ReportChannel::writeReport(const Report& report)
{
    return !stopped && sendReport(report);
}

bool ReportChannel::sendReport(const Report& report)
{
    if (!device)
        return false;
    int written = 0;
    return device->WriteReport(report.data(), ReportSize, written) && written == ReportSize;
}

bool ReportChannel::waitForReport()
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (stopped || !device)
            return false;
        if (!received.empty()) {
            ReplyLen = received.front().size;
            ReplyData = received.front().data;
            replyArrived = received.front().arrived;
            received.pop_front();
            return true;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        if (readDevice(static_cast<int>(std::min<long long>(left.count(), ReadSliceMs))) < 0)
            return false;
    }
    ReplyLen = TimedOut;
    return true;
}
