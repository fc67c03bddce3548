#pragma once

#include "hidbackend.h"
#include "simulateddevice.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Stands in for the platform in tests: lists the devices added to it, in the order added.
class SimulatedBackend : public HidBackend
{
    Q_OBJECT
public:
    // Whether an add or remove emits devicesChanged at once, or the test groups several
    // changes and calls announceChange() itself.
    enum class Notice { Now, Later };

    using HidBackend::HidBackend;

    void addDevice(const std::shared_ptr<SimulatedDevice>& device, Notice notice = Notice::Now);
    void removeDevice(const std::shared_ptr<SimulatedDevice>& device, Notice notice = Notice::Now);
    // Emits devicesChanged, then settles.
    void announceChange();

    // Tells whether the program under test is still busy with what a change set off (a transfer
    // on another thread); a test sets it so that announceChange() returns only once that is done.
    void setBusy(std::function<bool()> test) { busy = std::move(test); }
    // Handles events until the program is no longer busy.
    void settle();

    QList<HidDeviceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const QString& path, HidOpenFailure& failure) override;
    QString serialNumber(const QString& path) override;

private:
    // The caller holds the guard.
    SimulatedDevice* find(const QString& path) const;

    // Guards `present`: a transfer's worker may look for its device while the test changes them.
    mutable std::mutex guard;
    std::vector<std::shared_ptr<SimulatedDevice>> present;
    std::function<bool()> busy;
};
