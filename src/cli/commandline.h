#pragma once

#include "exitcode.h"

#include <QCommandLineParser>
#include <QStringList>

// What every subcommand shares: its parser with --help and --device, usage errors in one line,
// and the way a message reaches standard error.
class CommandLine
{
public:
    // `arguments` starts with the subcommand's name.
    CommandLine(const QString& description, const QString& positional = {},
                const QString& positionalHelp = {});

    QCommandLineParser parser;
    QCommandLineOption device{QStringLiteral("device"),
                              QStringLiteral("The badge's device node, e.g. /dev/hidraw3; "
                                             "otherwise the first badge found."),
                              QStringLiteral("path")};

    // Parses; false when the caller should exit with `code` (help shown, or bad usage).
    bool parse(const QStringList& arguments, ExitCode& code);

    // One line on standard error.
    static void fail(const QString& message);
};
