/*
 * Hands waiting rows to plugged-in badges and sees each badge through reading, writing and
 * verifying. run() blocks in an event loop, and offer() is the hub: unplug and arrival notices,
 * the retry timer, ended steps and interrupt() queue it through offerLater(), and it takes free
 * badges or ends the loop. stepEnded() passes a finished step to the handler that starts the next
 * one or calls letGo(). A row is in pending while it waits, belongs to a badge in inHand while it
 * is worked on, and enters done once logged; letGo() puts an unfinished row back.
 */
#include "batchrun.h"

#include "batchlog.h"
#include "batchrows.h"
#include "caughtsignals.h"
#include "clibadge.h"
#include "commandline.h"
#include "counted.h"
#include "deskbadge.h"
#include "limitsjson.h"
#include "terminalprogress.h"
#include "thidcontroller.h"
#include "thiddevice.h"
#include "uploadreport.h"
#include "usablebadges.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

BatchRun::BatchRun(const BatchRows& rows, BatchLog& log, HidBackend& backend,
                   THidController& controller, UsableBadges& usable, GlyphSource& fonts,
                   CaughtSignals& caught, const Options& options)
    : rows(rows), events(log), backend(backend), controller(controller), usable(usable),
      fonts(fonts), caught(caught), options(options)
{
    // The path must leave waitingToGo, or the next badge plugged in at the same node would be
    // passed over. Only a badge told of as arrived is told of as taken away.
    QObject::connect(&controller, &THidController::OnDeviceUnplug, &notices,
                     [this](THidDevice* device) {
                         waitingToGo.remove(device->path());
                         if (arrived.remove(device->path()))
                             tell({{QStringLiteral("event"), QStringLiteral("taken away")},
                                   {QStringLiteral("node"), device->path()}});
                         offerLater();
                     });
    QObject::connect(&controller, &THidController::OnArrival, &notices,
                     [this](THidDevice*) { offerLater(); });
    inUseRetry.setSingleShot(true);
    inUseRetry.setInterval(1000);
    QObject::connect(&inUseRetry, &QTimer::timeout, &notices, [this] { offerLater(); });
}

BatchRun::~BatchRun() = default;

void BatchRun::interrupt()
{
    for (const std::unique_ptr<DeskBadge>& badge : inHand)
        badge->badge().requestStop();
    // With no badge in hand no step will end, so this is what lets the event loop finish.
    offerLater();
}

ExitCode BatchRun::run(std::deque<int> queue, const QSet<int>& doneBefore)
{
    // The set sorts the rows and drops duplicates: a queue of 3, 1, 3 counts as two rows, and row
    // 1 goes out before row 3.
    pending = std::set<int>(queue.begin(), queue.end());
    done = doneBefore;
    const int total = static_cast<int>(pending.size());
    if (!pending.empty()) {
        QEventLoop loop;
        waiting = &loop;
        // Queued, so it runs once exec() has started; a quit() before that would be lost and the
        // loop would not end.
        offerLater();
        loop.exec();
        waiting = nullptr;
    }
    statusLines.erase();
    retired.clear();
    const int notDone = left();
    // passedOver also keeps rows that found a badge later, so only those still pending are
    // counted.
    const auto unheld = std::count_if(pending.begin(), pending.end(),
                                      [this](int row) { return passedOver.contains(row); });
    CommandLine::note(
        QStringLiteral("batch: %1 of %2 rows done in this run, %3 left%4")
            .arg(total - notDone)
            .arg(total)
            .arg(notDone)
            .arg(BatchRows::transliteratedWords(transliteratedHere) +
                 (unheld == 0 ? QString()
                              : QStringLiteral("; ") + counted(unheld, "row") +
                                    QStringLiteral(" no badge could hold")) +
                 (options.skipped.isEmpty() ? QString() : QStringLiteral("; ") + options.skipped)));
    // A failed log or event output outranks a signal in the exit code. Without any of the three,
    // no row is left to do.
    if (logFailed)
        return ExitCode::WriteFailed;
    if (!eventsLost.isEmpty()) {
        CommandLine::fail(eventsLost);
        return ExitCode::WriteFailed;
    }
    if (caught.count() > 0)
        return caught.exitCode();
    return ExitCode::Done;
}

