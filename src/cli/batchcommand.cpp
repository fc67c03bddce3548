/*
 * Runs the batch command from its arguments to its exit code: it parses the options, reads the
 * template and the table, opens the log, settles the limits the rows are checked against, checks
 * the rows and hands those still to be written to a BatchRun. The helpers above the command each
 * settle one question and report a refusal on standard error themselves, so their callers just
 * return an exit code. The limits come from an option or, failing that, from the first badge
 * plugged in, which is why the badge objects and the signal handler are set up before the check.
 * The handler shares two pointers with the waiting loop and the run, each set only while its
 * target can be called.
 */
#include "batchcommand.h"

#include "badgedescriptor.h"
#include "badgelimits.h"
#include "badgeunits.h"
#include "batchlog.h"
#include "batchrows.h"
#include "batchrun.h"
#include "caughtsignals.h"
#include "clibadge.h"
#include "commandline.h"
#include "counted.h"
#include "glyphsource.h"
#include "hidrawbackend.h"
#include "inputfile.h"
#include "isocodepage.h"
#include "limitsjson.h"
#include "quotedpart.h"
#include "textencoding.h"
#include "thidcontroller.h"
#include "thiddevice.h"
#include "usablebadges.h"
#include "usualbadge.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QMap>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <iostream>
#include <optional>
#include <string>

#include <unistd.h>

