#pragma once

#include "hidbackend.h"
#include "hidrawbackend.h"

// The platform as a program sees it with the socket node (SocketHidraw) as its one device: listed
// as a badge with the given serial number, and opened through the system's hidapi.
class SocketBackend : public HidBackend
{
public:
    explicit SocketBackend(const QString& serialNumber) : serial(serialNumber) {}

    QList<HidDeviceInfo> enumerate() override { return {info()}; }
    std::unique_ptr<HidConnection> open(const QString& path, HidOpenFailure& failure) override
    {
        return hidraw.open(path, failure);
    }
    QString serialNumber(const QString&) override { return serial; }

    static HidDeviceInfo info();

private:
    HidrawBackend hidraw;
    QString serial;
};
