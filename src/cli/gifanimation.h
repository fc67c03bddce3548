#pragma once

#include "badgeanimation.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The preview as an animated GIF, written with giflib: each LED a round dot in the colours of
// LedLook, looping for ever.
class GifAnimation
{
public:
    // Pixels of one LED and the gap after it.
    static constexpr int DotPixels = 4;
    static constexpr int GapPixels = 1;

    // False with `error` when giflib refuses.
    [[nodiscard]] static bool encode(const std::vector<BadgeAnimation::Frame>& frames, int width,
                                     int brightness, int maxBrightness, QByteArray& gif,
                                     QString& error);
};