void BatchRun::offerLater()
{
    QMetaObject::invokeMethod(
        &notices, [this] { offer(); }, Qt::QueuedConnection);
}

void BatchRun::offer()
{
    // Opening a badge runs the event loop, which may bring this notice again.
    if (offering) {
        offerAgain = true;
        return;
    }
    offering = true;
    // Let go from notices that have all returned by now.
    retired.clear();
    statusLines.erase();
    // A call that comes in while takeBadges() is opening a badge only sets offerAgain; the extra
    // turn looks at what changed meanwhile.
    do {
        offerAgain = false;
        takeBadges();
    } while (offerAgain);
    offering = false;
    if (usable.anyInUse() && !pending.empty() && !stopping())
        inUseRetry.start();
    if (inHand.empty() && (pending.empty() || stopping())) {
        if (waiting)
            waiting->quit();
        return;
    }
    // Only once every badge dealt with is taken away, lest the next one be looked for beside it.
    if (inHand.empty() && waitingToGo.empty() && !prompted) {
        say(QStringLiteral("plug in a badge for %1").arg(rows.title(*pending.begin())));
        tell({{QStringLiteral("event"), QStringLiteral("waiting")},
              {QStringLiteral("row"), *pending.begin()}});
        prompted = true;
    }
    showStatus();
}

void BatchRun::takeBadges()
{
    for (;;) {
        // Opening a badge runs the event loop, in which others may have come.
        tellArrivals();
        if (stopping() || pending.empty())
            return;
        THidDevice* free = nullptr;
        for (THidDevice* device : usable.present()) {
            const bool inUse = std::any_of(inHand.begin(), inHand.end(),
                                           [device](const std::unique_ptr<DeskBadge>& badge) {
                                               return badge->path() == device->path();
                                           });
            if (!inUse && !waitingToGo.contains(device->path())) {
                free = device;
                break;
            }
        }
        if (!free)
            return;
        const QString path = free->path();
        const int row = firstRowHeldBy(BadgeDescriptor::fromSerialNumber(free->SerialNumber()));
        // Rows count from 1, so 0 means none. The badge goes into waitingToGo so that the next
        // turn does not pick it again, which would repeat without end.
        if (row == 0) {
            say(QStringLiteral("%1 can hold none of the rows left: take it away").arg(path));
            waitingToGo.insert(path);
            continue;
        }
        // left() adds up pending and inHand, so a row in both would count twice. letGo() puts the
        // row back if the badge fails.
        pending.erase(row);
        prompted = false;
        inHand.push_back(std::make_unique<DeskBadge>(
            backend, path, row,
            [this](DeskBadge& badge, bool succeeded) { stepEnded(badge, succeeded); },
            [this] { showStatus(); }));
        DeskBadge& badge = *inHand.back();
        // Said why it cannot be opened; it keeps its place until it is unplugged.
        if (!badge.open() || stopping() || !badge.read())
            letGo(badge);
    }
}

void BatchRun::stepEnded(DeskBadge& badge, bool succeeded)
{
    switch (badge.step()) {
    case DeskBadge::Step::Opening:
    case DeskBadge::Step::Reading:
        readingEnded(badge, succeeded);
        break;
    case DeskBadge::Step::Writing:
        writingEnded(badge, succeeded);
        break;
    case DeskBadge::Step::Verifying:
        verifyingEnded(badge, succeeded);
        break;
    }
    // Queued rather than called: offer() empties retired, which would destroy the badge whose
    // callback is running here.
    offerLater();
    showStatus();
}

