#pragma once

#include "hidbackend.h"
#include "thiddevice.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// Lists one THidDevice per present HID device, in order of arrival, and tells of devices
// that arrive and go. Everything here runs on the main thread; the notices are plain
// signals, meant for direct connections.
class THidController : public QObject
{
    Q_OBJECT
public:
    using DeviceTest = std::function<bool(THidDevice* device)>;

    // The first enumeration is posted to the event loop, so it runs after start-up.
    explicit THidController(HidBackend& backend, QObject* parent = nullptr);
    // Sends OnDeviceUnplug for each device still checked out.
    ~THidController() override;

    // Offers each listed device that is not checked out to `test`, in list order; the first
    // accepted that can be opened is checked out, stays open until it is checked in, and is
    // stored in `device`, else `device` becomes nullptr. A device that the test opened and
    // rejected is closed again. Returns whether one was checked out.
    bool CheckOutDevice(THidDevice*& device, const DeviceTest& test);

    // Closes the device, marks it not checked out (releasing it
    // when it is no longer plugged in) and sets `device` to nullptr. Nothing if it is nullptr.
    void CheckInDevice(THidDevice*& device);

    // The present devices in order of arrival.
    std::vector<THidDevice*> devices() const;
    // What identifies each of them, in the same order.
    QList<HidDeviceInfo> identities() const;

    // While held, device changes are noted and not looked at, so that no device object changes
    // under a transfer on another thread; releasing takes up a change noted meanwhile at once.
    void holdChanges(bool hold);

signals:
    // A newly present device, already in the list.
    void OnArrival(THidDevice* device);
    // A listed device that is gone (its plugged-in flag is already false).
    void OnDeviceUnplug(THidDevice* device);

private:
    void deviceChange();
    void removeGoneDevices(const QList<HidDeviceInfo>& present);
    void addNewDevices(const QList<HidDeviceInfo>& present);
    bool isListed(const HidDeviceInfo& info) const;
    bool owns(const THidDevice* device) const;

    HidBackend& backend;
    std::vector<std::unique_ptr<THidDevice>> listed;
    // Gone devices that are still checked out; each lives until it is checked in.
    std::vector<std::unique_ptr<THidDevice>> goneButCheckedOut;
    bool handlingChange = false;
    // A change came while the notices of another ran, or while changes were held.
    bool changePending = false;
    bool changesHeld = false;
};
