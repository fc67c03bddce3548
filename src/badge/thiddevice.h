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
    // Receives each input report, on the main thread or on the reading thread as it was set:
    // report ID, the data bytes after it and their count.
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

    // Setting a handler starts the reading thread (opening the device if needed); an empty
    // handler stops it and waits for its end. Returns false when the device cannot be opened.
    // A handler called on the reading thread must be safe to call there; the thread calls a copy
    // of it, so that setting another one restarts the thread, and then `batchEnd` after the
    // reports that were read together.
    bool SetDataHandler(DataHandler handler,
                        HidReader::HandOver handOver = HidReader::HandOver::MainThread,
                        HidReader::BatchEnd batchEnd = {});

    // Writes one output report (first byte: report ID), opening the device if needed.
    // Returns success; `written` receives the number of bytes written.
    bool WriteReport(const std::uint8_t* buffer, int count, int& written);

private:
    friend class THidController;
    bool open();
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
    HidReader::HandOver handOver = HidReader::HandOver::MainThread;
    HidReader::BatchEnd batchEnd;
    std::shared_ptr<HidConnection> connection;
    bool writeFailed = false;
    std::unique_ptr<HidReader> reader;
};
