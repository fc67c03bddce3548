#pragma once

#include "hidbackend.h"
#include "hidreader.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// One present HID device, owned by THidController. Opened only when it is first used for
// reports, and then kept open until it is checked in or closed after a rejected check-out.
// After a failed call the next use opens it afresh, so that a passing error does not leave
// the device useless until it is plugged in again.
class THidDevice
{
public:
    // Receives each input report: report ID, the data bytes after it and their count.
    using DataHandler = std::function<void(THidDevice* device, std::uint8_t reportId,
                                           const std::uint8_t* data, std::uint16_t size)>;

    static constexpr int MaxSerialNumberLength = 254;

    THidDevice(HidBackend& backend, const HidDeviceInfo& info);
    ~THidDevice();
    THidDevice(const THidDevice&) = delete;
    THidDevice& operator=(const THidDevice&) = delete;

    const QString& path() const { return info.path; }
    std::uint16_t vendorId() const { return info.vendorId; }
    std::uint16_t productId() const { return info.productId; }
    bool pluggedIn() const { return plugged; }
    bool checkedOut() const { return checkedOutFlag; }
    bool isOpen() const { return connection != nullptr; }
    // Whether the reading thread runs: a handler is set and no read has failed since.
    bool isReading() const;
    const HidDeviceInfo& identity() const { return info; }

    // At most 254 UTF-16 units, cut at the first zero unit; read on first request and kept
    // unless empty.
    QString SerialNumber();

    // Setting a handler starts the reading thread (opening the device if needed), which hands
    // each report to it on the main thread; an empty handler stops it and waits for its end.
    // Returns false when the device cannot be opened.
    bool SetDataHandler(DataHandler handler);

    // Opens the device if it is not open; false when it cannot be.
    bool open();
    // Reads one input report on the calling thread, for a caller that waits for reports itself
    // and so needs no reading thread (and no hand-over from one): waits up to `timeoutMs` for it
    // (0: takes one only if it is there already) and gives it to `handler`. Returns 1 when it gave
    // one; 0 after the time-out, or when a ReadInterrupt cut the wait short; -1 when the device
    // cannot be read, or a reading thread runs.
    int ReadReport(int timeoutMs, const DataHandler& handler);

    // Writes one output report (first byte: report ID), opening the device if needed.
    // Returns success; `written` receives the number of bytes written.
    bool WriteReport(const std::uint8_t* buffer, int count, int& written);

private:
    friend class THidController;
    void close();
    bool connectionFailed() const;
    void startReader();
    void deliver(const std::uint8_t* report, int size);
    void deliverTo(const DataHandler& current, const std::uint8_t* report, int size);

    HidBackend& backend;
    HidDeviceInfo info;
    bool plugged = true;
    bool checkedOutFlag = false;
    QString serial;
    DataHandler handler;
    std::shared_ptr<HidConnection> connection;
    // A write, or a read on the caller's thread, failed.
    bool callFailed = false;
    std::unique_ptr<HidReader> reader;
};
