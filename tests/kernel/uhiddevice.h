#pragma once

#include <QByteArray>
#include <QString>

// A HID device made through /dev/uhid: the kernel gives it a hidraw node and a uevent with the
// name, the bus and `uniq` it is created with. It lives as long as this object.
class UhidDevice
{
public:
    UhidDevice() = default;
    ~UhidDevice();
    UhidDevice(const UhidDevice&) = delete;
    UhidDevice& operator=(const UhidDevice&) = delete;

    // Creates the device as a USB one of the badge's vendor and product; false with errno set.
    bool create(const QByteArray& reportDescriptor, const QString& uniq);
    int fd() const { return handle; }
    // Takes one event from the kernel; true with the report when it is an output report.
    bool takeOutput(QByteArray& report);
    bool sendInput(const QByteArray& data);

private:
    int handle = -1;
};
