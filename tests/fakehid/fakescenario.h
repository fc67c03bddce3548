#pragma once

#include "simulatedbadge.h"

#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class HidConnection;
class QJsonObject;

// The badges a scenario file describes, the log of what was written to them and the timeline
// on which they come and go. Loaded once per process, at the first hid_init.
class FakeScenario
{
public:
    // FailsOnce: the first open fails as Fails does, later ones open, as when a program that
    // held the badge lets it go.
    enum class OpenResult { Ok, Denied, Fails, FailsOnce };

    struct Device {
        std::shared_ptr<SimulatedBadge> badge;
        // As listed; SimulatedBadge has the badge's own, and a scenario may describe a device
        // that is no badge.
        std::uint16_t vendorId = SimulatedBadge::VendorId;
        std::uint16_t productId = SimulatedBadge::ProductId;
        OpenResult open = OpenResult::Ok;
        bool failedOnce = false;
        // Output reports from this index on are reported written but not taken; -1: none.
        int dropWritesFrom = -1;
        int appearAfterMs = -1;
        int goneAfterMs = -1;
        // Plugged in once more this long after the start; -1: never.
        int backAfterMs = -1;
        // Output reports written so far; guarded by the scenario's log mutex.
        int writes = 0;
    };

    // The scenario named by GLOWTAG_FAKE_HID, loaded and started on the first call; no
    // devices when the variable is unset. A scenario that cannot be read ends the process
    // with a message, since every test using it would fail in obscure ways.
    static FakeScenario& instance();
    // The loaded scenario, or nullptr before the first instance() call.
    static FakeScenario* loaded();

    // The device with this path, present or not.
    Device* find(const QString& path) const;
    // Whether a device's node name ("hidraw7") is this one.
    bool hasNode(const QString& nodeName) const;
    const std::vector<std::unique_ptr<Device>>& devices() const { return all; }

    // Logs the output report and passes it on, unless the device drops it; the result as
    // hid_write gives it.
    int write(Device& device, HidConnection& connection, const unsigned char* data,
              std::size_t length);

    // Writes every badge's memory into the memoryOut folder, if the scenario names one.
    void saveMemory();
    // Adds "<microseconds since the epoch> <event> <path>" to the scenario's times file, if it
    // names one: for timing whole programs against what the badges see.
    void stamp(const char* event, const QString& path);

private:
    bool load(const QString& fileName, QString& error);
    bool loadDevice(const QJsonObject& object, const QString& baseDir, QString& error);
    void start();

    std::vector<std::unique_ptr<Device>> all;
    std::mutex logMutex;
    QFile log;
    QFile times;
    QString memoryOut;
};
