#pragma once

#include <fuzzer/FuzzedDataProvider.h>

class ReportChannel;
class THidDevice;

// Input reports as the fuzz input lays them out, handed to the report channel one group per pass,
// as the reading thread hands over what it read together: any report ID, any size, in any order.
// A group of none, and every pass once the input is used up, is the time-out of a badge that
// stays silent, given at once rather than after a second.
class ReportScript
{
public:
    // The largest input report a HID device can hand over, report ID included.
    static constexpr int MaxReportSize = 65;

    ReportScript(FuzzedDataProvider& input, ReportChannel& channel, THidDevice* device);

    void nextPass();

private:
    void deliverReport();

    FuzzedDataProvider& input;
    ReportChannel& channel;
    THidDevice* device;
};
