/*
 * Lists and opens hidraw devices through hidapi, and uses udev to hear of changes and to find a
 * node's parents in sysfs. The monitor's socket wakes receiveMonitorEvent(), which only passes on
 * that something changed. `guard` covers the udev context and the serial numbers remembered by
 * enumerate(), which serialNumber() falls back on.
 */
#include "hidrawbackend.h"

#include "hidrawconnection.h"
#include "nodelock.h"
#include "reportdescriptor.h"
#include "usbserialdecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <hidapi/hidapi.h>
#include <libudev.h>

#include <cerrno>
#include <utility>

namespace
{

// The kernel node name, "hidraw3" for "/dev/hidraw3".
QByteArray nodeName(const QString& path)
{
    return QFile::encodeName(QFileInfo(path).fileName());
}

} // namespace

HidrawBackend::HidrawBackend(QObject* parent) : HidBackend(parent)
{
    hid_init();
    udevContext = udev_new();
    startMonitor();
}

HidrawBackend::~HidrawBackend()
{
    notifier.reset(); // before the monitor closes the socket it watches
    if (monitor != nullptr)
        udev_monitor_unref(monitor);
    if (udevContext != nullptr)
        udev_unref(udevContext);
    hid_exit();
}

// Each failure leaves `monitor` and `notifier` null: the backend then works without change
// notices, and the destructor skips what was not made.
void HidrawBackend::startMonitor()
{
    if (udevContext == nullptr)
        return;
    monitor = udev_monitor_new_from_netlink(udevContext, "udev");
    if (monitor == nullptr)
        return;
    if (udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor) < 0) {
        // A monitor that cannot filter or receive is dropped at once and set to null, so that the
        // destructor does not release it a second time.
        udev_monitor_unref(monitor);
        monitor = nullptr;
        return;
    }
    notifier =
        std::make_unique<QSocketNotifier>(udev_monitor_get_fd(monitor), QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, &HidrawBackend::receiveMonitorEvent);
}

void HidrawBackend::receiveMonitorEvent()
{
    // The event itself says nothing the controller needs: it compares the whole list.
    {
        std::lock_guard<std::mutex> lock(guard);
        // Receiving takes the event off the socket; left there, it would make the notifier fire
        // again and again.
        udev_device* device = udev_monitor_receive_device(monitor);
        if (device == nullptr)
            return;
        udev_device_unref(device);
    }
    // Emitted after the lock's scope has ended: a receiver on this thread that calls enumerate()
    // takes `guard` again, and a std::mutex locked twice by one thread deadlocks.
    emit devicesChanged();
}

QList<HidDeviceInfo> HidrawBackend::enumerate()
{
    std::lock_guard<std::mutex> lock(guard);
    QList<HidDeviceInfo> devices;
    // Rebuilt with each listing, so that a node since given to another device does not keep the
    // former one's serial number.
    enumeratedSerials.clear();
    // Vendor and product 0 match every HID device; picking out the badges is left to the caller.
    hid_device_info* const first = hid_enumerate(0, 0);
    for (const hid_device_info* entry = first; entry != nullptr; entry = entry->next) {
        HidDeviceInfo info;
        info.path = QFile::decodeName(entry->path);
        info.vendorId = entry->vendor_id;
        info.productId = entry->product_id;
        info.kernelName = hidDeviceName(info.path);
        devices.append(info);
        enumeratedSerials.insert(info.path, UsbSerialDecoder::fromWideString(entry->serial_number));
    }
    hid_free_enumeration(first);
    return devices;
}

// Does without `guard`, as it touches neither the udev context nor the remembered serials. The
// lock is local until the connection takes it over, so a failed open does not keep it.
std::unique_ptr<HidConnection> HidrawBackend::open(const QString& path, HidOpenFailure& failure)
{
    // Taken before the device opens, so that a badge in use is not even opened for reports.
    NodeLock lock;
    if (!lock.take(path, failure.holder)) {
        failure.inUse = true;
        failure.error = EWOULDBLOCK;
        return nullptr;
    }
    // Cleared so that an error left by an earlier call is not reported as the reason for this one.
    errno = 0;
    hid_device* device = hid_open_path(QFile::encodeName(path).constData());
    if (device == nullptr) {
        // hidapi leaves the reason the node's open() gave.
        failure.error = errno;
        return nullptr;
    }
    // Makes plain reads blocking; the connection's reads pass their own timeout.
    hid_set_nonblocking(device, 0);
    return std::make_unique<HidrawConnection>(device, usesNumberedReports(path), std::move(lock));
}

// The sources are tried from the most exact to the least. A file that opens settles the matter,
// even when its content decodes to an empty string.
QString HidrawBackend::serialNumber(const QString& path)
{
    std::lock_guard<std::mutex> lock(guard);
    QByteArray content;
    if (readParentFile(path, "usb", "usb_device", "serial", content))
        return UsbSerialDecoder::fromSerialAttribute(content);
    if (readParentFile(path, "hid", nullptr, "uevent", content))
        return UsbSerialDecoder::fromHidUevent(content);
    return enumeratedSerials.value(path);
}

// Takes no lock itself: enumerate() calls it with `guard` held, and locking again would deadlock.
QString HidrawBackend::hidDeviceName(const QString& path) const
{
    if (udevContext == nullptr)
        return QString();
    udev_device* hidraw =
        udev_device_new_from_subsystem_sysname(udevContext, "hidraw", nodeName(path).constData());
    if (hidraw == nullptr)
        return QString();
    QString name;
    // Owned by `hidraw`, released with it.
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
    if (hid != nullptr)
        name = QFile::decodeName(udev_device_get_sysname(hid));
    udev_device_unref(hidraw);
    return name;
}

// The caller must hold `guard`. `content` is changed only when the file could be opened.
bool HidrawBackend::readParentFile(const QString& path, const char* subsystem, const char* devtype,
                                   const char* file, QByteArray& content) const
{
    if (udevContext == nullptr)
        return false;
    udev_device* hidraw =
        udev_device_new_from_subsystem_sysname(udevContext, "hidraw", nodeName(path).constData());
    if (hidraw == nullptr)
        return false;
    bool found = false;
    // Owned by `hidraw`, released with it.
    udev_device* parent = udev_device_get_parent_with_subsystem_devtype(hidraw, subsystem, devtype);
    if (parent != nullptr) {
        QFile opened(QFile::decodeName(udev_device_get_syspath(parent)) + QLatin1Char('/') +
                     QLatin1String(file));
        if (opened.open(QIODevice::ReadOnly)) {
            content = opened.readAll();
            found = true;
        }
    }
    // Releases the parent too, so its path must have been used by now.
    udev_device_unref(hidraw);
    return found;
}

// Reads the descriptor from sysfs by node name, "hidraw3" for "/dev/hidraw3", so it needs neither
// udev nor the opened device.
bool HidrawBackend::usesNumberedReports(const QString& path)
{
    QFile file(QStringLiteral("/sys/class/hidraw/") + QFile::decodeName(nodeName(path)) +
               QStringLiteral("/device/report_descriptor"));
    // Without the descriptor the device is taken as one without numbered reports, as the
    // badge is.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ReportDescriptor::usesNumberedReports(file.readAll());
}
