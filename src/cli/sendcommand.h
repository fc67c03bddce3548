#pragma once

#include "exitcode.h"
#include "optionmessages.h"
#include "transliterateoption.h"

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

class TerminationSignals;

// `glowtag-cli send`: programs the badge from a JSON file, or from a memory image, and can read
// back what it wrote to compare it.
class SendCommand
{
public:
    // Its own options, beyond those every command takes, in the order its --help lists them.
    struct Options {
        Options();
        QList<QCommandLineOption> all() const
        {
            return {verify, raw, messages.text, messages.speed, messages.mode, transliterate};
        }

        QCommandLineOption verify;
        QCommandLineOption raw;
        QCommandLineOption transliterate = transliterateOption();
        // --text, --speed and --mode.
        OptionMessages messages;
    };

    static ExitCode run(const QStringList& arguments, TerminationSignals& termination);
};
