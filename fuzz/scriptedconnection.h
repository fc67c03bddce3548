#pragma once

#include "hidconnection.h"

#include <fuzzer/FuzzedDataProvider.h>

// A device whose input reports are laid out by the fuzz input: any report ID, any size, in any
// order, in groups that it holds at once. A group of none, and every read once the input is used
// up, is a device that stays quiet for the whole wait. Writes all succeed.
class ScriptedConnection : public HidConnection
{
public:
    // The largest input report a HID device can hand over, report ID included.
    static constexpr int MaxReportSize = 65;

    explicit ScriptedConnection(FuzzedDataProvider& input) : input(input) {}

    int write(const std::uint8_t* report, int size) override;
    int read(std::uint8_t* buffer, int size, int timeoutMs) override;

private:
    FuzzedDataProvider& input;
    // Reports left of the group the device holds now.
    int held = 0;
};
