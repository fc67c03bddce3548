#include "batchrun.h"

#include "badgechoice.h"
#include "badgereader.h"
#include "batchlog.h"
#include "batchrows.h"
#include "caughtsignals.h"
#include "clibadge.h"
#include "commandline.h"
#include "terminalprogress.h"
#include "thidcontroller.h"
#include "thiddevice.h"
#include "uploadreport.h"
#include "usablebadges.h"

#include <QEventLoop>
#include <QJsonObject>

#include <algorithm>

BatchRun::BatchRun(const BatchRows& rows, BatchLog& log, CliBadge& badge, UsableBadges& usable,
                   GlyphSource& fonts, CaughtSignals& caught, const Options& options)
    : rows(rows), events(log), badge(badge), usable(usable), fonts(fonts), caught(caught),
      options(options)
{
    QObject::connect(&badge.controller(), &THidController::OnDeviceUnplug,
                     [this](THidDevice* device) {
                         waitingToGo.remove(device->path());
                         if (waiting)
                             waiting->quit();
                     });
    QObject::connect(&badge.controller(), &THidController::OnArrival, [this](THidDevice*) {
        if (waiting)
            waiting->quit();
    });
}

void BatchRun::interrupt()
{
    if (waiting)
        waiting->quit();
}

ExitCode BatchRun::run(std::deque<int> rowsToDo, const QSet<int>& doneBefore)
{
    queue = std::move(rowsToDo);
    done = doneBefore;
    const int total = static_cast<int>(queue.size());
    while (!queue.empty() && !caught.any() && !logFailed) {
        const QString path = nextBadge();
        if (path.isEmpty()) {
            waitForABadge();
            continue;
        }
        if (program(path) == Result::Stopped)
            break;
    }
    const int left = static_cast<int>(queue.size());
    CommandLine::note(QStringLiteral("batch: %1 of %2 rows done in this run, %3 left")
                          .arg(total - left)
                          .arg(total)
                          .arg(left));
    if (logFailed)
        return ExitCode::WriteFailed;
    if (caught.any())
        return caught.exitCode();
    return ExitCode::Done;
}

QString BatchRun::nextBadge()
{
    BadgeChoice::present(badge.controller());
    for (THidDevice* device : usable.present()) {
        if (!waitingToGo.contains(device->path()))
            return device->path();
    }
    return {};
}

void BatchRun::waitForABadge()
{
    CommandLine::note(QStringLiteral("plug in a badge for %1").arg(rows.title(queue.front())));
    QEventLoop loop;
    waiting = &loop;
    loop.exec();
    waiting = nullptr;
}

BatchRun::Result BatchRun::program(const QString& path)
{
    if (badge.open(path) != ExitCode::Done) {
        // Said why; it keeps its place until it is unplugged.
        letGo(path);
        return Result::Kept;
    }
    const int row = queue.front();
    const QString title = rows.title(row);
    BadgeContent held;
    {
        TerminalProgress progress(status(path, QStringLiteral("reading")));
        const bool read =
            badge.readBack(BadgeContent{}, BadgeReader::AllSlots,
                           [&progress](int step, int all) { progress.show(step, all); });
        held = read ? badge.outcome().content : BadgeContent{};
        if (caught.any()) {
            letGo(path);
            return Result::Stopped;
        }
        if (!read && !badge.outcome().signatureMissing) {
            CommandLine::fail(path + QStringLiteral(": reading the badge failed; unplug it and "
                                                    "plug it in again"));
            letGo(path);
            return Result::Kept;
        }
    }
    const BadgeDescriptor descriptor = badge.descriptor();
    if (const int holds = options.overwrite ? 0 : rowHeld(held, descriptor)) {
        CommandLine::note(QStringLiteral("%1: this badge already holds %2: take it away")
                              .arg(path, rows.title(holds)));
        log(holds, path, QStringLiteral("skipped"), QStringLiteral("the badge already holds it"));
        letGo(path);
        return Result::Kept;
    }
    BadgeContent content;
    QString error;
    if (!rows.content(row, descriptor, fonts, held, content, error)) {
        CommandLine::fail(QStringLiteral("%1: %2 cannot go on this badge: %3; take it away")
                              .arg(path, title, error));
        letGo(path);
        return Result::Kept;
    }
    bool written = false;
    {
        TerminalProgress progress(status(path, QStringLiteral("writing ") + title));
        written =
            badge.upload(content, [&progress](int step, int all) { progress.show(step, all); });
    }
    if (!written) {
        const QString left = UploadReport::left(badge.outcome().stepsDone, caught.count() < 2);
        CommandLine::fail(QStringLiteral("%1: %2 not done: %3; its row goes to the next badge")
                              .arg(path, title, left));
        log(row, path, QStringLiteral("half-written"), left);
        letGo(path);
        return caught.any() ? Result::Stopped : Result::Kept;
    }
    const bool verified = badge.verify(error) == CliBadge::Verified::Same;
    // A signal during the check leaves the badge written whole, but not verified.
    if (!verified && !caught.any()) {
        CommandLine::fail(QStringLiteral("%1: %2 not done: %3; its row goes to the next badge")
                              .arg(path, title, error));
        log(row, path, QStringLiteral("half-written"), error);
        letGo(path);
        return Result::Kept;
    }
    queue.pop_front();
    done.insert(row);
    ++doneHere;
    log(row, path, QStringLiteral("done"),
        verified ? QString() : QStringLiteral("written whole, not verified"));
    CommandLine::note(
        QStringLiteral("%1 done: take the badge away (%2 left)").arg(title).arg(queue.size()));
    letGo(path);
    return caught.any() ? Result::Stopped : Result::Done;
}

QString BatchRun::status(const QString& path, const QString& doing) const
{
    return QStringLiteral("%1 done, %2 left, %3 refused; %4 %5")
        .arg(doneHere)
        .arg(queue.size())
        .arg(options.refused)
        .arg(path, doing);
}

int BatchRun::rowHeld(const BadgeContent& held, const BadgeDescriptor& descriptor)
{
    for (const int row : done) {
        BadgeContent content;
        QString error;
        if (rows.content(row, descriptor, fonts, held, content, error) &&
            content.messages == held.messages)
            return row;
    }
    return 0;
}

void BatchRun::log(int row, const QString& path, const QString& result, const QString& detail)
{
    QJsonObject event{{QStringLiteral("row"), row},
                      {QStringLiteral("fields"), rows.fieldsOf(row)},
                      {QStringLiteral("device"), path},
                      {QStringLiteral("result"), result}};
    if (!detail.isEmpty())
        event.insert(QStringLiteral("detail"), detail);
    QString error;
    if (!events.write(event, error)) {
        CommandLine::fail(error);
        logFailed = true;
    }
}

void BatchRun::letGo(const QString& path)
{
    badge.close();
    const auto devices = BadgeChoice::present(badge.controller());
    if (std::any_of(devices.begin(), devices.end(),
                    [&path](THidDevice* device) { return device->path() == path; }))
        waitingToGo.insert(path);
}
