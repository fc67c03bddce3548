#pragma once

#include <QByteArray>

#include <vector>

// What the badge's display shows of one message, frame by frame: the rules of the six modes,
// written once for the preview window and `glowtag-cli preview`. A message is its columns
// (LedColumn bytes) as the badge draws them; the display is `width` columns wide.
//
// - "move": the message enters from the right and scrolls left, a column a step, until it has
//   left.
// - "flash then move": the first screenful blinks three times, then the message moves.
// - "scroll up" and "scroll down": each screenful slides in from below (from above), a row a
//   step, is held, and slides out upwards (downwards).
// - "flash": each screenful in turn blinks three times.
// - "freeze": each screenful in turn is shown still.
//
// A step lasts stepMs(speed): speed 1 is the slowest, the badge's highest speed the fastest.
class BadgeAnimation
{
public:
    struct Frame {
        // `width` columns, leftmost first.
        QByteArray columns;
        int durationMs = 0;
        bool operator==(const Frame& other) const
        {
            return columns == other.columns && durationMs == other.durationMs;
        }
    };

    // One step at speed 1 and at the highest speed.
    static constexpr int SlowestStepMs = 200;
    static constexpr int FastestStepMs = 25;
    // Steps a screenful is held, lit and dark in a blink, and blinks.
    static constexpr int HoldSteps = 20;
    static constexpr int BlinkSteps = 4;
    static constexpr int Blinks = 3;

    // Speed 1 to `maxSpeed` on one line from SlowestStepMs down to FastestStepMs.
    static int stepMs(int speed, int maxSpeed);

    // The frames of one message in `mode` (the index of SlotRecord::ModeNames); none for an
    // empty message. Frames that show the same follow as one, their durations added.
    static std::vector<Frame> frames(const QByteArray& message, int mode, int speed, int maxSpeed,
                                     int width);
};
