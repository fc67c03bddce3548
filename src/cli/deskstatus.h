#pragma once

#include <QString>
#include <QStringList>

// The batch desk's status on standard error, one line per badge in hand, redrawn in place. Drawn
// only where TerminalProgress draws its bar, so that scripts and logs see none of it; every
// message is written with the lines taken away first. Each line is cut to the terminal's width,
// asked again at each redraw, so that none wraps and the redraw leaves no stale copies.
class DeskStatus
{
public:
    DeskStatus();
    // Takes the lines away.
    ~DeskStatus();
    DeskStatus(const DeskStatus&) = delete;
    DeskStatus& operator=(const DeskStatus&) = delete;

    // Draws `lines` in place of those drawn last.
    void draw(const QStringList& lines);
    // Takes the lines drawn away, leaving the cursor where the first one began.
    void erase();

    // `line` cut to its first `columns` characters as a terminal shows them: a combining mark
    // takes no column of its own, and a character is never split; whole for 0 columns (none
    // known).
    static QString cut(const QString& line, int columns);

private:
    bool terminal;
    int drawn = 0;
};
