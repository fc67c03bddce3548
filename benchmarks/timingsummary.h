#pragma once

#include <vector>

// Median, minimum and maximum of a series of timings, printed alike by every benchmark.
struct TimingSummary {
    static TimingSummary of(std::vector<double> values);
    // One line: the label, then the three figures times `scale`, in `unit`.
    void print(const char* label, double scale, const char* unit) const;

    double median = 0;
    double min = 0;
    double max = 0;
};

// The process's peak resident size (ru_maxrss), for the last line of a benchmark's output.
void printPeakMemory();
