#include "badgeanimation.h"

#include "ledcolumn.h"

#include <algorithm>

namespace
{
enum Mode { Move, FlashThenMove, ScrollUp, ScrollDown, Flash, Freeze };

// Builds the frame list, a frame as long as a step at a time, and joins the same ones.
class Frames
{
public:
    Frames(int width, int stepMs) : width(width), stepMs(stepMs) {}

    void add(const QByteArray& columns, int steps = 1)
    {
        if (!list.empty() && list.back().columns == columns) {
            list.back().durationMs += steps * stepMs;
            return;
        }
        list.push_back({columns, steps * stepMs});
    }
    void blank(int steps) { add(QByteArray(width, '\0'), steps); }

    std::vector<BadgeAnimation::Frame> list;
    const int width;
    const int stepMs;
};

// The message's columns from `first` on, as the display shows them: `width` of them, blank
// beyond its end (and before its start, for a negative `first`).
QByteArray window(const QByteArray& message, int first, int width)
{
    QByteArray shown(width, '\0');
    for (int x = 0; x < width; ++x) {
        const int column = first + x;
        if (column >= 0 && column < message.size())
            shown[x] = static_cast<char>(message[column] & LedColumn::RowBits);
    }
    return shown;
}

// Every column moved down by `rows` (up for a negative count); what leaves the display is gone.
QByteArray shifted(const QByteArray& columns, int rows)
{
    QByteArray moved = columns;
    for (char& column : moved) {
        const unsigned bits = static_cast<std::uint8_t>(column) & LedColumn::RowBits;
        column = static_cast<char>((rows >= 0 ? bits >> rows : bits << -rows) & LedColumn::RowBits);
    }
    return moved;
}

void move(Frames& frames, const QByteArray& message)
{
    // From just right of the display until the last column has left it.
    for (int first = 1 - frames.width; first <= message.size(); ++first)
        frames.add(window(message, first, frames.width));
}

void blink(Frames& frames, const QByteArray& screen)
{
    for (int blinks = 0; blinks < BadgeAnimation::Blinks; ++blinks) {
        frames.add(screen, BadgeAnimation::BlinkSteps);
        frames.blank(BadgeAnimation::BlinkSteps);
    }
}

void scroll(Frames& frames, const QByteArray& screen, int direction)
{
    // direction 1: in from below and out upwards; -1: in from above and out downwards.
    for (int rows = LedColumn::Rows - 1; rows > 0; --rows)
        frames.add(shifted(screen, direction * rows));
    frames.add(screen, BadgeAnimation::HoldSteps);
    for (int rows = 1; rows <= LedColumn::Rows; ++rows)
        frames.add(shifted(screen, -direction * rows));
}
} // namespace

int BadgeAnimation::stepMs(int speed, int maxSpeed)
{
    if (maxSpeed <= 1)
        return SlowestStepMs;
    const int clamped = std::clamp(speed, 1, maxSpeed);
    return SlowestStepMs - (SlowestStepMs - FastestStepMs) * (clamped - 1) / (maxSpeed - 1);
}

std::vector<BadgeAnimation::Frame> BadgeAnimation::frames(const QByteArray& message, int mode,
                                                          int speed, int maxSpeed, int width)
{
    if (message.isEmpty() || width <= 0)
        return {};
    Frames frames(width, stepMs(speed, maxSpeed));
    const int screens = static_cast<int>((message.size() + width - 1) / width);
    switch (mode) {
    case FlashThenMove:
        blink(frames, window(message, 0, width));
        move(frames, message);
        break;
    case ScrollUp:
    case ScrollDown:
        for (int screen = 0; screen < screens; ++screen)
            scroll(frames, window(message, screen * width, width), mode == ScrollUp ? 1 : -1);
        break;
    case Flash:
        for (int screen = 0; screen < screens; ++screen)
            blink(frames, window(message, screen * width, width));
        break;
    case Freeze:
        for (int screen = 0; screen < screens; ++screen)
            frames.add(window(message, screen * width, width), HoldSteps);
        break;
    case Move:
    default:
        move(frames, message);
        break;
    }
    return frames.list;
}
