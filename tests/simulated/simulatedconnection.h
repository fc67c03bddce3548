/*
 * Gives the program under test a connection object whose lifetime marks how long the device is
 * open.
 */
#pragma once

#include "hidconnection.h"

#include <memory>

class SimulatedDevice;

// An opened SimulatedDevice; closing it is counted by the device.
class SimulatedConnection : public HidConnection
{
public:
    explicit SimulatedConnection(std::shared_ptr<SimulatedDevice> device);
    ~SimulatedConnection() override;
    // A copy would report a second close for a single open.
    SimulatedConnection(const SimulatedConnection&) = delete;
    SimulatedConnection& operator=(const SimulatedConnection&) = delete;

    int write(const std::uint8_t* report, int size) override;
    int read(std::uint8_t* buffer, int size, int timeoutMs) override;

private:
    // Keeps the device alive while the connection exists, even after the backend has dropped it.
    std::shared_ptr<SimulatedDevice> device;
};
