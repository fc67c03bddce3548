/*
 * Plays frames of LED columns on a terminal by drawing each one as coloured text over the one
 * before. play() sets up the terminal, then an event loop runs in which a single-shot timer draws
 * the next frame, and a key, a signal or a failed write ends the loop. The terminal's input
 * settings and the cursor are changed for the play and put back after it, so new exits from play()
 * have to keep that pairing.
 */
#include "terminalanimation.h"

#include "caughtsignals.h"
#include "commandline.h"
#include "ledcolumn.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace
{
// The upper half block, U+2580, in UTF-8.
const char upperHalf[] = "\xE2\x96\x80";
const char hideCursor[] = "\x1B[?25l";
const char showCursor[] = "\x1B[?25h";

bool same(const LedLook::Rgb& a, const LedLook::Rgb& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Layer 38 sets the foreground and 48 the background: 38 with red 255, green 0, blue 0 gives
// ESC[38;2;255;0;0m.
void putColour(QByteArray& text, int layer, const LedLook::Rgb& rgb)
{
    text += QByteArray("\x1B[") + QByteArray::number(layer) + ";2;" + QByteArray::number(rgb.red) +
            ';' + QByteArray::number(rgb.green) + ';' + QByteArray::number(rgb.blue) + 'm';
}

// Keys come one at a time and unseen while the animation plays; as found afterwards.
class KeysAtOnce
{
public:
    KeysAtOnce()
    {
        // Stays false when standard input is no terminal or its settings cannot be read, so the
        // destructor never applies settings that were not saved.
        terminal = isatty(STDIN_FILENO) == 1 && tcgetattr(STDIN_FILENO, &saved) == 0;
        if (!terminal)
            return;
        termios raw = saved;
        // ISIG is left as it was, so Ctrl-C can still raise a signal instead of arriving as a key.
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        // A read returns as soon as one byte is there, with no timeout.
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    ~KeysAtOnce()
    {
        if (terminal)
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    }
    // A copy would restore the settings a second time, when it is destroyed.
    KeysAtOnce(const KeysAtOnce&) = delete;
    KeysAtOnce& operator=(const KeysAtOnce&) = delete;

    bool isTerminal() const { return terminal; }

private:
    bool terminal = false;
    termios saved{};
};
} // namespace

QByteArray TerminalAnimation::frameText(const QByteArray& columns, int width,
                                        const LedLook::Rgb& lit)
{
    const auto led = [&](int column, int row) {
        // Four lines hold eight half cells, so the last line's lower half lies below the seven
        // rows (2 * 3 + 1 = 7) and takes the background colour, not that of a dark LED.
        if (row >= LedColumn::Rows)
            return LedLook::Background;
        // Columns beyond the end of the data are drawn dark, so a short frame still fills the
        // width.
        const bool on = column < columns.size() &&
                        LedColumn::lights(static_cast<std::uint8_t>(columns[column]), row);
        return on ? lit : LedLook::Dark;
    };
    QByteArray text;
    for (int line = 0; line < Lines; ++line) {
        text += '\r';
        // Empty at the start of each line, because the reset ending the line before cleared both
        // colours. Within a line a code is written only where the colour changes, which keeps the
        // text short.
        std::optional<LedLook::Rgb> top, bottom;
        for (int column = 0; column < width; ++column) {
            const LedLook::Rgb upper = led(column, 2 * line);
            const LedLook::Rgb lower = led(column, 2 * line + 1);
            if (!top || !same(*top, upper))
                putColour(text, 38, upper);
            if (!bottom || !same(*bottom, lower))
                putColour(text, 48, lower);
            top = upper;
            bottom = lower;
            text += upperHalf;
        }
        text += "\x1B[0m\n";
    }
    return text;
}

ExitCode TerminalAnimation::play(const std::vector<BadgeAnimation::Frame>& frames, int width,
                                 const LedLook::Rgb& lit, TerminationSignals& termination)
{
    if (frames.empty()) {
        CommandLine::note(QStringLiteral("every message is empty: there is nothing to play"));
        return ExitCode::Done;
    }
    winsize size{};
    // A wider frame would wrap, and moving up four lines would then miss its top. An exact fit is
    // allowed; when the size is unknown the check is skipped.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && width > size.ws_col) {
        CommandLine::fail(QStringLiteral("the display is %1 LEDs wide and the terminal %2 columns: "
                                         "widen the terminal, or give --width %2")
                              .arg(width)
                              .arg(size.ws_col));
        return ExitCode::BadInput;
    }
    QEventLoop loop;
    CaughtSignals caught(termination, [&loop] { loop.quit(); });
    // Declared after the signal handling, so the input settings are restored before that is taken
    // down.
    const KeysAtOnce keys;
    std::unique_ptr<QSocketNotifier> keyNotifier;
    if (keys.isTerminal()) {
        keyNotifier = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(keyNotifier.get(), &QSocketNotifier::activated, &loop, [&loop] {
            // Takes several bytes at once, since a key such as an arrow sends more than one and
            // the rest would be left for the shell.
            char key[64];
            static_cast<void>(::read(STDIN_FILENO, key, sizeof key));
            loop.quit();
        });
    }
    std::size_t next = 0;
    bool drawn = false;
    // A terminal gone (hung up, its window closed) ends the play, as a failed write: exit 5.
    bool lost = false;
    QTimer step;
    step.setSingleShot(true);
    const auto showNext = [&] {
        // Each frame leaves the cursor below its last line, so every frame but the first moves up
        // Lines lines to draw over it.
        if (!CommandLine::writeResult(
                {}, (drawn ? QByteArray("\x1B[") + QByteArray::number(Lines) + 'A' : QByteArray()) +
                        frameText(frames[next].columns, width, lit))) {
            lost = true;
            loop.quit();
            return;
        }
        drawn = true;
        // Uses the current frame's duration, so it has to come before next moves on. With three
        // frames next runs 0, 1, 2, 0.
        step.start(frames[next].durationMs);
        next = (next + 1) % frames.size();
    };
    QObject::connect(&step, &QTimer::timeout, &loop, showNext);
    lost = !CommandLine::writeResult({}, hideCursor);
    if (!lost)
        showNext();
    // The first frame is drawn before the loop runs, where quit() has no effect, so a failed write
    // must be checked here.
    if (!lost)
        loop.exec();
    lost = lost || !CommandLine::writeResult({}, showCursor);
    if (caught.any())
        return caught.exitCode();
    return lost ? ExitCode::WriteFailed : ExitCode::Done;
}
