/*
 * Parses a subcommand's arguments and carries its messages to standard error and its results to
 * their file or standard output. parse() deals with usage errors, help and version itself and
 * tells the command to go on only when none of them applied. Messages meet in fail(), which first
 * ends a line that a progress bar left open. The open line and --quiet are kept per process, so
 * that the static methods work without a CommandLine at hand.
 */
#include "commandline.h"

#include "isocodepage.h"
#include "outputfile.h"
#include "quotedpart.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{
// Standard error is one per process, and so is the line a progress bar leaves open on it.
bool lineOpen = false;
// --quiet holds for the whole run.
bool quietRun = false;

// Control characters would end the line, move the cursor or cut the message: they are shown as
// JSON writes them.
QString escaped(const QString& message)
{
    constexpr char16_t firstPrintable = 0x20;
    constexpr char16_t deleteCharacter = 0x7F;
    constexpr char16_t lastC1Control = 0x9F;
    QString shown;
    shown.reserve(message.size());
    for (const QChar character : message) {
        const char16_t unit = character.unicode();
        if (unit < firstPrintable || (unit >= deleteCharacter && unit <= lastC1Control))
            shown += QStringLiteral("\\u%1").arg(static_cast<int>(unit), 4, 16, QLatin1Char('0'));
        else
            shown += character;
    }
    return shown;
}

// `error` says where and why.
void resultLost(const QString& error)
{
    CommandLine::fail(QStringLiteral("the result could not be written to ") + error);
}
} // namespace

CommandLine::CommandLine(const QString& description, const QString& positional,
                         const QString& positionalHelp)
{
    // `device` is not added to the parser here: a command that works on a badge has to add it
    // before parse(), or --device is an unknown option.
    parser.setApplicationDescription(description + QStringLiteral("\n\n") +
                                     QString::fromLatin1(ExitCodeHelp));
    parser.addHelpOption();
    parser.addOption(version);
    parser.addOption(quiet);
    if (!positional.isEmpty())
        parser.addPositionalArgument(positional, positionalHelp);
}

QString CommandLine::wantedDevice() const
{
    const QString given = parser.value(device);
    // A slash marks a path, which is kept as given, so "hidraw3" becomes "/dev/hidraw3" while
    // "./hidraw3" stays.
    if (given.isEmpty() || given.contains(QLatin1Char('/')))
        return given;
    return QStringLiteral("/dev/") + given;
}

bool CommandLine::codePage(const QCommandLineOption& option, int& page) const
{
    page = 0;
    if (!parser.isSet(option))
        return true;
    bool numeric = false;
    // toInt() gives 0 for text that is no number. When false is returned, `page` holds that 0 or
    // the number out of range, so the caller must not use it.
    page = parser.value(option).toInt(&numeric);
    if (numeric && page >= IsoCodePage::FirstPart && page <= IsoCodePage::LastPart)
        return true;
    fail(QStringLiteral("--%1 must be %2 to %3, not \"%4\"")
             .arg(option.names().constFirst())
             .arg(IsoCodePage::FirstPart)
             .arg(IsoCodePage::LastPart)
             .arg(quotedPart(parser.value(option))));
    return false;
}

bool CommandLine::parse(const QStringList& arguments, ExitCode& code)
{
    if (!parser.parse(arguments)) {
        QString error = parser.errorText();
        // The full stop of Qt's sentence is dropped because the hint follows after a semicolon.
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        // The first argument names the command ("glowtag-cli send").
        fail(QStringLiteral("%1; try %2 --help").arg(error, arguments.value(0)));
        code = ExitCode::BadInput;
        return false;
    }
    // --help-all is offered with --help and, like it, only shows the help.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        // Qt names the program's file; the usage line names the command instead.
        QString help = parser.helpText();
        help.replace(QCoreApplication::arguments().constFirst(), arguments.constFirst());
        code = writeResult({}, help.toLocal8Bit()) ? ExitCode::Done : ExitCode::WriteFailed;
        return false;
    }
    // Set only once the arguments have been understood; from here on note() keeps silent, while
    // fail() still writes.
    quietRun = parser.isSet(quiet);
    if (parser.isSet(version)) {
        code = printVersion() ? ExitCode::Done : ExitCode::WriteFailed;
        return false;
    }
    return true;
}

void CommandLine::fail(const QString& message)
{
    endLine();
    const QByteArray line = QStringLiteral("glowtag-cli: %1\n").arg(escaped(message)).toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void CommandLine::note(const QString& message)
{
    if (!quietRun)
        fail(message);
}

bool CommandLine::isQuiet()
{
    return quietRun;
}

void CommandLine::lineLeftOpen()
{
    lineOpen = true;
}

void CommandLine::endLine()
{
    if (!lineOpen)
        return;
    std::fputc('\n', stderr);
    // Cleared so that the next message does not put an empty line before itself.
    lineOpen = false;
}

bool CommandLine::printVersion()
{
    return writeResult({}, QByteArray("glowtag-cli " GLOWTAG_VERSION "\n"));
}

bool CommandLine::writeResult(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (OutputFile::write(path, bytes, error))
        return true;
    resultLost(error);
    return false;
}

bool CommandLine::closeStandardOutput()
{
    QString error;
    // Output may still sit in a buffer after a write that seemed to succeed, so a full disk can
    // show only at this flush.
    if (OutputFile::closeStandardOutput(error))
        return true;
    resultLost(error);
    return false;
}
