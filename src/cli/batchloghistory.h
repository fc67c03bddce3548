#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

// What an existing log of `glowtag-cli batch` holds, read to resume from it: the rows done, and
// the lines cut off as a crash or a full disk leaves them. A cut line stays where it is, for it
// holds what is left of a row's record, and a later run goes on after it, so it may be anywhere.
class BatchLogHistory
{
public:
    // A line cut off before its end.
    struct CutLine {
        int line = 0;
        // The row that what is left of it names; 0 when it names none.
        int row = 0;
    };

    // False with `error` ("line 3: not a log line of glowtag-cli batch") when a line is neither
    // a log line nor the start of one: the file is something else, which the log must not be
    // appended to.
    [[nodiscard]] static bool read(const QByteArray& bytes, BatchLogHistory& history,
                                   QString& error);

    // Rows logged done and not found half-written since.
    QSet<int> done;
    QList<CutLine> cutLines;
    // The log ends without a line break: the next line needs one first.
    bool needsLineBreak = false;
};
