/*
 * Reduces a series of timings to three figures by sorting its own copy, and prints these or the
 * process's peak memory as one line.
 */
#include "timingsummary.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

TimingSummary TimingSummary::of(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    TimingSummary summary;
    // An even count takes the mean of the two middle values: 1, 2, 4, 10 gives 3.
    summary.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    summary.min = values.front();
    summary.max = values.back();
    return summary;
}

void TimingSummary::print(const char* label, double scale, const char* unit) const
{
    std::printf("  %-20s median %9.3f  min %9.3f  max %9.3f  %s\n", label, median * scale,
                min * scale, max * scale, unit);
}

void printPeakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory (ru_maxrss): %ld kB\n", usage.ru_maxrss);
}
