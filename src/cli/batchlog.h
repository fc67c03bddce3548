#pragma once

#include "batchloghistory.h"

#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

// The log of `glowtag-cli batch`: one JSON object a line, appended and synced to disk line by
// line, so that a run cut off at any point can be resumed from it. It is locked for the run, so
// that two runs never give one row to two badges. With `toStandardOutput` each line goes to
// standard output as well.
class BatchLog
{
public:
    BatchLog() = default;
    BatchLog(const BatchLog&) = delete;
    BatchLog& operator=(const BatchLog&) = delete;
    ~BatchLog();

    // Opens and locks `path` (none: nothing is kept) and reads the rows it has done already.
    // False with `error` when it is not a regular file, another run holds it, or it cannot be
    // read or written.
    [[nodiscard]] bool open(const QString& path, bool toStandardOutput, QString& error);

    // The rows an earlier run logged as done.
    const QSet<int>& doneBefore() const { return history.done; }
    // What to tell of each line that an earlier run left cut off.
    QStringList cutLineNotices() const;

    // Writes `event` with the local time and its offset from UTC, on a line of its own; false with
    // `error` when it could not be kept.
    [[nodiscard]] bool write(QJsonObject event, QString& error);
    // Writes `event` to standard output only, when the lines go there: what a run says of its
    // list, which a later run says again and the log need not keep.
    [[nodiscard]] bool tell(QJsonObject event, QString& error);

private:
    [[nodiscard]] bool lock(QString& error);
    [[nodiscard]] bool append(const QByteArray& text, QString& error);

    QString path;
    int descriptor = -1;
    // `event` with the time, as one line.
    static QByteArray lineOf(QJsonObject event);
    // Writes `line` to standard output when the lines go there.
    [[nodiscard]] bool echoed(const QByteArray& line, QString& error) const;
    bool echo = false;
    BatchLogHistory history;
    // Whether the end that an earlier run left has been made the end of a line.
    bool mended = false;
};