namespace
{
// The descriptor of the first usable badge plugged in; false when a signal came first.
bool firstBadge(CliBadge& badge, UsableBadges& usable, bool dryRun, CaughtSignals& caught,
                QEventLoop*& waiting, BadgeDescriptor& descriptor)
{
    // Keeps the hint to one showing, since the loop below comes round again at each arrival and,
    // while a badge is in use, each second.
    bool told = false;
    while (!caught.any()) {
        // Badges are looked up before any waiting, so one that is already plugged in is taken at
        // once and no hint is shown. With several present, the front one sets the limits for the
        // whole list.
        if (const std::vector<THidDevice*> badges = usable.present(); !badges.empty()) {
            descriptor = BadgeDescriptor::fromSerialNumber(badges.front()->SerialNumber());
            return true;
        }
        if (!told)
            CommandLine::note(dryRun ? QStringLiteral("waiting for a badge to check the rows "
                                                      "against; give --codepage or --badge to "
                                                      "check without one")
                                     : QStringLiteral("plug in the first badge; its code page and "
                                                      "limits check the rows"));
        told = true;
        // A new loop each round: it is the context of both the arrival connection and the timer,
        // so when it goes out of scope they go with it, and a late timer cannot quit a later
        // round.
        QEventLoop loop;
        QObject::connect(&badge.controller(), &THidController::OnArrival, &loop, &QEventLoop::quit);
        // A badge in use by another program may be let go at any time, with no notice.
        if (usable.anyInUse())
            QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        // Lets the signal handler end the wait. The pointer must be cleared again before the loop
        // is destroyed at the end of this round, or a signal would call quit() on a dead object.
        // After a signal, the loop condition ends the search.
        waiting = &loop;
        loop.exec();
        waiting = nullptr;
    }
    return false;
}

// How PEOPLE.csv is saved, as the options give it; false, said on standard error, for a
// separator or an encoding that cannot be.
bool listFormat(const CommandLine& command, const BatchCommand::Options& own,
                CsvTable::Format& format)
{
    // Without the option the separator in the format is left as the caller made it, and the same
    // goes for the encoding below.
    if (command.parser.isSet(own.separator)) {
        const QString given = command.parser.value(own.separator);
        // Tab may be given as the word or as the character itself, because a real tab is awkward
        // to type in a shell. Anything longer than one character, such as ";;", is refused rather
        // than cut to its first.
        if (given == QLatin1String(",") || given == QLatin1String(";"))
            format.separator = given.at(0).toLatin1();
        else if (given == QLatin1String("tab") || given == QLatin1String("\t"))
            format.separator = '\t';
        else {
            CommandLine::fail(QStringLiteral("--separator must be \",\", \";\" or tab, not \"%1\"")
                                  .arg(quotedPart(given)));
            return false;
        }
    }
    if (command.parser.isSet(own.encoding)) {
        TextEncoding encoding;
        QString error;
        if (!TextEncoding::named(command.parser.value(own.encoding), encoding, error)) {
            CommandLine::fail(error);
            return false;
        }
        format.encoding = encoding;
    }
    return true;
}

// The limits the rows are checked against, as --codepage, --badge or the first badge give them;
// false, said on standard error, for options that cannot be.
bool checkedAgainst(const CommandLine& command, const BatchCommand::Options& own,
                    std::optional<BadgeDescriptor>& descriptor)
{
    // Zero stands for no code page given, which the tests below rely on: they look at the page,
    // not at whether the option was set.
    int page = 0;
    if (!command.codePage(own.codePage, page))
        return false;
    if (page > 0 && command.parser.isSet(own.badge)) {
        CommandLine::fail(QStringLiteral("give --codepage or --badge, not both"));
        return false;
    }
    if (page > 0)
        descriptor = usualBadge(page);
    // With neither option the descriptor stays empty and the result is still true; the caller
    // takes that as the sign to wait for a first badge.
    if (!command.parser.isSet(own.badge))
        return true;
    // Parsed into a local, so the caller's descriptor is set only once the units have proved
    // readable.
    BadgeDescriptor units;
    QString error;
    if (!BadgeUnits::parse(command.parser.value(own.badge), units, error)) {
        CommandLine::fail(error);
        return false;
    }
    descriptor = units;
    return true;
}

// "ISO-8859-2, 20 characters per text, 504 columns per graphic": what a dry run checked.
QString limitsWords(const BadgeDescriptor& descriptor)
{
    const BadgeLimits limits = BadgeLimits::of(descriptor);
    // The page number goes in as it stands in the descriptor, so index 2 reads ISO-8859-2.
    return QStringLiteral("ISO-8859-%1, %2 per text, %3 per graphic")
        .arg(descriptor.CodePageIndex)
        .arg(counted(limits.textLength, "character"), counted(limits.graphicColumns, "column"));
}

// "rows 4 and 9", "rows 4, 9 and 12".
QString rowsWords(const QList<int>& group)
{
    // Needs at least two rows: the last one is taken off to follow the "and", and takeLast() must
    // not be called on an empty list. For 4, 9 and 12, the join gives "4, 9" and the last is 12.
    QStringList numbers;
    for (const int row : group)
        numbers << QString::number(row);
    const QString last = numbers.takeLast();
    return QStringLiteral("rows %1 and %2").arg(numbers.join(QStringLiteral(", ")), last);
}

// Says each group of rows that are the same, on standard error and as a JSON line: an event may
// well have two people of one name, so each still gets a badge.
bool nameSameRows(const BatchRows& rows, BatchLog& log, QString& error)
{
    for (const QList<int>& group : rows.sameRows()) {
        // The rows of a group are the same, so the first one's name and fields speak for them all.
        const QString name = rows.nameOf(group.constFirst());
        CommandLine::note(
            QStringLiteral("%1 are the same%2; each gets a badge")
                .arg(rowsWords(group),
                     name.isEmpty() ? QString() : QStringLiteral(": ") + quotedPart(name)));
        QJsonArray numbers;
        for (const int row : group)
            numbers.append(row);
        // Told, not written: the line goes to standard output when --json asks for it and never
        // into the log file. False therefore means that standard output failed, not that same rows
        // were found.
        if (!log.tell({{QStringLiteral("rows"), numbers},
                       {QStringLiteral("fields"), rows.fieldsOf(group.constFirst())},
                       {QStringLiteral("result"), QStringLiteral("same rows")}},
                      error))
            return false;
    }
    return true;
}

// The one row --again names; false, said on standard error, when it names none or several.
bool againRow(const BatchRows& rows, const QString& given, int& row)
{
    // What is given may match several rows, as when two people share a name. If rows 4 and 9 both
    // match, no guess is made: the message lists both and asks for the number. The row is set only
    // when exactly one matches.
    const QList<int> named = rows.rowsNamed(given);
    if (named.size() == 1) {
        row = named.constFirst();
        return true;
    }
    CommandLine::fail(
        named.isEmpty()
            ? QStringLiteral("--again: no row of the list is \"%1\"").arg(quotedPart(given))
            : QStringLiteral("--again: \"%1\" names %2; give the row's number")
                  .arg(quotedPart(given), rowsWords(named)));
    return false;
}

// Asks the person at the terminal; false for anything but yes.
bool goOnWithout(int refused)
{
    std::fprintf(stderr, "glowtag-cli: go on without the %s? [y/N] ",
                 qPrintable(counted(refused, "refused row")));
    std::fflush(stderr);
    // Stays empty when standard input ends without a line, which counts as no. The match is exact,
    // so "Yes" or "y" followed by a space is a no as well.
    std::string answer;
    std::getline(std::cin, answer);
    return answer == "y" || answer == "Y" || answer == "yes";
}
} // namespace

