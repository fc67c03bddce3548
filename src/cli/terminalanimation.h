#pragma once

#include "badgeanimation.h"
#include "exitcode.h"
#include "ledlook.h"

#include <QByteArray>

#include <vector>

class TerminationSignals;

// The preview played on a terminal: each character cell an upper half block, so that it shows
// two LEDs one above the other in the preview's colours (24-bit colour codes), 4 lines for the
// 7 rows, redrawn in place until a key or a termination signal.
class TerminalAnimation
{
public:
    static constexpr int Lines = 4;

    // The text that draws `columns` on a display `width` LEDs wide: Lines lines, each ending in
    // a colour reset and a newline.
    static QByteArray frameText(const QByteArray& columns, int width, const LedLook::Rgb& lit);

    // Plays `frames` in a loop on standard output, a terminal, until a key comes on standard
    // input (when that is a terminal too) or a termination signal; the terminal is left as it
    // was found, the last frame shown. A display wider than the terminal is refused.
    static ExitCode play(const std::vector<BadgeAnimation::Frame>& frames, int width,
                         const LedLook::Rgb& lit, TerminationSignals& termination);
};
