#pragma once

#include "hidconnection.h"
#include "nodelock.h"

struct hid_device_;

// An opened hidraw device. Reports of a device without numbered reports are read with report
// ID 0 put in front, so that every report reaches the program as [report ID, data...].
class HidrawConnection : public HidConnection
{
public:
    HidrawConnection(hid_device_* device, bool numberedReports, NodeLock lock);
    ~HidrawConnection() override;
    HidrawConnection(const HidrawConnection&) = delete;
    HidrawConnection& operator=(const HidrawConnection&) = delete;

    int write(const std::uint8_t* report, int size) override;
    // A read interrupted by a signal (see ReadInterrupt) gives 0, as if nothing had come.
    int read(std::uint8_t* buffer, int size, int timeoutMs) override;

private:
    hid_device_* device;
    bool numberedReports;
    // Released after the device is closed.
    NodeLock lock;
    // After the first failure the connection makes no more hidapi calls on a device that may be
    // gone; its owner opens a fresh one instead.
    bool broken = false;
};
