#pragma once

#include "exitcode.h"
#include "terminationsignals.h"

#include <QString>

#include <functional>

// The termination signals (SIGINT, SIGTERM, SIGHUP) that come while a command runs: the first
// one's number and how many came. Each one asks `stop` to end the job under way, but while the
// badge is being written the first one only ends the command once the writing has ended, so
// that no badge is left half-written by one Ctrl-C. It hears of them from the program's
// TerminationSignals, those that came before it was made first.
class CaughtSignals
{
public:
    CaughtSignals(TerminationSignals& termination, std::function<void()> stop);
    ~CaughtSignals();
    CaughtSignals(const CaughtSignals&) = delete;
    CaughtSignals& operator=(const CaughtSignals&) = delete;

    // Between these, the first signal lets a job of the caller's that writes go on. The session's
    // upload needs neither: it counts the stop requests itself.
    void beginWriting() { writing = true; }
    void endWriting() { writing = false; }

    // Whether a signal came; takes one that is still on its way too.
    bool any();
    int count() const { return received; }
    // The first one's name, "SIGINT".
    QString name() const;
    // Writing the badge at `path` ended after `recordsWritten` records (the header, then the
    // slots in order): says on standard error why and what the badge now holds, and gives the
    // exit code. A second signal ends it between records; a failing write may cut one.
    ExitCode writingStopped(const QString& path, int recordsWritten);
    // The exit code it gives: 128 plus its number. The program ends by the signal itself once
    // the command has let everything go, and exits with this code only where it cannot.
    ExitCode exitCode() const { return signalExit(first); }

private:
    QMetaObject::Connection heard;
    std::function<void()> stop;
    bool writing = false;
    int first = 0;
    int received = 0;
};
