// udev's monitor, hearing only the scenario's changes, and its device lookup, which finds
// nothing for the scenario's nodes so that the program takes the serial number from
// hid_enumerate. Every other object goes to the real libudev.

#include "fakemonitor.h"
#include "fakescenario.h"

#include <QFile>

#include <libudev.h>

#include <cerrno>
#include <cstring>

#include <dlfcn.h>

namespace
{

// RTLD_NEXT searches the objects loaded after the one holding this code, so the lookup finds
// libudev's own function and not the function of the same name defined below. The result is null
// when no later object has it, which the callers check.
template <typename Function> Function* realFunction(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// What udev_monitor_receive_device hands out; its contents are never looked at.
char dummyDevice;

// Serves only as an identity. One char has none of udev_device's layout, so this pointer must not
// reach a real libudev function.
udev_device* dummyDevicePointer()
{
    return reinterpret_cast<udev_device*>(&dummyDevice);
}

// Asks isFake before casting, so a monitor that is not a FakeMonitor gives null and the caller
// goes on to the real function.
FakeMonitor* fakeMonitor(udev_monitor* monitor)
{
    return FakeMonitor::isFake(monitor) ? reinterpret_cast<FakeMonitor*>(monitor) : nullptr;
}

} // namespace

extern "C" {

// The caller owns the object and gives it back through udev_monitor_unref, which deletes it.
udev_monitor* udev_monitor_new_from_netlink(udev*, const char*)
{
    return reinterpret_cast<udev_monitor*>(new FakeMonitor);
}

udev_monitor* udev_monitor_unref(udev_monitor* monitor)
{
    if (FakeMonitor* fake = fakeMonitor(monitor)) {
        delete fake;
        return nullptr;
    }
    static auto* const real = realFunction<decltype(udev_monitor_unref)>("udev_monitor_unref");
    return real != nullptr && monitor != nullptr ? real(monitor) : nullptr;
}

int udev_monitor_filter_add_match_subsystem_devtype(udev_monitor* monitor, const char* subsystem,
                                                    const char* devtype)
{
    // Zero is libudev's success value; the filter itself is not kept.
    if (fakeMonitor(monitor) != nullptr)
        return 0;
    static auto* const real =
        realFunction<decltype(udev_monitor_filter_add_match_subsystem_devtype)>(
            "udev_monitor_filter_add_match_subsystem_devtype");
    // A missing real function is reported as a negative errno value, the form libudev uses for
    // failure.
    return real != nullptr ? real(monitor, subsystem, devtype) : -EINVAL;
}

int udev_monitor_enable_receiving(udev_monitor* monitor)
{
    if (fakeMonitor(monitor) != nullptr)
        return 0;
    static auto* const real =
        realFunction<decltype(udev_monitor_enable_receiving)>("udev_monitor_enable_receiving");
    return real != nullptr ? real(monitor) : -EINVAL;
}

int udev_monitor_get_fd(udev_monitor* monitor)
{
    if (FakeMonitor* fake = fakeMonitor(monitor))
        return fake->fd();
    static auto* const real = realFunction<decltype(udev_monitor_get_fd)>("udev_monitor_get_fd");
    return real != nullptr ? real(monitor) : -EINVAL;
}

udev_device* udev_monitor_receive_device(udev_monitor* monitor)
{
    if (FakeMonitor* fake = fakeMonitor(monitor))
        return fake->take() ? dummyDevicePointer() : nullptr;
    static auto* const real =
        realFunction<decltype(udev_monitor_receive_device)>("udev_monitor_receive_device");
    return real != nullptr ? real(monitor) : nullptr;
}

udev_device* udev_device_unref(udev_device* device)
{
    // The dummy is static storage, so there is nothing to release.
    if (device == dummyDevicePointer())
        return nullptr;
    static auto* const real = realFunction<decltype(udev_device_unref)>("udev_device_unref");
    return real != nullptr && device != nullptr ? real(device) : nullptr;
}

udev_device* udev_device_new_from_subsystem_sysname(udev* context, const char* subsystem,
                                                    const char* sysname)
{
    // loaded() is used because instance() would load and start the scenario from a mere lookup.
    // Before that first load every lookup goes to the real libudev.
    const FakeScenario* scenario = FakeScenario::loaded();
    // The null checks must stay ahead of strcmp and decodeName, which read the strings.
    if (scenario != nullptr && subsystem != nullptr && sysname != nullptr &&
        std::strcmp(subsystem, "hidraw") == 0 && scenario->hasNode(QFile::decodeName(sysname)))
        return nullptr;
    static auto* const real = realFunction<decltype(udev_device_new_from_subsystem_sysname)>(
        "udev_device_new_from_subsystem_sysname");
    return real != nullptr ? real(context, subsystem, sysname) : nullptr;
}

} // extern "C"
