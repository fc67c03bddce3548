/*
 * Checks the frames and step times that BadgeAnimation works out against expected lists. A row
 * gives a message, mode, speed, top speed and display width, and shown() turns the resulting
 * frames into short strings that can be compared and read. In a column byte bit 6 is the top row
 * and bit 0 the bottom one. Durations are multiples of the step time, 200 ms at the slowest speed
 * and 25 ms at the fastest.
 */
#include "badgeanimationtest.h"

#include "badgeanimation.h"

#include <QTest>

namespace
{
// "7f4100:200": a frame's columns in hex, and how long it lasts.
QStringList shown(const std::vector<BadgeAnimation::Frame>& frames)
{
    QStringList list;
    for (const BadgeAnimation::Frame& frame : frames)
        list << QStringLiteral("%1:%2")
                    .arg(QString::fromLatin1(frame.columns.toHex()))
                    .arg(frame.durationMs);
    return list;
}

// A full column and one of its top and bottom dots.
const QByteArray twoColumns("\x7F\x41", 2);
} // namespace

void BadgeAnimationTest::frames_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("maxSpeed");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("frames");
    // Two columns crossing a display of three take 3 + 2 = 5 steps, the last of them blank.
    QTest::newRow("move: in from the right, out to the left")
        << twoColumns << 0 << 1 << 8 << 3
        << QStringList{"00007f:200", "007f41:200", "7f4100:200", "410000:200", "000000:200"};
    // Lit and dark phases last four steps each, 4 x 200 = 800 ms; after the third blink the
    // message comes in from the right as in a move.
    QTest::newRow("flash then move: three blinks of the first screenful")
        << QByteArray("\x7F", 1) << 1 << 1 << 8 << 2
        << QStringList{"7f00:800", "0000:800", "7f00:800", "0000:800", "7f00:800",
                       "0000:800", "007f:200", "7f00:200", "0000:200"};
    // The dot climbs from bit 0 to bit 6 and is held for 20 steps. One step more pushes it off the
    // top, so the way out is blank throughout and given as one frame of 7 x 200 = 1400 ms.
    QTest::newRow("scroll up: in from below, held, out upwards")
        << QByteArray("\x40", 1) << 2 << 1 << 8 << 1
        << QStringList{"01:200", "02:200", "04:200",  "08:200",
                       "10:200", "20:200", "40:4000", "00:1400"};
    QTest::newRow("scroll down: in from above, held, out downwards")
        << QByteArray("\x01", 1) << 3 << 1 << 8 << 1
        << QStringList{"40:200", "20:200", "10:200",  "08:200",
                       "04:200", "02:200", "01:4000", "00:1400"};
    QTest::newRow("flash: each screenful blinks three times")
        << twoColumns << 4 << 8 << 8 << 1
        << QStringList{"7f:100", "00:100", "7f:100", "00:100", "7f:100", "00:100",
                       "41:100", "00:100", "41:100", "00:100", "41:100", "00:100"};
    // Four columns on a display of three make two screenfuls, each shown for 20 steps of 25 ms.
    QTest::newRow("freeze: screenful by screenful, the last one padded")
        << QByteArray("\x7F\x41\x7F\x41", 4) << 5 << 8 << 8 << 3
        << QStringList{"7f417f:500", "410000:500"};
    QTest::newRow("an empty message shows nothing")
        << QByteArray() << 0 << 1 << 8 << 44 << QStringList{};
    QTest::newRow("bit 7 is no row")
        << QByteArray("\xFF", 1) << 5 << 1 << 1 << 1 << QStringList{"7f:4000"};
}

void BadgeAnimationTest::frames()
{
    QFETCH(QByteArray, message);
    QFETCH(int, mode);
    QFETCH(int, speed);
    QFETCH(int, maxSpeed);
    QFETCH(int, width);
    QFETCH(QStringList, frames);
    QCOMPARE(shown(BadgeAnimation::frames(message, mode, speed, maxSpeed, width)), frames);
}

void BadgeAnimationTest::stepMs_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("maxSpeed");
    QTest::addColumn<int>("ms");
    QTest::newRow("slowest") << 1 << 8 << 200;
    QTest::newRow("fastest") << 8 << 8 << 25;
    // The scale is linear: 200 - 3 x (200 - 25) / 7 = 125.
    QTest::newRow("between") << 4 << 8 << 125;
    // Speed 1 is both slowest and fastest here, which leaves no range to divide by; the slowest
    // step is expected.
    QTest::newRow("a badge of one speed") << 1 << 1 << 200;
    // Held at the badge's top speed; carried on, the scale would give 200 - 11 x 25 = -75.
    QTest::newRow("beyond the badge's") << 12 << 8 << 25;
}

void BadgeAnimationTest::stepMs()
{
    QFETCH(int, speed);
    QFETCH(int, maxSpeed);
    QFETCH(int, ms);
    QCOMPARE(BadgeAnimation::stepMs(speed, maxSpeed), ms);
}
