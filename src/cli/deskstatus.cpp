/*
 * Draws the status lines on standard error and takes them away again with terminal escape
 * sequences. `drawn` ties the two together: draw() sets it to the number of lines on screen, and
 * erase() goes up by it and resets it, so a second erase() writes nothing.
 */
#include "deskstatus.h"

#include "terminalprogress.h"

#include <cstdio>

#include <sys/ioctl.h>
#include <unistd.h>

namespace
{
// The terminal's columns; 0 when it does not say.
int terminalColumns()
{
    winsize size{};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col;
}
} // namespace

DeskStatus::DeskStatus() : terminal(TerminalProgress::drawn()) {}

DeskStatus::~DeskStatus()
{
    erase();
}

void DeskStatus::draw(const QStringList& lines)
{
    if (!terminal)
        return;
    // Before the check for an empty list, so that drawing no lines still clears the old ones.
    erase();
    if (lines.isEmpty())
        return;
    // Asked at each redraw, as the window may have been resized since.
    const int columns = terminalColumns();
    QStringList fitted;
    for (const QString& line : lines)
        fitted << cut(line, columns);
    // No line break after the last line: the cursor stays on it, so for three lines erase() goes
    // up two.
    std::fputs(qPrintable(fitted.join(QLatin1Char('\n'))), stderr);
    std::fflush(stderr);
    drawn = static_cast<int>(lines.size());
}

void DeskStatus::erase()
{
    if (drawn == 0)
        return;
    // Back to the first line's start, then clear to the end of the screen.
    if (drawn > 1)
        std::fprintf(stderr, "\r\033[%dA\033[J", drawn - 1);
    else
        std::fputs("\r\033[J", stderr);
    std::fflush(stderr);
    drawn = 0;
}

QString DeskStatus::cut(const QString& line, int columns)
{
    if (columns <= 0)
        return line;
    int used = 0;
    for (qsizetype at = 0; at < line.size();) {
        char32_t character = line.at(at).unicode();
        qsizetype length = 1;
        if (QChar::isHighSurrogate(character) && at + 1 < line.size() &&
            line.at(at + 1).isLowSurrogate()) {
            character = QChar::surrogateToUcs4(line.at(at), line.at(at + 1));
            length = 2;
        }
        const QChar::Category category = QChar::category(character);
        const bool ownColumn =
            category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing;
        // With 3 columns, "abcd" is cut when `used` reaches 4 at the d, leaving "abc". Marks
        // following the c are kept, as they don't raise `used`.
        if (ownColumn && ++used > columns)
            return line.left(at);
        at += length;
    }
    return line;
}
