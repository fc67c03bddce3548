/*
 * Models a HID device between two threads: the test configures and inspects it while a connection
 * writes and reads. Written reports are logged, then passed to takeOutputReport(), where a
 * subclass may queue input reports with due times; read() hands these out once they are due. One
 * mutex guards this state, and the condition variable wakes waiting calls when the queue or the
 * presence changes. Opening is exclusive, tracked by comparing the counts of opens and closes.
 */
#include "simulateddevice.h"

#include "simulatedconnection.h"

#include <algorithm>
#include <cstring>
#include <thread>

SimulatedDevice::SimulatedDevice(const HidDeviceInfo& info, const QString& serialNumber)
    : deviceInfo(info), serial(serialNumber)
{
}

QString SimulatedDevice::serialNumber() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return serial;
}

void SimulatedDevice::setSerialNumber(const QString& serialNumber)
{
    std::lock_guard<std::mutex> lock(mutex);
    serial = serialNumber;
}

void SimulatedDevice::setOpenFails(bool fails, int error)
{
    std::lock_guard<std::mutex> lock(mutex);
    openFails = fails;
    openError = error;
}

void SimulatedDevice::holdLock(const QString& name)
{
    std::lock_guard<std::mutex> lock(mutex);
    lockedElsewhere = true;
    holder = name;
}

void SimulatedDevice::releaseLock()
{
    std::lock_guard<std::mutex> lock(mutex);
    lockedElsewhere = false;
    holder.clear();
}

QString SimulatedDevice::lockHolder() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return holder;
}

int SimulatedDevice::openCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return opens;
}

int SimulatedDevice::closeCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return closes;
}

bool SimulatedDevice::isOpen() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return opens > closes;
}

QList<QByteArray> SimulatedDevice::outputReports() const
{
    std::lock_guard<std::mutex> lock(mutex);
    // A copy of its own, sharing no data with the list the worker appends to: Qt's reference
    // counts are not instrumented, so ThreadSanitizer cannot see that sharing is safe.
    QList<QByteArray> copy;
    copy.reserve(written.size());
    for (const QByteArray& report : written)
        copy.append(QByteArray(report.constData(), report.size()));
    return copy;
}

void SimulatedDevice::clearOutputReports()
{
    std::lock_guard<std::mutex> lock(mutex);
    // Also restarts the numbering for failWritesFrom() and unplugAtWrite(), which compare their
    // index with the length of this log.
    written.clear();
}

void SimulatedDevice::failWritesFrom(int index, int result)
{
    std::lock_guard<std::mutex> lock(mutex);
    failingFrom = index;
    failingResult = result;
}

void SimulatedDevice::unplugAtWrite(int index)
{
    std::lock_guard<std::mutex> lock(mutex);
    unplugAt = index;
}

void SimulatedDevice::queueInputReport(const QByteArray& report, std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> lock(mutex);
    queueInputReportLocked(report, Clock::now() + delay);
}

void SimulatedDevice::queueReadFailure()
{
    std::lock_guard<std::mutex> lock(mutex);
    // The failure is due now but keeps its place in the queue, so a report before it that is not
    // yet due holds it back unless that one may be overtaken.
    input.push_back({Clock::now(), QByteArray(), true});
    changed.notify_all();
}

bool SimulatedDevice::waitUntilInputTaken(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(mutex);
    // Each read that removes an entry signals this condition; the result is false if entries are
    // left when the limit expires.
    return changed.wait_for(lock, limit, [this] { return input.empty(); });
}

void SimulatedDevice::setPresent(bool isPresent)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        present = isPresent;
    }
    changed.notify_all();
}

bool SimulatedDevice::isPresent() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return present;
}

std::unique_ptr<HidConnection> SimulatedDevice::open()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!present || openFails) {
        // Absence outranks the configured error, so an unplugged device reports ENODEV even when
        // opens are set to fail.
        errno = present ? openError : ENODEV;
        return nullptr;
    }
    // A second open is refused until connectionClosed() has balanced the first.
    if (lockedElsewhere || opens > closes) {
        errno = EWOULDBLOCK;
        return nullptr;
    }
    ++opens;
    // The connection gets a shared pointer to this device, so the device must itself be owned by a
    // std::shared_ptr.
    return std::make_unique<SimulatedConnection>(shared_from_this());
}

