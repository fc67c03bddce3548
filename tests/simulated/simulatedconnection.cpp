/*
 * Passes reads and writes straight to the device and tells it once, on destruction, that this
 * connection has closed, which keeps its open count balanced.
 */
#include "simulatedconnection.h"

#include "simulateddevice.h"

SimulatedConnection::SimulatedConnection(std::shared_ptr<SimulatedDevice> device)
    : device(std::move(device))
{
}

SimulatedConnection::~SimulatedConnection()
{
    device->connectionClosed();
}

int SimulatedConnection::write(const std::uint8_t* report, int size)
{
    return device->write(report, size);
}

int SimulatedConnection::read(std::uint8_t* buffer, int size, int timeoutMs)
{
    return device->read(buffer, size, timeoutMs);
}
