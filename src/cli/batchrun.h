#pragma once

#include "badgecontent.h"
#include "exitcode.h"

#include <QSet>
#include <QString>

#include <deque>
#include <map>

class BatchLog;
class BatchRows;
class CaughtSignals;
class CliBadge;
class GlyphSource;
class QEventLoop;
class UsableBadges;

// `glowtag-cli batch` once its rows have been checked: waits for badge after badge and gives
// each new one the next row, whole and verified, until every row is done. A badge keeps its
// place until it is taken away; one that already holds a row done is left as it is; one pulled
// mid-upload gives its row to the next badge.
class BatchRun
{
public:
    struct Options {
        bool overwrite = false;
        // Rows left out for the badge cannot take them, for the status line.
        int refused = 0;
    };

    BatchRun(const BatchRows& rows, BatchLog& log, CliBadge& badge, UsableBadges& usable,
             GlyphSource& fonts, CaughtSignals& caught, const Options& options);

    // Programs the rows in `queue`, in order; the rows in `done` count as done already.
    ExitCode run(std::deque<int> queue, const QSet<int>& done);
    // Ends a wait for a badge, for a signal.
    void interrupt();

private:
    enum class Result { Done, Kept, Stopped };
    Result program(const QString& path);
    // The row of `done` whose messages `held` holds; 0 when none.
    int rowHeld(const BadgeContent& held, const BadgeDescriptor& descriptor);
    void waitForABadge();
    // "12 done, 288 left, 2 refused; /dev/hidraw7 writing row 13 (Ada Lovelace)".
    QString status(const QString& path, const QString& doing) const;
    QString nextBadge();
    void log(int row, const QString& path, const QString& result, const QString& detail = {});
    // The badge goes on its place until it is taken away, if it is still there.
    void letGo(const QString& path);

    const BatchRows& rows;
    BatchLog& events;
    CliBadge& badge;
    UsableBadges& usable;
    GlyphSource& fonts;
    CaughtSignals& caught;
    Options options;
    std::deque<int> queue;
    QSet<int> done;
    int doneHere = 0;
    // Badges dealt with that are still plugged in: none of them gets another row.
    QSet<QString> waitingToGo;
    QEventLoop* waiting = nullptr;
    bool logFailed = false;
};
