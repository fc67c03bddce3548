#pragma once

#include "badgecontent.h"
#include "deskstatus.h"
#include "exitcode.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <memory>
#include <set>
#include <vector>

class BatchLog;
class BatchRows;
class CaughtSignals;
class DeskBadge;
class GlyphSource;
class HidBackend;
class QEventLoop;
class THidController;
class UsableBadges;

// `glowtag-cli batch` once its rows have been checked: gives every usable badge plugged in the
// next row, whole and verified, each on a worker of its own, until every row is done. Rows go
// out in order of arrival, one to a badge: the first waiting that the badge can hold. A badge keeps
// its place until it is taken away; one that already holds a row done is left as it is; one pulled
// mid-upload gives its row to the next badge. Everything but the badges' transfers runs on the main
// thread, so the log's lines are written whole, in the order the badges end.
class BatchRun
{
public:
    struct Options {
        bool overwrite = false;
        // Rows left out for the badge cannot take them, for the status line.
        int refused = 0;
        // What reading the list left out, for the summary: "2 empty rows skipped".
        QString skipped;
        // The one row is written once more (--again), logged as such.
        bool again = false;
    };

    // `controller` tells of badges coming and going; none of its changes is ever held.
    BatchRun(const BatchRows& rows, BatchLog& log, HidBackend& backend, THidController& controller,
             UsableBadges& usable, GlyphSource& fonts, CaughtSignals& caught,
             const Options& options);
    ~BatchRun();
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    // Programs the rows in `queue`, in order; the rows in `done` count as done already.
    ExitCode run(std::deque<int> queue, const QSet<int>& done);
    // For a signal: stops taking badges, and asks each badge in hand to stop (the first time an
    // upload is let finish, the second it ends between records).
    void interrupt();

private:
    // Takes every usable badge that is free while rows are left, and ends the run when nothing is
    // left to wait for. Queued from every notice, so that it never runs within another.
    void offer();
    void offerLater();
    void takeBadges();
    void stepEnded(DeskBadge& badge, bool succeeded);
    void readingEnded(DeskBadge& badge, bool succeeded);
    void writingEnded(DeskBadge& badge, bool succeeded);
    void verifyingEnded(DeskBadge& badge, bool succeeded);
    // The first row waiting that a badge of `descriptor` can hold; 0 when none. Each row it cannot
    // is named once, for it waits for another badge (a desk of several code pages).
    int firstRowHeldBy(const BadgeDescriptor& descriptor);
    // The row of `done` whose messages `held` holds; 0 when none.
    int rowHeld(const BadgeContent& held, const BadgeDescriptor& descriptor);
    // False, said on standard error, when the log could not keep it: the run stops.
    // `transliterated` names what the closest characters changed in the row.
    bool log(int row, const QString& path, const QString& result, const QString& detail = {},
             const QStringList& transliterated = {});
    // With --json, tells standard output of each usable badge that came since the last time, with
    // its limits.
    void tellArrivals();
    // With --json, writes `event` to standard output. One that cannot be written ends the run in
    // failure, but only as the log's lines do: the badges go on, and the failure is said once.
    void tell(const QJsonObject& event);
    // The badge is done with; its row, unless done, goes to the next badge. The badge keeps its
    // place until it is taken away, if it is still there.
    void letGo(DeskBadge& badge);
    // Rows not done yet, those in hand among them.
    int left() const;
    bool stopping() const;
    void showStatus();
    // "12 done, 288 left, 2 refused; /dev/hidraw7 writing row 13 (Ada Lovelace)".
    QString status(const DeskBadge& badge) const;
    void say(const QString& message);
    void sayFailure(const QString& message);

    const BatchRows& rows;
    BatchLog& events;
    HidBackend& backend;
    THidController& controller;
    UsableBadges& usable;
    GlyphSource& fonts;
    CaughtSignals& caught;
    Options options;
    // The rows no badge has, lowest first: a row given back goes to the next badge.
    std::set<int> pending;
    QSet<int> done;
    // Rows a badge could not hold and passed over.
    QSet<int> passedOver;
    int doneHere = 0;
    // Rows done here with characters written as the closest ones the badge holds.
    int transliteratedHere = 0;
    // What the closest characters changed in each row in hand.
    QHash<int, QStringList> changes;
    std::vector<std::unique_ptr<DeskBadge>> inHand;
    // Badges let go whose last notice may still be under way; dropped from a later notice.
    std::vector<std::unique_ptr<DeskBadge>> retired;
    // The usable badges told of as arrived that have not gone since.
    QSet<QString> arrived;
    // Badges dealt with that are still plugged in: none of them gets another row.
    QSet<QString> waitingToGo;
    // The receiver of the queued notices of the run itself.
    QObject notices;
    // Offers again in a while when a badge is in use by another program, since its lock goes
    // with no notice.
    QTimer inUseRetry;
    QEventLoop* waiting = nullptr;
    DeskStatus statusLines;
    bool logFailed = false;
    // Why the events could not be written to standard output; none is tried after.
    QString eventsLost;
    bool offering = false;
    bool offerAgain = false;
    // "plug in a badge" was said, and no badge was taken since.
    bool prompted = false;
};
