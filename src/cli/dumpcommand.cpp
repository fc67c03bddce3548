/*
 * Takes one badge, reads it whole and writes a single result, either memory bytes or JSON. The
 * options are checked before the badge is opened, and the result is built in memory before
 * anything is written. Each stage that fails returns its own exit code at once, so a failed read
 * leaves an existing target file as it was.
 */
#include "dumpcommand.h"

#include "badgereader.h"
#include "clibadge.h"
#include "commandline.h"
#include "hidrawbackend.h"
#include "messagefile.h"
#include "terminalprogress.h"
#include "terminationsignals.h"

DumpCommand::Options::Options()
    : output({QStringLiteral("o"), QStringLiteral("output")},
             QStringLiteral("Write the JSON to this file."), QStringLiteral("file")),
      raw(QStringLiteral("raw"),
          QStringLiteral("Write the exact memory bytes to this file instead of the JSON; not "
                         "with -o."),
          QStringLiteral("file"))
{
}

ExitCode DumpCommand::run(const QStringList& arguments, TerminationSignals& termination)
{
    // Nothing here needs finishing: a signal ends it at once, as it would any program.
    termination.passOn();
    CommandLine command(QStringLiteral(
        "Reads the whole badge back and writes it as JSON: brightness, header flags and the six "
        "messages (speed, mode, and text or 7 rows of '#' and '.')."));
    const Options own;
    command.parser.addOption(command.device);
    command.parser.addOptions(own.all());
    ExitCode code = ExitCode::Done;
    // The parser decides the exit code through `code`; Done stands if it stops the command without
    // setting another.
    if (!command.parse(arguments, code))
        return code;
    // One result, one place: taking one of the two silently would leave the other file stale.
    if (command.parser.isSet(own.output) && command.parser.isSet(own.raw)) {
        CommandLine::fail(QStringLiteral("dump writes JSON (-o) or memory bytes (--raw), not "
                                         "both; run it twice for both"));
        return ExitCode::BadInput;
    }

    // Declared before the badge that is built on it, so that the badge is destroyed first.
    HidrawBackend backend;
    CliBadge badge(backend);
    code = badge.open(command.wantedDevice());
    if (code != ExitCode::Done)
        return code;
    TerminalProgress progress(QStringLiteral("reading"));
    // Holds `progress` by reference, which is fine as both last until run() returns.
    const auto show = [&progress](int done, int total) { progress.show(done, total); };

    QByteArray result;
    if (command.parser.isSet(own.raw)) {
        if (!badge.readImage(result, show)) {
            CommandLine::fail(badge.path() + QStringLiteral(": reading the badge failed"));
            return ExitCode::BadgeFailed;
        }
    } else {
        const bool read = badge.readBack(BadgeContent{}, BadgeReader::AllSlots, show);
        // A false from readBack() has two meanings, and `signatureMissing` tells them apart: set,
        // the badge is blank and the dump goes on; not set, the read failed. The raw branch makes
        // no such distinction and takes every false as a failure.
        if (!read && !badge.outcome().signatureMissing) {
            CommandLine::fail(badge.path() + QStringLiteral(": reading the badge failed"));
            return ExitCode::BadgeFailed;
        }
        // A badge never programmed is no failure: the file says what the window shows of it.
        if (!read)
            CommandLine::note(badge.path() + QStringLiteral(": blank badge (its memory holds no "
                                                            "messages); writing empty messages"));
        QStringList leftOut;
        // After a blank badge the outcome's content is not used; a default BadgeContent is written
        // in its place.
        result = MessageFile::write(read ? badge.outcome().content : BadgeContent{},
                                    badge.descriptor(), &leftOut);
        // What was left out is only warned of: the JSON is still written and the exit code stays
        // Done if that succeeds.
        for (const QString& text : leftOut)
            CommandLine::note(badge.path() + QStringLiteral(": warning: ") + text);
    }
    // At most one of the two options is set here, as both together were refused above.
    const QString target = command.parser.isSet(own.raw) ? command.parser.value(own.raw)
                                                         : command.parser.value(own.output);
    return CommandLine::writeResult(target, result) ? ExitCode::Done : ExitCode::WriteFailed;
}
