#pragma once

#include "hidconnection.h"

#include <atomic>
#include <mutex>

struct hid_device_;

// An opened hidraw device. Reports of a device without numbered reports are read with report
// ID 0 put in front, so that every report reaches the program as [report ID, data...].
class HidrawConnection : public HidConnection
{
public:
    HidrawConnection(hid_device_* device, bool numberedReports);
    ~HidrawConnection() override;
    HidrawConnection(const HidrawConnection&) = delete;
    HidrawConnection& operator=(const HidrawConnection&) = delete;

    int write(const std::uint8_t* report, int size) override;
    // A read interrupted by a signal (see ReadInterrupt) gives 0, as if nothing had come.
    int read(std::uint8_t* buffer, int size, int timeoutMs) override;

private:
    hid_device_* device;
    bool numberedReports;
    // hidapi keeps one error text per device and frees it at the start of every call, so a
    // failure on one thread must not be followed by further calls from both threads: after
    // the first failure the connection stays broken and makes no more hidapi calls; its owner
    // opens a fresh one instead.
    std::atomic<bool> broken{false};
    // An interrupted read leaves such an error text behind, yet the connection stays usable: the
    // next call, which frees the text, is made by one thread alone while `errorTextGuard` is held.
    std::atomic<bool> errorTextLeft{false};
    std::mutex errorTextGuard;
};
