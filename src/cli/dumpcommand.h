#pragma once

#include "exitcode.h"

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

class TerminationSignals;

// `glowtag-cli dump`: reads the whole badge back and writes it as JSON, or as the exact bytes.
class DumpCommand
{
public:
    // Its own options, beyond those every command takes, in the order its --help lists them.
    struct Options {
        Options();
        QList<QCommandLineOption> all() const { return {output, raw}; }

        QCommandLineOption output;
        QCommandLineOption raw;
    };

    static ExitCode run(const QStringList& arguments, TerminationSignals& termination);
};
