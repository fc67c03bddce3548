#pragma once

#include "exitcode.h"

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

class TerminationSignals;

// `glowtag-cli list`: every device with the badge's USB identifiers, and whether it can be used.
class ListCommand
{
public:
    // Its own options, beyond those every command takes, in the order its --help lists them.
    struct Options {
        Options();
        QList<QCommandLineOption> all() const { return {json}; }

        QCommandLineOption json;
    };

    static ExitCode run(const QStringList& arguments, TerminationSignals& termination);
};
