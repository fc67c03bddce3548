#pragma once

#include "hidconnection.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

// What the controller knows of a present HID device before opening it.
struct HidDeviceInfo {
    // The device node. Once the device is gone the platform may give it to the next one.
    QString path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    // The platform's name of this attachment of the device, new with every attach (on Linux
    // the kernel's HID device behind the node, "0003:04D9:E002.0007"); empty where unknown.
    QString kernelName;
};

// The same attachment of the same device: a node reused by another device, or by the same
// device plugged in again, differs in one of these.
inline bool operator==(const HidDeviceInfo& a, const HidDeviceInfo& b)
{
    return a.path == b.path && a.vendorId == b.vendorId && a.productId == b.productId &&
           a.kernelName == b.kernelName;
}

// Why a device could not be opened, as the system said it.
struct HidOpenFailure {
    // The system's error number; 0 when it gave none.
    int error = 0;
    // Another program (or another open of this one) holds the device's lock.
    bool inUse = false;
    // Who holds it, where that can be found: "the Glowtag window (process 4242)"; else empty.
    QString holder;

    // The user may not open the device node.
    bool accessDenied() const { return error == EACCES || error == EPERM; }
    QString reason() const
    {
        return error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                          : QStringLiteral("unknown reason");
    }
};

// The platform's HID access, kept small so that tests can put a simulated one in its place.
// enumerate(), open() and serialNumber() may be called from a transfer's worker thread while the
// main thread uses the backend too, so implementations guard their state.
class HidBackend : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The HID devices present now.
    virtual QList<HidDeviceInfo> enumerate() = 0;

    // Opens the device for reading and writing reports, holding its lock for as long as the
    // connection lives; nullptr when it cannot be opened, or another holds the lock, and then
    // `failure` says why.
    virtual std::unique_ptr<HidConnection> open(const QString& path, HidOpenFailure& failure) = 0;

    // The device's serial-number string as its exact UTF-16 units, cut at the first zero unit;
    // empty when it cannot be read.
    virtual QString serialNumber(const QString& path) = 0;

signals:
    // Some device was added or removed; the receiver compares enumerate() with what it knows.
    void devicesChanged();
};
