#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A USB device of the badge's vendor and product made with a configfs gadget's HID function on
// the kernel's dummy host controller: the host side gets a real USB device, a usbhid interface
// and a hidraw node with a USB parent whose sysfs "serial" is the string given here. Reports
// are exchanged on /dev/hidgN. Needs configfs mounted, libcomposite, usb_f_hid and dummy_hcd
// loaded. Unplugged (unbound and removed) when destroyed.
class GadgetDevice
{
public:
    GadgetDevice() = default;
    ~GadgetDevice();
    GadgetDevice(const GadgetDevice&) = delete;
    GadgetDevice& operator=(const GadgetDevice&) = delete;

    // False with the step that failed in `problem`.
    bool create(const QByteArray& reportDescriptor, const QString& serial, QString& problem);
    int fd() const { return handle; }
    // One output report the host wrote, data bytes only.
    bool takeOutput(QByteArray& report);
    bool sendInput(const QByteArray& data);

private:
    bool writeAttribute(const QString& name, const QByteArray& value, QString& problem);
    bool makeFolder(const QString& name, QString& problem);
    // Opens the /dev/hidgN of `function`, waiting briefly for it to appear.
    bool openNode(const QString& function, QString& problem);

    int handle = -1;
    // What create() made, so that the destructor removes it in reverse.
    QStringList folders;
    QString link;
    bool bound = false;
};
