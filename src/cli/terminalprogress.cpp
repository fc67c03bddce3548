/*
 * Draws a bar on one line of standard error, rewritten by a carriage return at each step and
 * closed by the destructor or by the next message.
 */
#include "terminalprogress.h"

#include "commandline.h"

#include <unistd.h>

#include <cstdio>

namespace
{
constexpr int barWidth = 30;
}

TerminalProgress::TerminalProgress(const QString& what) : what(what), terminal(drawn()) {}

bool TerminalProgress::drawn()
{
    return isatty(STDERR_FILENO) == 1 && !CommandLine::isQuiet();
}

QString TerminalProgress::bar(int done, int total)
{
    if (total <= 0)
        return {};
    // Integer division rounds down: 1 of 7 gives 4 marks and 14%, and the bar is full only at done
    // == total.
    const int filled = barWidth * done / total;
    return QStringLiteral("[%1%2] %3%")
        .arg(QString(filled, QLatin1Char('#')), QString(barWidth - filled, QLatin1Char(' ')))
        .arg(100 * done / total, 3);
}

TerminalProgress::~TerminalProgress()
{
    CommandLine::endLine();
}

void TerminalProgress::show(int done, int total)
{
    if (!terminal || total <= 0)
        return;
    std::fprintf(stderr, "\r%s %s", qPrintable(what), qPrintable(bar(done, total)));
    std::fflush(stderr);
    CommandLine::lineLeftOpen();
}
