#pragma once

#include <algorithm>
#include <cstdint>

// How the preview draws the badge's LEDs, in the window and in the GIF alike: a dark background,
// dim red for a dark LED, and red for a lit one, as bright as the badge's brightness makes it.
struct LedLook {
    struct Rgb {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
    };

    static constexpr Rgb Background{16, 16, 16};
    static constexpr Rgb Dark{56, 8, 8};

    // Brightness 1 to `maxBrightness` on one line from a dim to a full red.
    static constexpr Rgb lit(int brightness, int maxBrightness)
    {
        constexpr int dimmest = 80;
        constexpr int full = 255;
        if (maxBrightness <= 0)
            return {full, 0, 0};
        const int level =
            dimmest + (full - dimmest) * std::clamp(brightness, 1, maxBrightness) / maxBrightness;
        return {static_cast<std::uint8_t>(level), 0, 0};
    }
};
