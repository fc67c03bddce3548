#pragma once

#include "exitcode.h"
#include "transliterateoption.h"

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

class TerminationSignals;

// `glowtag-cli batch TEMPLATE PEOPLE.csv`: one row of the table per new badge, for name badges
// at an event; every row is checked before the first badge is written, and a log lets a run
// that was cut off go on where it stopped.
class BatchCommand
{
public:
    // Its own options, beyond those every command takes, in the order its --help lists them.
    struct Options {
        Options();
        QList<QCommandLineOption> all() const
        {
            return {log,   skipRefused,   overwrite, json,      dryRun, codePage,
                    badge, transliterate, encoding,  separator, again};
        }

        QCommandLineOption log;
        QCommandLineOption skipRefused;
        QCommandLineOption overwrite;
        QCommandLineOption json;
        QCommandLineOption dryRun;
        QCommandLineOption codePage;
        QCommandLineOption badge;
        QCommandLineOption transliterate = transliterateOption();
        QCommandLineOption encoding;
        QCommandLineOption separator;
        QCommandLineOption again;
    };

    static ExitCode run(const QStringList& arguments, TerminationSignals& termination);
};
