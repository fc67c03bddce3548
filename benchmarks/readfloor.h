#pragma once

#include <chrono>

// The least CPU time a program can spend on a report that comes on its own: a plain loop, no Qt
// and no channel, that waits in poll() on a socket pair and reads each report as it arrives, while
// a thread of its own sends them `interval` apart. Machines differ; a program's figure divided by
// this one, measured in the same run, does not.
class ReadFloor
{
public:
    // CPU time per report of the reading thread, in microseconds; negative when the socket pair
    // cannot be made.
    static double cpuPerReportUs(int reports, std::chrono::microseconds interval);
};
