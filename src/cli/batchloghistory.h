#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

// What an existing log of `glowtag-cli batch` holds, read to resume from it: the rows done, and
// whether its last line was cut off, as a crash or a full disk leaves it. Only the last line can
// be cut, for every line before it was synced whole before the next one was written.
class BatchLogHistory
{
public:
    // False with `error` ("line 3: not a log line of glowtag-cli batch") when a line before the
    // last is not one: the file is something else, which the log must not be appended to.
    [[nodiscard]] static bool read(const QByteArray& bytes, BatchLogHistory& history,
                                   QString& error);

    // Rows logged done and not found half-written since.
    QSet<int> done;
    // The bytes from the start that are whole lines; a cut last line lies beyond them.
    qsizetype wholeLength = 0;
    bool lastLineCut = false;
    // The row that the cut line's fragment names; 0 when it names none.
    int cutRow = 0;
    // The whole lines end without a line break: the next line needs one first.
    bool needsLineBreak = false;
};
