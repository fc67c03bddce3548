#pragma once

#include "badgecontent.h"

#include <functional>

class ReportChannel;

// Writes a whole badge: the header, then the six slot records in slot order. Stops at the
// first report that cannot be written; nothing is read back and nothing retried.
class BadgeWriter
{
public:
    // Called once the header is written, with position 0, and after each slot, with the bytes
    // of the slots written so far; `maximum` is the size of all six slots.
    using Progress = std::function<void(int position, int maximum)>;

    // Writes through `channel`, whose device and descriptor must be set.
    explicit BadgeWriter(ReportChannel& channel);

    // Clears bit 7 of the columns that a graphic message sends, in `content` itself.
    bool write(BadgeContent& content, const Progress& progress);

    // How many of a graphic message's columns are sent: one trailing blank column, which
    // typing and readback leave behind the content, is dropped.
    static int sentColumns(const QByteArray& columns);

private:
    ReportChannel& channel;
};
