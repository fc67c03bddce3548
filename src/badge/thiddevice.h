#pragma once

#include "hidbackend.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// One present HID device, owned by THidController. Opened only when it is first used for
// reports, and then kept open until it is checked in or closed after a rejected check-out.
// After a failed call the next use opens it afresh, so that a passing error does not leave
// the device useless until it is plugged in again.
class THidDevice
{
public:
    // Receives an input report: report ID, the data bytes after it and their count.
    using DataHandler = std::function<void(THidDevice* device, std::uint8_t reportId,
                                           const std::uint8_t* data, std::uint16_t size)>;

    static constexpr int MaxSerialNumberLength = 254;
    // Room for the largest report the kernel hands out, report ID included.
    static constexpr int MaxReportSize = 4096;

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
    const HidDeviceInfo& identity() const { return info; }

    // At most 254 UTF-16 units, cut at the first zero unit; read on first request and kept
    // unless empty.
    QString SerialNumber();

    // Opens the device if it is not open; false when it cannot be.
    [[nodiscard]] bool open();
    // Why the last open failed; none once one succeeded. A check-out that failed says why from
    // this rather than opening again, when the holder of the lock may have let go.
    const std::optional<HidOpenFailure>& openFailure() const { return lastOpenFailure; }
    // Reads one input report on the calling thread, the one that waits for it: waits up to
    // `timeoutMs` (0: takes one only if it is there already) and gives it to `handler`. Returns 1
    // when it gave one; 0 after the time-out, or when a ReadInterrupt cut the wait short; -1 when
    // the device cannot be read.
    int ReadReport(int timeoutMs, const DataHandler& handler);

    // Writes one output report (first byte: report ID), opening the device if needed.
    // Returns success; `written` receives the number of bytes written.
    [[nodiscard]] bool WriteReport(const std::uint8_t* buffer, int count, int& written);

private:
    friend class THidController;
    void close();

    HidBackend& backend;
    HidDeviceInfo info;
    bool plugged = true;
    bool checkedOutFlag = false;
    QString serial;
    std::unique_ptr<HidConnection> connection;
    std::optional<HidOpenFailure> lastOpenFailure;
    // A write or a read failed.
    bool callFailed = false;
};
