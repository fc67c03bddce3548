#include "terminalprogress.h"

#include "commandline.h"

#include <unistd.h>

#include <cstdio>

namespace
{
constexpr int barWidth = 30;
}

TerminalProgress::TerminalProgress(const QString& what)
    : what(what), terminal(isatty(STDERR_FILENO) == 1 && !CommandLine::isQuiet())
{
}

TerminalProgress::~TerminalProgress()
{
    CommandLine::endLine();
}

void TerminalProgress::show(int done, int total)
{
    if (!terminal || total <= 0)
        return;
    const int filled = barWidth * done / total;
    std::fprintf(stderr, "\r%s [%s%s] %3d%%", qPrintable(what), QByteArray(filled, '#').constData(),
                 QByteArray(barWidth - filled, ' ').constData(), 100 * done / total);
    std::fflush(stderr);
    CommandLine::lineLeftOpen();
}