// The options with a third text, such as "file" or "N", take a value of that name; the others are
// plain flags. The transliterate option is not listed because its initializer stands with its
// declaration. A new option must also be added to all(), or the parser will not know it.
BatchCommand::Options::Options()
    : log(QStringLiteral("log"),
          QStringLiteral("Append one JSON line per event to this file, and skip the rows it holds "
                         "as done: run again with the same log to resume."),
          QStringLiteral("file")),
      skipRefused(QStringLiteral("skip-refused"),
                  QStringLiteral("Go on without the rows the badge cannot take (asked on a "
                                 "terminal).")),
      overwrite(QStringLiteral("overwrite"),
                QStringLiteral("Write a badge even when it already holds a row done.")),
      json(QStringLiteral("json"),
           QStringLiteral("Write the log lines to standard output too, and the desk's events: "
                          "waiting, arrived, writing, taken away.")),
      dryRun(QStringLiteral("dry-run"),
             QStringLiteral("Check every row and write nothing; no badge is needed when the "
                            "options below give its limits, and --json writes a line per row "
                            "checked and a summary.")),
      codePage(QStringLiteral("codepage"),
               QStringLiteral("Check the rows against the usual badge of ISO-8859-N, 1 to 15, "
                              "instead of the first badge plugged in."),
               QStringLiteral("N")),
      badge(QStringLiteral("badge"),
            QStringLiteral("Check the rows against a badge of these eight descriptor units, as "
                           "its serial number carries them (0xAA55,2,8,8,4,24,2,512), instead "
                           "of the first badge plugged in."),
            QStringLiteral("units")),
      encoding(
          QStringLiteral("encoding"),
          QStringLiteral("The encoding PEOPLE.csv is saved in, as iconv names it (WINDOWS-1252, "
                         "ISO-8859-2, ...); otherwise UTF-8, or UTF-16 with a byte order "
                         "mark."),
          QStringLiteral("name")),
      separator(QStringLiteral("separator"),
                QStringLiteral("The separator of PEOPLE.csv: \",\", \";\" or tab; otherwise the "
                               "one its header line holds."),
                QStringLiteral("C")),
      again(QStringLiteral("again"),
            QStringLiteral("Program this one row once more, on the next badge, though the log has "
                           "it done (a lost badge): its number, or its name."),
            QStringLiteral("row"))
{
}

