#include "deskstatus.h"

#include "terminalprogress.h"

#include <cstdio>

DeskStatus::DeskStatus() : terminal(TerminalProgress::drawn()) {}

DeskStatus::~DeskStatus()
{
    erase();
}

void DeskStatus::draw(const QStringList& lines)
{
    if (!terminal)
        return;
    erase();
    if (lines.isEmpty())
        return;
    std::fputs(qPrintable(lines.join(QLatin1Char('\n'))), stderr);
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
