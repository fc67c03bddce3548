#pragma once

#include "exitcode.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TerminationSignals;

// glowtag-cli's commands, listed once: the usage, the dispatch and the shell completion all read
// this table.
class CommandRegistry
{
public:
    struct Command {
        QString name;
        // Its line in the usage.
        QString summary;
        // Its own options, beyond those every command takes: what the completion offers.
        QList<QCommandLineOption> (*options)() = nullptr;
        // Whether its arguments are files, so that the completion offers file names.
        bool takesFiles = false;
        // Runs it; `arguments` starts with the command's name. `termination` holds the signals
        // that came since the program started: a command with something to finish listens to it
        // (CaughtSignals), one with nothing to finish passes them on, so that they end it at once.
        ExitCode (*run)(const QStringList& arguments, TerminationSignals& termination) = nullptr;
    };

    // In the order the usage lists them.
    static std::vector<Command> commands();
    // The command called `name`; nullptr for none.
    static const Command* find(const std::vector<Command>& commands, const QString& name);
    // What `glowtag-cli --help` says before the exit codes.
    static QString usage();
};