void SimulatedDevice::setWriteInterval(std::chrono::microseconds interval)
{
    std::lock_guard<std::mutex> lock(mutex);
    writeInterval = interval;
}

int SimulatedDevice::write(const std::uint8_t* report, int size)
{
    std::chrono::microseconds pace{0};
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Copied out because the sleep below runs without the lock.
        pace = writeInterval;
    }
    // Outside the lock, so that the test can look at the device meanwhile.
    std::this_thread::sleep_for(pace);
    std::lock_guard<std::mutex> lock(mutex);
    const QByteArray bytes(reinterpret_cast<const char*>(report), size);
    // Logged before the failure checks, so reports whose write fails appear in the log too.
    written.append(bytes);
    // The report just added has index size - 1: with unplugAt 2 the third write is logged, unplugs
    // the device and returns -1.
    if (unplugAt >= 0 && written.size() - 1 == unplugAt) {
        present = false;
        changed.notify_all();
    }
    if (!present)
        return -1;
    // Applies to this write and the later ones; the report is not passed on, so a failed command
    // gets no answer.
    if (failingFrom >= 0 && written.size() - 1 >= failingFrom)
        return failingResult;
    takeOutputReport(bytes);
    return size;
}

int SimulatedDevice::read(std::uint8_t* buffer, int size, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex);
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Checked before the queue and again after each wait: once the device is gone, input still
        // queued is not delivered, and a blocked read ends early.
        if (!present)
            return -1;
        const Clock::time_point now = Clock::now();
        const auto next = nextInput(now);
        if (next != input.end()) {
            // Copied because erasing invalidates the iterator.
            const PendingInput taken = *next;
            input.erase(next);
            changed.notify_all();
            if (taken.fails)
                return -1;
            const QByteArray& report = taken.report;
            // A report longer than the buffer is cut, and its remainder is lost with the entry.
            const int count = std::min(size, static_cast<int>(report.size()));
            std::memcpy(buffer, report.constData(), static_cast<size_t>(count));
            return count;
        }
        // 0 means that the time ran out. The queue was examined first, so a timeout of 0 still
        // fetches a report that is already due.
        if (now >= deadline)
            return 0;
        // Releases the mutex while waiting. It may wake early, for a change or a due time, and the
        // loop then looks at everything afresh.
        changed.wait_until(lock, nextDue(deadline));
    }
}

std::deque<SimulatedDevice::PendingInput>::iterator
SimulatedDevice::nextInput(Clock::time_point now)
{
    // Order wins over due time: with A due at 50 ms and B behind it at 10 ms, B waits for A. If A
    // may be overtaken, the scan passes it and B is returned at 10 ms.
    for (auto it = input.begin(); it != input.end(); ++it) {
        if (it->due <= now)
            return it;
        if (!it->overtaken)
            break;
    }
    return input.end();
}

SimulatedDevice::Clock::time_point SimulatedDevice::nextDue(Clock::time_point deadline) const
{
    Clock::time_point wake = deadline;
    // Must stop at the same entry as nextInput(): waking for an entry that is still blocked would
    // make read() spin without getting it.
    for (const PendingInput& pending : input) {
        wake = std::min(wake, pending.due);
        if (!pending.overtaken)
            break;
    }
    return wake;
}

void SimulatedDevice::connectionClosed()
{
    std::lock_guard<std::mutex> lock(mutex);
    ++closes;
}

// The plain device takes reports without reacting; a subclass overrides this to answer.
void SimulatedDevice::takeOutputReport(const QByteArray&) {}

// For callers that already hold the mutex, such as takeOutputReport(); queueInputReport() is the
// locking way in.
void SimulatedDevice::queueInputReportLocked(const QByteArray& report, Clock::time_point due,
                                             bool overtaken)
{
    input.push_back({due, report, false, overtaken});
    changed.notify_all();
}