void BatchRun::readingEnded(DeskBadge& badge, bool succeeded)
{
    const QString& path = badge.path();
    const BadgeSession::Outcome& outcome = badge.badge().outcome();
    if (stopping()) {
        letGo(badge);
        return;
    }
    // A missing signature is not taken as a failure: the badge counts as holding nothing and is
    // filled from default content.
    if (!succeeded && !outcome.signatureMissing) {
        sayFailure(path + QStringLiteral(": reading the badge failed; unplug it and plug it in "
                                         "again"));
        letGo(badge);
        return;
    }
    const BadgeContent held = succeeded ? outcome.content : BadgeContent{};
    const BadgeDescriptor descriptor = badge.badge().descriptor();
    // The row found comes from done, and the log line is for it. The row this badge was given goes
    // back to pending in letGo(), unless it is done too.
    if (const int holds = options.overwrite ? 0 : rowHeld(held, descriptor)) {
        say(QStringLiteral("%1: this badge already holds %2: take it away")
                .arg(path, rows.title(holds)));
        log(holds, path, QStringLiteral("skipped"), QStringLiteral("the badge already holds it"));
        letGo(badge);
        return;
    }
    BadgeContent content;
    QString error;
    QStringList transliterated;
    // firstRowHeldBy() tried this row against empty content; now what the badge held and the
    // session's own descriptor are used, so a refusal is still possible.
    if (!rows.content(badge.row(), descriptor, fonts, held, content, error, &transliterated)) {
        sayFailure(QStringLiteral("%1: %2 cannot go on this badge: %3; take it away")
                       .arg(path, rows.title(badge.row()), error));
        letGo(badge);
        return;
    }
    // Kept for verifyingEnded(), which logs it; letGo() removes it.
    changes.insert(badge.row(), transliterated);
    tell({{QStringLiteral("event"), QStringLiteral("writing")},
          {QStringLiteral("row"), badge.row()},
          {QStringLiteral("node"), path}});
    if (!badge.write(content))
        letGo(badge);
}

void BatchRun::writingEnded(DeskBadge& badge, bool succeeded)
{
    if (!succeeded) {
        const QString left =
            UploadReport::left(badge.badge().outcome().stepsDone, caught.count() < 2);
        sayFailure(QStringLiteral("%1: %2 not done: %3; its row goes to the next badge")
                       .arg(badge.path(), rows.title(badge.row()), left));
        log(badge.row(), badge.path(), QStringLiteral("half-written"), left);
        letGo(badge);
        return;
    }
    // A check that does not start is handled as one that failed, so the badge is still logged and
    // let go.
    if (!badge.verify())
        verifyingEnded(badge, false);
}

void BatchRun::verifyingEnded(DeskBadge& badge, bool succeeded)
{
    const int row = badge.row();
    const QString path = badge.path();
    const QString title = rows.title(row);
    QString error;
    const bool verified = badge.badge().verified(succeeded, error) == CliBadge::Verified::Same;
    // A signal during the check leaves the badge written whole, but not verified.
    if (!verified && caught.count() == 0) {
        sayFailure(QStringLiteral("%1: %2 not done: %3; its row goes to the next badge")
                       .arg(path, title, error));
        log(row, path, QStringLiteral("half-written"), error);
        letGo(badge);
        return;
    }
    // Done only once its line is on the disk; without it the row stays to do.
    const QStringList transliterated = changes.value(row);
    // Stays empty for a plain verified row; a repeated row with a signal during its check gives
    // "again; written whole, not verified".
    QStringList detail;
    if (options.again)
        detail << QStringLiteral("again");
    if (!verified)
        detail << QStringLiteral("written whole, not verified");
    if (log(row, path, QStringLiteral("done"), detail.join(QStringLiteral("; ")), transliterated)) {
        // The row must be in done before letGo() runs, which otherwise puts it back in pending, as
        // happens when the log line fails.
        done.insert(row);
        ++doneHere;
        transliteratedHere += transliterated.isEmpty() ? 0 : 1;
    }
    letGo(badge);
    // Said after letGo(), so that this badge no longer counts: with 4 rows waiting and 2 badges in
    // hand, left() falls from 6 to 5.
    if (done.contains(row))
        say(QStringLiteral("%1 done: take the badge away (%2 left)").arg(title).arg(left()));
}

int BatchRun::firstRowHeldBy(const BadgeDescriptor& descriptor)
{
    // Goes from the lowest row up and leaves the rows it passes in pending: with 4, 5 and 9
    // waiting and a badge that cannot hold 4, it returns 5. The content is only a trial and is
    // thrown away.
    for (const int row : pending) {
        BadgeContent content;
        QString error;
        if (rows.content(row, descriptor, fonts, BadgeContent{}, content, error))
            return row;
        if (!passedOver.contains(row))
            say(QStringLiteral("%1 waits for a badge that can hold it: %2")
                    .arg(rows.title(row), error));
        passedOver.insert(row);
    }
    return 0;
}

