/*
 * Keeps a list of simulated devices and serves it through the backend interface. A change updates
 * the device's own presence first, then the list, and then, unless the notice is put off, emits
 * the signal and waits for what it set off. Lookups by path run under the guard.
 */
#include "simulatedbackend.h"

#include <QCoreApplication>

#include <algorithm>

void SimulatedBackend::addDevice(const std::shared_ptr<SimulatedDevice>& device, Notice notice)
{
    device->setPresent(true);
    {
        // The guard is released before the signal goes out: a slot that calls enumerate() locks
        // the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(guard);
        present.push_back(device);
    }
    if (notice == Notice::Now)
        announceChange();
}

void SimulatedBackend::removeDevice(const std::shared_ptr<SimulatedDevice>& device, Notice notice)
{
    device->setPresent(false);
    {
        std::lock_guard<std::mutex> lock(guard);
        present.erase(std::remove(present.begin(), present.end(), device), present.end());
    }
    if (notice == Notice::Now)
        announceChange();
}

void SimulatedBackend::announceChange()
{
    emit devicesChanged();
    settle();
}

void SimulatedBackend::settle()
{
    // Without a busy test this returns at once; otherwise it sleeps until an event arrives, so the
    // end of the work has to wake this thread's event loop.
    while (busy && busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QList<HidDeviceInfo> SimulatedBackend::enumerate()
{
    std::lock_guard<std::mutex> lock(guard);
    QList<HidDeviceInfo> devices;
    for (const std::shared_ptr<SimulatedDevice>& device : present)
        devices.append(device->info());
    return devices;
}

std::unique_ptr<HidConnection> SimulatedBackend::open(const QString& path, HidOpenFailure& failure)
{
    std::lock_guard<std::mutex> lock(guard);
    SimulatedDevice* device = find(path);
    std::unique_ptr<HidConnection> opened = device != nullptr ? device->open() : nullptr;
    if (!opened) {
        failure.error = device != nullptr ? errno : ENOENT;
        failure.inUse = failure.error == EWOULDBLOCK;
        // The holder stays empty when an open connection causes the refusal, since lockHolder()
        // knows just the name given to holdLock().
        if (failure.inUse)
            failure.holder = device->lockHolder();
    }
    return opened;
}

QString SimulatedBackend::serialNumber(const QString& path)
{
    std::lock_guard<std::mutex> lock(guard);
    SimulatedDevice* device = find(path);
    return device != nullptr ? device->serialNumber() : QString();
}

SimulatedDevice* SimulatedBackend::find(const QString& path) const
{
    const auto found = std::find_if(present.begin(), present.end(), [&path](const auto& device) {
        return device->info().path == path;
    });
    return found != present.end() ? found->get() : nullptr;
}
