#pragma once

#include "hidbackend.h"
#include "simulateddevice.h"

#include <memory>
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
    void announceChange();

    QList<HidDeviceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const QString& path) override;
    QString serialNumber(const QString& path) override;

private:
    SimulatedDevice* find(const QString& path) const;

    std::vector<std::shared_ptr<SimulatedDevice>> present;
};
