#include "batchcommand.h"

#include "badgedescriptor.h"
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
#include "thidcontroller.h"
#include "thiddevice.h"
#include "usablebadges.h"
#include "usualbadge.h"

#include <QEventLoop>
#include <QMap>

#include <cstdio>
#include <deque>
#include <iostream>
#include <string>

#include <unistd.h>

namespace
{
// The descriptor of the first usable badge plugged in; false when a signal came first.
bool firstBadge(CliBadge& badge, UsableBadges& usable, CaughtSignals& caught, QEventLoop*& waiting,
                BadgeDescriptor& descriptor)
{
    bool told = false;
    while (!caught.any()) {
        if (const std::vector<THidDevice*> badges = usable.present(); !badges.empty()) {
            descriptor = BadgeDescriptor::fromSerialNumber(badges.front()->SerialNumber());
            return true;
        }
        if (!told)
            CommandLine::note(QStringLiteral("plug in the first badge; its code page and limits "
                                             "check the rows"));
        told = true;
        QEventLoop loop;
        QObject::connect(&badge.controller(), &THidController::OnArrival, &loop, &QEventLoop::quit);
        waiting = &loop;
        loop.exec();
        waiting = nullptr;
    }
    return false;
}

// Asks the person at the terminal; false for anything but yes.
bool goOnWithout(int refused)
{
    std::fprintf(stderr, "glowtag-cli: go on without the %s? [y/N] ",
                 qPrintable(counted(refused, "refused row")));
    std::fflush(stderr);
    std::string answer;
    std::getline(std::cin, answer);
    return answer == "y" || answer == "Y" || answer == "yes";
}
} // namespace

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
      json(QStringLiteral("json"), QStringLiteral("Write the log lines to standard output too.")),
      dryRun(QStringLiteral("dry-run"),
             QStringLiteral("Check every row, write nothing (with --codepage, no badge is "
                            "needed).")),
      codePage(QStringLiteral("codepage"),
               QStringLiteral("Check the rows against the usual badge of ISO-8859-N, 1 to 15, "
                              "instead of the first badge plugged in."),
               QStringLiteral("N"))
{
}

ExitCode BatchCommand::run(const QStringList& arguments)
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
                                                        "(RFC 4180, UTF-8)."));
    const Options own;
    command.parser.addOption(command.device);
    command.parser.addOptions(own.all());
    ExitCode code = ExitCode::Done;
    if (!command.parse(arguments, code))
        return code;
    const QStringList files = command.parser.positionalArguments();
    if (files.size() != 2) {
        CommandLine::fail(QStringLiteral("batch needs TEMPLATE and PEOPLE.csv; try glowtag-cli "
                                         "batch --help"));
        return ExitCode::BadInput;
    }
    int page = 0;
    if (!command.codePage(own.codePage, page))
        return ExitCode::BadInput;
    QByteArray templateJson;
    QByteArray csv;
    QString error;
    BatchRows rows;
    BatchLog log;
    if (!InputFile::read(files[0], templateJson, error) || !InputFile::read(files[1], csv, error) ||
        !rows.read(templateJson, files[0], csv, files[1], error) ||
        !log.open(command.parser.value(own.log), command.parser.isSet(own.json), error)) {
        CommandLine::fail(error);
        return ExitCode::BadInput;
    }

    HidrawBackend backend;
    CliBadge badge(backend);
    BatchRun* running = nullptr;
    QEventLoop* waiting = nullptr;
    CaughtSignals caught([&badge, &running, &waiting] {
        badge.requestStop();
        if (running)
            running->interrupt();
        if (waiting)
            waiting->quit();
    });
    UsableBadges usable(backend, badge.controller(), command.wantedDevice());
    BadgeDescriptor descriptor = usualBadge(page);
    if (page == 0 && !firstBadge(badge, usable, caught, waiting, descriptor))
        return caught.exitCode();

    // Every row before the first badge is written.
    GlyphSource fonts;
    std::deque<int> queue;
    int refused = 0;
    for (int row = 1; row <= rows.count(); ++row) {
        BadgeContent content;
        if (rows.content(row, descriptor, fonts, BadgeContent{}, content, error)) {
            if (!log.doneBefore().contains(row))
                queue.push_back(row);
            continue;
        }
        ++refused;
        CommandLine::fail(QStringLiteral("%1: %2").arg(rows.title(row), error));
        if (!command.parser.isSet(own.dryRun)) {
            QString logError;
            QJsonObject event{{QStringLiteral("row"), row},
                              {QStringLiteral("fields"), rows.fieldsOf(row)},
                              {QStringLiteral("result"), QStringLiteral("refused")},
                              {QStringLiteral("detail"), error}};
            if (!log.write(event, logError)) {
                CommandLine::fail(logError);
                return ExitCode::WriteFailed;
            }
        }
    }
    if (command.parser.isSet(own.dryRun)) {
        CommandLine::note(QStringLiteral("batch: %1 of %2 can be written, %3 refused")
                              .arg(rows.count() - refused)
                              .arg(counted(rows.count(), "row"))
                              .arg(refused));
        return refused == 0 ? ExitCode::Done : ExitCode::BadInput;
    }
    // A badge whose code page converts nothing refuses every row; that is no run to go on with.
    if (refused > 0 && refused == rows.count()) {
        CommandLine::fail(QStringLiteral("nothing was written: the badge takes none of the rows"));
        return ExitCode::BadInput;
    }
    if (refused > 0 && !command.parser.isSet(own.skipRefused)) {
        const bool terminal = isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1;
        if (!terminal || !goOnWithout(refused)) {
            CommandLine::fail(QStringLiteral("nothing was written; mend the rows, or give "
                                             "--skip-refused to go on without them"));
            return ExitCode::BadInput;
        }
    }
    if (!log.doneBefore().isEmpty())
        CommandLine::note(queue.empty() ? QStringLiteral("every row is done already (see the log)")
                                        : QStringLiteral("resuming: %1 done before; next is %2")
                                              .arg(counted(log.doneBefore().size(), "row"),
                                                   rows.title(queue.front())));

    BatchRun run(rows, log, backend, badge.controller(), usable, fonts, caught,
                 {command.parser.isSet(own.overwrite), refused});
    running = &run;
    code = run.run(queue, log.doneBefore());
    running = nullptr;
    return code;
}
