#pragma once

#include <cstdint>

// One opened HID device. Closing happens in the destructor.
class HidConnection
{
public:
    virtual ~HidConnection() = default;

    // Writes one output report whose first byte is the report ID.
    // Returns the number of bytes written, or -1 on failure.
    virtual int write(const std::uint8_t* report, int size) = 0;

    // Reads one input report into `buffer` as [report ID, data...]; a device without
    // numbered reports gives report ID 0. Waits at most `timeoutMs`.
    // Returns the byte count (report ID included), 0 when nothing came in time, -1 on failure.
    // One thread at a time writes and reads: the one that waits for the answers.
    virtual int read(std::uint8_t* buffer, int size, int timeoutMs) = 0;
};
