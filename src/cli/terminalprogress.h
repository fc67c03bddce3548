#pragma once

#include <QString>

// A progress bar on standard error, drawn only when standard error is a terminal, so that
// scripts and logs see none of it.
class TerminalProgress
{
public:
    explicit TerminalProgress(const QString& what);
    // Ends the line if a bar was drawn and no message has ended it since.
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void show(int done, int total);

    // Whether bars are drawn: standard error is a terminal, and the run is not quiet.
    static bool drawn();
    // "[#########                     ]  30%"; empty for a total of 0.
    static QString bar(int done, int total);

private:
    QString what;
    bool terminal;
};
