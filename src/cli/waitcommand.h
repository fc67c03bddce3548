#pragma once

#include "exitcode.h"

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

class TerminationSignals;

// `glowtag-cli wait`: blocks until a badge is plugged in, or with --gone until none is, hearing
// of devices from udev as the window does.
class WaitCommand
{
public:
    // Its own options, beyond those every command takes, in the order its --help lists them.
    struct Options {
        Options();
        QList<QCommandLineOption> all() const { return {gone, timeout}; }

        QCommandLineOption gone;
        QCommandLineOption timeout;
    };

    static ExitCode run(const QStringList& arguments, TerminationSignals& termination);
};
