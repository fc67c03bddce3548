// hidapi's functions, answered by the scenario's simulated badges. hidapi has no context
// object, so the scenario is process-wide.

#include "fakescenario.h"
#include "hidconnection.h"
#include "hiddeviceinfolist.h"

#include <QFile>

#include <hidapi/hidapi.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

// Answers hidapi's calls from the scenario's simulated badges, so a program built on hidapi runs
// without hardware. Enumeration and opening look the badges up in the process-wide FakeScenario,
// and opening wraps the badge's connection in a handle. Writes go through the scenario, which
// logs, counts and may drop them, while reads go straight to the handle's connection. The handle
// owns its connection but only points to its device, which the scenario keeps until the process
// ends.
struct hid_device_ {
    FakeScenario::Device* device = nullptr;
    std::unique_ptr<HidConnection> connection;
    bool nonBlocking = false;
};

namespace
{

// The longest a blocking read waits at once before it looks again.
constexpr int BlockingSliceMs = 1000;

} // namespace

extern "C" {

int hid_init(void)
{
    FakeScenario::instance();
    return 0;
}

int hid_exit(void)
{
    if (FakeScenario* scenario = FakeScenario::loaded())
        scenario->saveMemory();
    return 0;
}

hid_device_info* hid_enumerate(unsigned short vendorId, unsigned short productId)
{
    hid_device_info* first = nullptr;
    // Points at the link to fill next, so the first entry needs no case of its own and an empty
    // result stays nullptr.
    hid_device_info** next = &first;
    for (const auto& device : FakeScenario::instance().devices()) {
        // An ID of 0 matches every device, so 0, 0 lists all the badges present.
        if (!device->badge->isPresent() || (vendorId != 0 && vendorId != device->vendorId) ||
            (productId != 0 && productId != device->productId))
            continue;
        hid_device_info* const info =
            HidDeviceInfoList::make(device->badge->info().path, device->vendorId, device->productId,
                                    device->badge->serialNumber());
        *next = info;
        next = &info->next;
    }
    return first;
}

void hid_free_enumeration(hid_device_info* devices)
{
    HidDeviceInfoList::free(devices);
}

hid_device* hid_open_path(const char* path)
{
    FakeScenario::Device* device = FakeScenario::instance().find(QFile::decodeName(path));
    if (device == nullptr || !device->badge->isPresent()) {
        errno = ENOENT;
        return nullptr;
    }
    // For FailsOnce, exchange returns the old flag: false on the first open, which fails, and true
    // on later ones, which go on.
    const bool failsNow = device->open == FakeScenario::OpenResult::FailsOnce
                              ? !std::exchange(device->failedOnce, true)
                              : device->open != FakeScenario::OpenResult::Ok;
    if (failsNow) {
        errno = device->open == FakeScenario::OpenResult::Denied ? EACCES : EIO;
        return nullptr;
    }
    // The timeline thread can unplug the badge after the check above, so a missing connection is
    // reported as an absent device too.
    std::unique_ptr<HidConnection> connection = device->badge->open();
    if (connection == nullptr) {
        errno = ENOENT;
        return nullptr;
    }
    return new hid_device_{device, std::move(connection)};
}

void hid_close(hid_device* handle)
{
    delete handle;
}

int hid_set_nonblocking(hid_device* handle, int nonBlocking)
{
    if (handle == nullptr)
        return -1;
    handle->nonBlocking = nonBlocking != 0;
    return 0;
}

int hid_write(hid_device* handle, const unsigned char* data, size_t length)
{
    if (handle == nullptr || data == nullptr || length == 0)
        return -1;
    return FakeScenario::instance().write(*handle->device, *handle->connection, data, length);
}

int hid_read_timeout(hid_device* handle, unsigned char* data, size_t length, int milliseconds)
{
    if (handle == nullptr || data == nullptr || length == 0)
        return -1;
    // The badge has no numbered reports, so hidraw hands out the data without the report ID
    // that the simulated badge puts in front.
    QByteArray report(static_cast<qsizetype>(length) + 1, '\0');
    auto* const buffer = reinterpret_cast<std::uint8_t*>(report.data());
    const int size = static_cast<int>(report.size());
    int count = 0;
    if (milliseconds >= 0) {
        count = handle->connection->read(buffer, size, milliseconds);
    } else {
        // Only 0, meaning nothing came in this slice, repeats the wait; a negative count ends the
        // loop and reaches the caller as an error.
        while (count == 0)
            count = handle->connection->read(buffer, size, BlockingSliceMs);
    }
    if (count <= 0)
        return count;
    FakeScenario::instance().stamp("read", handle->device->badge->info().path);
    // Skips the report ID: with a length of 64 the buffer holds 65 bytes, and a count of 65 copies
    // 64 bytes and returns 64.
    std::memcpy(data, buffer + 1, static_cast<std::size_t>(count - 1));
    return count - 1;
}

int hid_read(hid_device* handle, unsigned char* data, size_t length)
{
    if (handle == nullptr)
        return -1;
    return hid_read_timeout(handle, data, length, handle->nonBlocking ? 0 : -1);
}

const wchar_t* hid_error(hid_device*)
{
    return nullptr;
}

} // extern "C"
