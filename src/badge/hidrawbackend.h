#pragma once

#include "hidbackend.h"

#include <QHash>

#include <memory>
#include <mutex>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// HID access through hidapi's hidraw backend, with device changes heard from udev on the
// main thread. Without udev (as in containers) it still lists and opens devices, it only
// hears of no changes. Outlives every connection it opened.
class HidrawBackend : public HidBackend
{
    Q_OBJECT
public:
    explicit HidrawBackend(QObject* parent = nullptr);
    ~HidrawBackend() override;

    QList<HidDeviceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const QString& path, HidOpenFailure& failure) override;
    // From the USB device's sysfs "serial" file, which keeps every unit of the string; with no
    // USB parent (uhid), from HID_UNIQ in the HID device's uevent, read as the same UTF-8;
    // hidapi's own string, which loses units and depends on the locale, only where neither can
    // be read.
    QString serialNumber(const QString& path) override;

private:
    void startMonitor();
    void receiveMonitorEvent();
    // The kernel's HID device behind the node, "0003:04D9:E002.0007"; its counter grows with
    // every attach, so a node given to a new device gets a new name.
    QString hidDeviceName(const QString& path) const;
    // The content of `file` in the sysfs folder of the node's nearest parent of `subsystem`
    // (and `devtype` unless null); false where there is none.
    bool readParentFile(const QString& path, const char* subsystem, const char* devtype,
                        const char* file, QByteArray& content) const;
    static bool usesNumberedReports(const QString& path);

    // A udev context is not to be used by two threads at once.
    mutable std::mutex guard;
    udev* udevContext = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
    QHash<QString, QString> enumeratedSerials;
};