int BatchRun::rowHeld(const BadgeContent& held, const BadgeDescriptor& descriptor)
{
    for (const int row : done) {
        BadgeContent content;
        QString error;
        // Only messages are compared, so a different brightness does not hide a match. If several
        // done rows have equal messages, whichever comes first is returned, and QSet promises no
        // order.
        if (rows.content(row, descriptor, fonts, held, content, error) &&
            content.messages == held.messages)
            return row;
    }
    return 0;
}

bool BatchRun::log(int row, const QString& path, const QString& result, const QString& detail,
                   const QStringList& transliterated)
{
    QJsonObject event{{QStringLiteral("row"), row},
                      {QStringLiteral("fields"), rows.fieldsOf(row)},
                      {QStringLiteral("device"), path},
                      {QStringLiteral("result"), result}};
    if (!detail.isEmpty())
        event.insert(QStringLiteral("detail"), detail);
    if (!transliterated.isEmpty())
        event.insert(QStringLiteral("transliterated"), QJsonArray::fromStringList(transliterated));
    QString error;
    if (events.write(event, error))
        return true;
    sayFailure(QStringLiteral("%1; the \"%2\" line of %3 is missing from the log")
                   .arg(error, result, rows.title(row)));
    // Makes stopping() true: no further badge is taken, one being read is let go, and one being
    // written goes on through its check.
    logFailed = true;
    return false;
}

void BatchRun::tellArrivals()
{
    for (THidDevice* device : usable.present()) {
        if (arrived.contains(device->path()))
            continue;
        arrived.insert(device->path());
        QJsonObject event =
            LimitsJson::of(BadgeDescriptor::fromSerialNumber(device->SerialNumber()));
        event.insert(QStringLiteral("event"), QStringLiteral("arrived"));
        event.insert(QStringLiteral("node"), device->path());
        tell(event);
    }
}

void BatchRun::tell(const QJsonObject& event)
{
    QString error;
    if (eventsLost.isEmpty() && !events.tell(event, error))
        eventsLost = error;
}

void BatchRun::letGo(DeskBadge& badge)
{
    changes.remove(badge.row());
    badge.badge().close();
    if (!done.contains(badge.row()))
        pending.insert(badge.row());
    const std::vector<THidDevice*> devices = controller.devices();
    // Only a badge still plugged in is marked: one already gone has no unplug notice to come that
    // would clear its path, and the next badge at that node would be shut out.
    if (std::any_of(devices.begin(), devices.end(), [&badge](THidDevice* device) {
            return device->pluggedIn() && device->path() == badge.path();
        }))
        waitingToGo.insert(badge.path());
    const auto held = std::find_if(
        inHand.begin(), inHand.end(),
        [&badge](const std::unique_ptr<DeskBadge>& known) { return known.get() == &badge; });
    // Its notice may be the one under way.
    retired.push_back(std::move(*held));
    inHand.erase(held);
}

int BatchRun::left() const
{
    return static_cast<int>(pending.size() + inHand.size());
}

bool BatchRun::stopping() const
{
    return caught.count() > 0 || logFailed;
}

void BatchRun::showStatus()
{
    // Opening a badge may bring a notice; the lines follow once it is done.
    if (offering)
        return;
    QStringList lines;
    for (const std::unique_ptr<DeskBadge>& badge : inHand) {
        const QString bar = TerminalProgress::bar(badge->done(), badge->total());
        lines << (bar.isEmpty() ? status(*badge) : status(*badge) + QLatin1Char(' ') + bar);
    }
    statusLines.draw(lines);
}

QString BatchRun::status(const DeskBadge& badge) const
{
    // No row is named before writing starts, since until then the badge may turn out to hold a
    // done row and give its own back.
    const QString doing =
        badge.step() == DeskBadge::Step::Writing || badge.step() == DeskBadge::Step::Verifying
            ? QStringLiteral("writing ") + rows.title(badge.row())
            : QStringLiteral("reading");
    return QStringLiteral("%1 done, %2 left, %3 refused; %4 %5")
        .arg(doneHere)
        .arg(left())
        .arg(options.refused)
        .arg(badge.path(), doing);
}

void BatchRun::say(const QString& message)
{
    // The status lines are wiped first so that the message does not land among them; a later
    // showStatus() draws them again.
    statusLines.erase();
    CommandLine::note(message);
}

void BatchRun::sayFailure(const QString& message)
{
    statusLines.erase();
    CommandLine::fail(message);
}
