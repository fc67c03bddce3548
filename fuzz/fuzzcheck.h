#pragma once

#include <cstdio>
#include <cstdlib>

// A property that does not hold stops the run, so that libFuzzer keeps the input that broke it.
inline void fuzzCheck(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "Property broken: %s\n", property);
    std::abort();
}
