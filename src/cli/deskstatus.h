#pragma once

#include <QStringList>

// The batch desk's status on standard error, one line per badge in hand, redrawn in place. Drawn
// only where TerminalProgress draws its bar, so that scripts and logs see none of it; every
// message is written with the lines taken away first.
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

private:
    bool terminal;
    int drawn = 0;
};
