#include "thidcontroller.h"

#include <algorithm>

THidController::THidController(HidBackend& backend, QObject* parent)
    : QObject(parent), backend(backend)
{
    connect(&backend, &HidBackend::devicesChanged, this, &THidController::deviceChange);
    // Devices already present are announced from the event loop, once the program's windows
    // all exist.
    QMetaObject::invokeMethod(
        this, [this] { deviceChange(); }, Qt::QueuedConnection);
}

THidController::~THidController()
{
    handlingChange = true;
    std::vector<THidDevice*> held;
    for (auto* list : {&listed, &goneButCheckedOut}) {
        for (const std::unique_ptr<THidDevice>& device : *list) {
            if (device->checkedOut())
                held.push_back(device.get());
        }
    }
    for (THidDevice* device : held) {
        // A notice may check in, and so release, a gone device that comes later in the list.
        if (!owns(device))
            continue;
        device->plugged = false;
        emit OnDeviceUnplug(device);
    }
}

bool THidController::CheckOutDevice(THidDevice*& device, const DeviceTest& test)
{
    device = nullptr;
    // A test that runs the event loop may see devices go, so each is looked up again.
    for (THidDevice* candidate : devices()) {
        if (!owns(candidate) || !candidate->pluggedIn() || candidate->checkedOut())
            continue;
        const bool wasOpen = candidate->isOpen();
        // A badge that cannot be opened is of no use; leaving it unheld lets a later device
        // change try again, for instance once its access rights have been fixed.
        if (test(candidate) && candidate->open()) {
            candidate->checkedOutFlag = true;
            device = candidate;
            return true;
        }
        if (!wasOpen)
            candidate->close();
    }
    return false;
}

void THidController::CheckInDevice(THidDevice*& device)
{
    if (device == nullptr)
        return;
    THidDevice* const checkedIn = device;
    device = nullptr;
    checkedIn->close();
    checkedIn->checkedOutFlag = false;
    if (!checkedIn->pluggedIn()) {
        goneButCheckedOut.erase(
            std::remove_if(goneButCheckedOut.begin(), goneButCheckedOut.end(),
                           [checkedIn](const auto& gone) { return gone.get() == checkedIn; }),
            goneButCheckedOut.end());
    }
}

std::vector<THidDevice*> THidController::devices() const
{
    std::vector<THidDevice*> result;
    result.reserve(listed.size());
    for (const std::unique_ptr<THidDevice>& device : listed)
        result.push_back(device.get());
    return result;
}

QList<HidDeviceInfo> THidController::identities() const
{
    QList<HidDeviceInfo> result;
    result.reserve(static_cast<qsizetype>(listed.size()));
    for (const std::unique_ptr<THidDevice>& device : listed)
        result.append(device->identity());
    return result;
}

void THidController::holdChanges(bool hold)
{
    changesHeld = hold;
    if (!hold && changePending)
        deviceChange();
}

void THidController::deviceChange()
{
    // A change seen while notices run, or while changes are held, is taken up once they have
    // ended, so that a badge pulled out mid-readback is noticed and another one taken in its
    // place.
    if (handlingChange || changesHeld) {
        changePending = true;
        return;
    }
    handlingChange = true;
    do {
        changePending = false;
        const QList<HidDeviceInfo> present = backend.enumerate();
        removeGoneDevices(present);
        addNewDevices(present);
    } while (changePending && !changesHeld);
    handlingChange = false;
}

void THidController::removeGoneDevices(const QList<HidDeviceInfo>& present)
{
    // A device whose node now belongs to another device is gone too.
    const auto isPresent = [&present](const THidDevice* device) {
        return present.contains(device->identity());
    };
    std::vector<THidDevice*> gone;
    for (auto it = listed.begin(); it != listed.end();) {
        if (isPresent(it->get())) {
            ++it;
            continue;
        }
        (*it)->plugged = false;
        gone.push_back(it->get());
        // Kept alive here while its notice runs; released below unless it is checked out.
        goneButCheckedOut.push_back(std::move(*it));
        it = listed.erase(it);
    }
    for (THidDevice* device : gone) {
        // An earlier notice may have checked this one in, which released it.
        if (!owns(device))
            continue;
        emit OnDeviceUnplug(device);
        const auto kept =
            std::find_if(goneButCheckedOut.begin(), goneButCheckedOut.end(),
                         [device](const auto& entry) { return entry.get() == device; });
        if (kept != goneButCheckedOut.end() && !(*kept)->checkedOut())
            goneButCheckedOut.erase(kept);
    }
}

void THidController::addNewDevices(const QList<HidDeviceInfo>& present)
{
    for (const HidDeviceInfo& info : present) {
        if (isListed(info))
            continue;
        listed.push_back(std::make_unique<THidDevice>(backend, info));
        emit OnArrival(listed.back().get());
    }
}

bool THidController::isListed(const HidDeviceInfo& info) const
{
    return std::any_of(listed.begin(), listed.end(),
                       [&info](const auto& device) { return device->identity() == info; });
}

bool THidController::owns(const THidDevice* device) const
{
    const auto isDevice = [device](const auto& entry) { return entry.get() == device; };
    return std::any_of(listed.begin(), listed.end(), isDevice) ||
           std::any_of(goneButCheckedOut.begin(), goneButCheckedOut.end(), isDevice);
}
