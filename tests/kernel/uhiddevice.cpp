/*
 * Makes a HID device from user space by exchanging uhid_event structures with /dev/uhid. create()
 * opens the node and registers the device; takeOutput() and sendInput() then carry reports over
 * the same descriptor until the destructor removes the device. Events start zeroed, so fields that
 * are not set and the ends of strings are 0.
 */
#include "uhiddevice.h"

#include "badgedescriptor.h"

#include <linux/input.h>
#include <linux/uhid.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{
bool writeEvent(int handle, const uhid_event& event)
{
    const ssize_t written = write(handle, &event, sizeof(event));
    return written == static_cast<ssize_t>(sizeof(event));
}
} // namespace

// Also runs after a create() that failed with the node already open, so `handle` alone decides
// whether there is something to close.
UhidDevice::~UhidDevice()
{
    if (handle < 0)
        return;
    uhid_event event{};
    event.type = UHID_DESTROY;
    writeEvent(handle, event);
    close(handle);
}

bool UhidDevice::create(const QByteArray& reportDescriptor, const QString& uniq)
{
    handle = open("/dev/uhid", O_RDWR | O_CLOEXEC);
    if (handle < 0)
        return false;
    uhid_event event{};
    event.type = UHID_CREATE2;
    uhid_create2_req& request = event.u.create2;
    const QByteArray name = QByteArrayLiteral("Glowtag kernel test badge");
    std::memcpy(request.name, name.constData(), name.size());
    const QByteArray uniqBytes = uniq.toUtf8();
    // The id must leave a byte for its terminating zero, hence >=; the descriptor has a size field
    // of its own and may fill rd_data.
    if (uniqBytes.size() >= static_cast<int>(sizeof(request.uniq)) ||
        reportDescriptor.size() > static_cast<int>(sizeof(request.rd_data))) {
        errno = EINVAL;
        return false;
    }
    std::memcpy(request.uniq, uniqBytes.constData(), uniqBytes.size());
    std::memcpy(request.rd_data, reportDescriptor.constData(), reportDescriptor.size());
    request.rd_size = static_cast<__u16>(reportDescriptor.size());
    request.bus = BUS_USB;
    request.vendor = BadgeDescriptor::UsbVendorId;
    request.product = BadgeDescriptor::UsbProductId;
    return writeEvent(handle, event);
}

bool UhidDevice::takeOutput(QByteArray& report)
{
    uhid_event event{};
    // Other events, such as UHID_OPEN, are consumed here and answered with false.
    if (read(handle, &event, sizeof(event)) <= 0 || event.type != UHID_OUTPUT)
        return false;
    const int size = std::min<int>(event.u.output.size, UHID_DATA_MAX);
    report = QByteArray(reinterpret_cast<const char*>(event.u.output.data), size);
    return true;
}

bool UhidDevice::sendInput(const QByteArray& data)
{
    uhid_event event{};
    event.type = UHID_INPUT2;
    event.u.input2.size = static_cast<__u16>(std::min<int>(data.size(), UHID_DATA_MAX));
    std::memcpy(event.u.input2.data, data.constData(), event.u.input2.size);
    return writeEvent(handle, event);
}
