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
                              QStringLiteral("The badge's device node, e.g. /dev/hidraw3 or "
                                             "hidraw3; otherwise the first badge found."),
                              QStringLiteral("path")};

    QCommandLineOption version{QStringLiteral("version"),
                               QStringLiteral("Displays version information.")};
    QCommandLineOption quiet{{QStringLiteral("q"), QStringLiteral("quiet")},
                             QStringLiteral("Write errors only: no progress, notices or "
                                            "warnings.")};

    // Parses; false when the caller should exit with `code` (help or version shown, or bad
    // usage).
    [[nodiscard]] bool parse(const QStringList& arguments, ExitCode& code);
    // The node --device names, a bare name ("hidraw3") taken as one in /dev; empty for none.
    QString wantedDevice() const;
    // The ISO-8859 part `option` gives, 0 when it is not given; false, said on standard error,
    // when it is not 1 to 15.
    [[nodiscard]] bool codePage(const QCommandLineOption& option, int& page) const;

    // One line on standard error, on a line of its own, written whole: control characters
    // (a NUL among them) are shown escaped.
    static void fail(const QString& message);
    // A notice or a warning that stops nothing, written as fail writes it unless --quiet.
    static void note(const QString& message);
    // Whether --quiet was given: progress is not shown either.
    static bool isQuiet();
    // A progress bar has left the cursor in the middle of a line: the next message, or endLine,
    // ends that line first.
    static void lineLeftOpen();
    // Ends a line left open; nothing otherwise.
    static void endLine();
    // "glowtag-cli <version>" on standard output; false when that could not be written.
    [[nodiscard]] static bool printVersion();
    // The one way a result reaches `path`, or standard output for "" or "-" (OutputFile::write):
    // false, said on standard error in one line, when any of it could not be written (a full
    // disk, a closed pipe), for the command to exit 5.
    [[nodiscard]] static bool writeResult(const QString& path, const QByteArray& bytes);
    // Flushes and closes standard output as the tool ends; false, said as writeResult says it,
    // when anything written there was lost.
    [[nodiscard]] static bool closeStandardOutput();
};
