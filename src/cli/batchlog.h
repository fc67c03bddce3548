#pragma once

#include <QFile>
#include <QJsonObject>
#include <QSet>
#include <QString>

// The log of `glowtag-cli batch`: one JSON object a line, appended and synced to disk line by
// line, so that a run cut off at any point can be resumed from it. With `toStandardOutput` each
// line goes to standard output as well.
class BatchLog
{
public:
    // Opens `path` for appending (none: nothing is kept) and reads the rows it has done already.
    // False with `error` when it cannot be read or written.
    [[nodiscard]] bool open(const QString& path, bool toStandardOutput, QString& error);

    // The rows an earlier run logged as done.
    const QSet<int>& doneBefore() const { return done; }

    // Writes `event` with the time in front; false with `error` when it could not be kept.
    [[nodiscard]] bool write(QJsonObject event, QString& error);
    // Writes `event` to standard output only, when the lines go there: what a run says of its
    // list, which a later run says again and the log need not keep.
    [[nodiscard]] bool tell(QJsonObject event, QString& error);

private:
    // `event` with the time, as one line.
    static QByteArray lineOf(QJsonObject event);
    // Writes `line` to standard output when the lines go there.
    [[nodiscard]] bool echoed(const QByteArray& line, QString& error) const;

    QFile file;
    bool echo = false;
    QSet<int> done;
};
