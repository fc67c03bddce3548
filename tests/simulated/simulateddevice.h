#pragma once

#include "hidbackend.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

// A HID device for tests: holds its lock while a connection is open, as the node's lock is held
// (a second open is refused as in use until the first is closed), counts its opens and closes, logs
// every output report and hands out the input reports queued for it through its connection's
// read(), on the thread that waits for them, as a real device would. Shared by the backend, its
// connections and the test.
class SimulatedDevice : public std::enable_shared_from_this<SimulatedDevice>
{
public:
    SimulatedDevice(const HidDeviceInfo& info, const QString& serialNumber);
    virtual ~SimulatedDevice() = default;
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    const HidDeviceInfo& info() const { return deviceInfo; }

    QString serialNumber() const;
    void setSerialNumber(const QString& serialNumber);

    // Makes the next opens fail, with `error` in errno as the system would leave it (EACCES for
    // a node the user may not open).
    void setOpenFails(bool fails, int error = EIO);
    // Holds the device's lock as another program would: opens are refused as in use, the
    // holder named by `holder` ("glowtag-cli send (process 4243)"; empty names none).
    void holdLock(const QString& holder);
    void releaseLock();
    // Who holds the lock, as the refusal names it.
    QString lockHolder() const;
    int openCount() const;
    int closeCount() const;
    bool isOpen() const;

    // Every report passed to write(), refused ones included, in order.
    QList<QByteArray> outputReports() const;
    void clearOutputReports();
    // From the output report with this index (0 = first one logged) on, write() returns
    // `result` (-1 or a short count) and the device does not take the report.
    void failWritesFrom(int index, int result);
    // The device goes away just before the output report with this index: that write and every
    // read after it fail, as when the badge is pulled out. The backend still lists it until the
    // test removes it.
    void unplugAtWrite(int index);
    // Each write takes this long before the device has the report, as an interrupt endpoint
    // polled at that interval does; zero, the default, takes it at once.
    void setWriteInterval(std::chrono::microseconds interval);

    // Queues an input report as read() gives it: [report ID, data...].
    void queueInputReport(const QByteArray& report,
                          std::chrono::milliseconds delay = std::chrono::milliseconds(0));
    // The read that reaches this point of the input queue fails once, as after a passing
    // error; the device itself stays usable.
    void queueReadFailure();
    // Waits until every queued input report has been read; false if that took too long.
    bool waitUntilInputTaken(std::chrono::milliseconds limit);

    // Used by SimulatedBackend: an absent device refuses reads and writes.
    void setPresent(bool present);
    bool isPresent() const;
    std::unique_ptr<HidConnection> open();

    // Used by SimulatedConnection.
    int write(const std::uint8_t* report, int size);
    int read(std::uint8_t* buffer, int size, int timeoutMs);
    void connectionClosed();

protected:
    using Clock = std::chrono::steady_clock;

    // Guards the state of this device and of subclasses: reads come from the thread that waits
    // for an answer.
    mutable std::mutex mutex;

    // Called for each output report that the device took; the mutex is held.
    virtual void takeOutputReport(const QByteArray& report);
    // Queues an input report; the caller holds the mutex. With `overtaken`, the reports queued
    // after it do not wait behind it: each can be read once it is due.
    void queueInputReportLocked(const QByteArray& report, Clock::time_point due,
                                bool overtaken = false);

private:
    struct PendingInput {
        Clock::time_point due;
        QByteArray report;
        bool fails = false;
        bool overtaken = false;
    };
    // The first report that the queue lets out at `now`, or its end.
    std::deque<PendingInput>::iterator nextInput(Clock::time_point now);
    // When the queue next lets a report out; `deadline` when not before.
    Clock::time_point nextDue(Clock::time_point deadline) const;

    const HidDeviceInfo deviceInfo;
    std::condition_variable changed;
    QString serial;
    bool openFails = false;
    // Held by a program other than the one under test.
    bool lockedElsewhere = false;
    QString holder;
    int openError = EIO;
    bool present = false;
    int opens = 0;
    int closes = 0;
    QList<QByteArray> written;
    int failingFrom = -1;
    int unplugAt = -1;
    std::chrono::microseconds writeInterval{0};
    int failingResult = -1;
    std::deque<PendingInput> input;
};
