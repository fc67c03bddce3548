/*
 * Plays a HID device from the fuzz input: a read draws a new group size when no report is held,
 * then hands over one report.
 */
#include "scriptedconnection.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

int ScriptedConnection::write(const std::uint8_t*, int size)
{
    return size;
}

int ScriptedConnection::read(std::uint8_t* buffer, int size, int timeoutMs)
{
    if (held == 0)
        held = input.remaining_bytes() > 0 ? input.ConsumeIntegralInRange(0, 3) : 0;
    if (held == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
        return 0;
    }
    --held;
    const auto reportId = input.ConsumeIntegral<std::uint8_t>();
    const std::vector<std::uint8_t> data =
        input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(0, MaxReportSize - 1));
    // The report ID takes one byte of the buffer: with a size of 65, at most 64 data bytes are
    // copied.
    const int count = std::min(static_cast<int>(data.size()), size - 1);
    buffer[0] = reportId;
    std::copy_n(data.begin(), count, buffer + 1);
    return count + 1;
}
