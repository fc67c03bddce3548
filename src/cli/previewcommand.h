#pragma once

#include "exitcode.h"

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

class TerminationSignals;

// `glowtag-cli preview FILE -o preview.gif`: what the badge will show of a message file, as an
// animated GIF, with no badge needed.
class PreviewCommand
{
public:
    // Its own options, beyond those every command takes, in the order its --help lists them.
    struct Options {
        Options();
        QList<QCommandLineOption> all() const { return {output, width, codePage}; }

        QCommandLineOption output;
        QCommandLineOption width;
        QCommandLineOption codePage;
    };

    static ExitCode run(const QStringList& arguments, TerminationSignals& termination);
};