ExitCode BatchCommand::run(const QStringList& arguments, TerminationSignals& termination)
{
    CommandLine command(
        QStringLiteral("Programs one badge per row of PEOPLE.csv, for name badges: waits for a "
                       "badge, writes TEMPLATE with the row's {column} placeholders filled (every "
                       "message the template leaves out cleared), verifies it, says \"take the "
                       "badge away\" and waits for the next one; badges plugged at once are "
                       "written side by side, a row each. Every row is checked first; a badge "
                       "pulled mid-upload gives its row to the next; a badge that already holds a "
                       "row done is left as it is. SIGINT or SIGTERM finishes the badges being "
                       "written, then exits; a second one stops them between records."),
        QStringLiteral("TEMPLATE"),
        QStringLiteral("A message file whose \"text\" values may hold {column} ({{ and }} for a "
                       "brace)."));
    command.parser.addPositionalArgument(QStringLiteral("PEOPLE.csv"),
                                         QStringLiteral("The rows, with a header of column names "
                                                        "(RFC 4180; UTF-8 unless a byte order "
                                                        "mark or --encoding says otherwise)."));
    const Options own;
    command.parser.addOption(command.device);
    command.parser.addOptions(own.all());
    ExitCode code = ExitCode::Done;
    // When parsing ends the command, the exit code to return has been put into code.
    if (!command.parse(arguments, code))
        return code;
    const QStringList files = command.parser.positionalArguments();
    if (files.size() != 2) {
        CommandLine::fail(QStringLiteral("batch needs TEMPLATE and PEOPLE.csv; try glowtag-cli "
                                         "batch --help"));
        return ExitCode::BadInput;
    }
    // Empty unless --codepage or --badge gives the limits; with either, the rows can be checked
    // before any badge is there.
    std::optional<BadgeDescriptor> given;
    CsvTable::Format format;
    if (!checkedAgainst(command, own, given) || !listFormat(command, own, format))
        return ExitCode::BadInput;
    const bool dryRun = command.parser.isSet(own.dryRun);
    QByteArray templateJson;
    QByteArray csv;
    QString error;
    BatchRows rows;
    BatchLog log;
    // The order matters: the log is opened last, so a missing file or an unreadable table neither
    // creates nor locks it. Whichever step fails first leaves its reason in error. A dry run given
    // --log opens and locks it too, and so fails while another run holds it.
    if (!InputFile::read(files[0], templateJson, error) || !InputFile::read(files[1], csv, error) ||
        !rows.read(templateJson, files[0], csv, files[1], format, error) ||
        !log.open(command.parser.value(own.log), command.parser.isSet(own.json), error)) {
        CommandLine::fail(error);
        return ExitCode::BadInput;
    }
    // Only that row is checked and written.
    int again = 0;
    // Rows are counted from 1, so 0 means that --again was not given. The table must have been
    // read by now, as the value may be a name to look up in it.
    if (command.parser.isSet(own.again) && !againRow(rows, command.parser.value(own.again), again))
        return ExitCode::BadInput;
    for (const QString& cut : log.cutLineNotices())
        CommandLine::note(cut);
    // Has to come before the check below, which asks the rows for their content and for the
    // changes made to it.
    if (command.parser.isSet(own.transliterate))
        rows.transliterate();
    for (const QString& notice : rows.notices())
        CommandLine::note(notice);
    if (!nameSameRows(rows, log, error)) {
        CommandLine::fail(error);
        return ExitCode::WriteFailed;
    }

    HidrawBackend backend;
    CliBadge badge(backend);
    BatchRun* running = nullptr;
    QEventLoop* waiting = nullptr;
    // The handler holds references to the badge and both pointers, so it is declared after them
    // and destroyed before them. It passes the signal to whatever is active at that moment: the
    // run if one is under way, the wait for a first badge if that is open.
    CaughtSignals caught(termination, [&badge, &running, &waiting] {
        badge.requestStop();
        if (running)
            running->interrupt();
        if (waiting)
            waiting->quit();
    });
    UsableBadges usable(backend, badge.controller(), command.wantedDevice());
    // The default descriptor is just a place to fill: without given limits, firstBadge() either
    // sets it or the command ends with the exit code of the signal.
    BadgeDescriptor descriptor = given.value_or(BadgeDescriptor{});
    if (!given && !firstBadge(badge, usable, dryRun, caught, waiting, descriptor))
        return caught.exitCode();

    // Every row before the first badge is written.
    GlyphSource fonts;
    std::deque<int> queue;
    int refused = 0;
    int transliterated = 0;
    int attendees = 0;
    for (int row = 1; row <= rows.count(); ++row) {
        // Empty rows are neither checked nor counted, and with --again every row but the named one
        // is passed over in the same way.
        if (rows.isEmpty(row) || (again != 0 && row != again))
            continue;
        ++attendees;
        BadgeContent content;
        QStringList changes;
        const bool taken =
            rows.content(row, descriptor, fonts, BadgeContent{}, content, error, &changes);
        QJsonObject event{{QStringLiteral("row"), row},
                          {QStringLiteral("fields"), rows.fieldsOf(row)}};
        if (taken) {
            if (!changes.isEmpty()) {
                ++transliterated;
                CommandLine::note(QStringLiteral("%1: %2").arg(rows.title(row),
                                                               changes.join(QStringLiteral("; "))));
                event.insert(QStringLiteral("transliterated"), QJsonArray::fromStringList(changes));
            }
            // Rows done in an earlier run are checked and counted again, but not queued. Of 10
            // rows with 3 done and 1 other refused, 6 are queued while attendees is 10. With
            // --again the log is not asked, since the point is to write a row it may hold as done.
            if (again != 0 || !log.doneBefore().contains(row))
                queue.push_back(row);
        } else {
            ++refused;
            CommandLine::fail(QStringLiteral("%1: %2").arg(rows.title(row), error));
            event.insert(QStringLiteral("detail"), error);
        }
        // A dry run tells its check, line by line; a run keeps its refused rows in the log.
        QString logError;
        event.insert(QStringLiteral("result"),
                     taken ? QStringLiteral("can be written") : QStringLiteral("refused"));
        // In a dry run each row is told to standard output and the log file stays untouched. In a
        // real run only a refused row is written here; a row that can be written gets no line at
        // this point. A "refused" line does not mark the row as done, so a resumed run checks it
        // again.
        if (dryRun ? !log.tell(event, logError) : !taken && !log.write(event, logError)) {
            CommandLine::fail(logError);
            return ExitCode::WriteFailed;
        }
    }
    const QString skipped = rows.skipped();
    if (dryRun) {
        // With 12 rows checked and 2 refused this begins "10 of 12". The last two texts go in
        // through one arg() call, so a percent sign and digit within the first cannot be taken for
        // the place of the second.
        const QString summary =
            QStringLiteral("%1 of %2 can be written, %3 refused%4; checked against %5")
                .arg(attendees - refused)
                .arg(counted(attendees, "row"))
                .arg(refused)
                .arg(BatchRows::transliteratedWords(transliterated) +
                         (skipped.isEmpty() ? QString() : QStringLiteral("; ") + skipped),
                     limitsWords(descriptor));
        CommandLine::note(QStringLiteral("batch: ") + summary);
        const QJsonObject checked{{QStringLiteral("result"), QStringLiteral("checked")},
                                  {QStringLiteral("rows"), attendees},
                                  {QStringLiteral("canBeWritten"), attendees - refused},
                                  {QStringLiteral("refused"), refused},
                                  {QStringLiteral("transliterated"), transliterated},
                                  {QStringLiteral("limits"), LimitsJson::of(descriptor)},
                                  {QStringLiteral("detail"), summary}};
        if (!log.tell(checked, error)) {
            CommandLine::fail(error);
            return ExitCode::WriteFailed;
        }
        // One refused row is enough for a failing exit code, so a script can use a dry run as a
        // test of the list.
        return refused == 0 ? ExitCode::Done : ExitCode::BadInput;
    }
    // The named row is the whole job here, so --skip-refused is not considered and no question is
    // asked: without that row nothing is left to write.
    if (again != 0 && refused > 0) {
        CommandLine::fail(
            QStringLiteral("nothing was written: the badge cannot take %1").arg(rows.title(again)));
        return ExitCode::BadInput;
    }
    // A badge whose code page converts nothing refuses every row; that is no run to go on with.
    if (refused > 0 && refused == rows.count()) {
        CommandLine::fail(QStringLiteral("nothing was written: the badge takes none of the rows"));
        return ExitCode::BadInput;
    }
    if (refused > 0 && !command.parser.isSet(own.skipRefused)) {
        // The question goes to standard error and the answer comes from standard input, so both
        // must be terminals. With either redirected, as in a script, nobody is asked and the
        // refused rows end the command unless --skip-refused is given.
        const bool terminal = isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1;
        if (!terminal || !goOnWithout(refused)) {
            CommandLine::fail(QStringLiteral("nothing was written; mend the rows, or give "
                                             "--skip-refused to go on without them"));
            return ExitCode::BadInput;
        }
    }
    // Left out with --again, where the queue is not what remains of an earlier run. An empty queue
    // does not end the command here; the run below is still started with it.
    if (again == 0 && !log.doneBefore().isEmpty())
        CommandLine::note(queue.empty() ? QStringLiteral("every row is done already (see the log)")
                                        : QStringLiteral("resuming: %1 done before; next is %2")
                                              .arg(counted(log.doneBefore().size(), "row"),
                                                   rows.title(queue.front())));

    BatchRun run(rows, log, backend, badge.controller(), usable, fonts, caught,
                 {command.parser.isSet(own.overwrite), refused, skipped, again != 0});
    // Set only for the length of the run, so that a signal reaches interrupt() while there is
    // something to interrupt; cleared before the run object goes away on return.
    running = &run;
    // The row done before is to be written again, so a badge holding it is not left as it is.
    QSet<int> doneBefore = log.doneBefore();
    // Works on a copy, so the log's own set keeps the row. Without --again this removes 0, which
    // is no row of the list.
    doneBefore.remove(again);
    code = run.run(queue, doneBefore);
    running = nullptr;
    return code;
}
