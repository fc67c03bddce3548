#pragma once

#include "badgecontent.h"

#include <QString>

#include <functional>
#include <vector>

class ReportChannel;

// Writes a whole badge: the header, then the six slot records in slot order. Stops at the
// first report that cannot be written; nothing is read back and nothing retried. Every payload
// goes out as `content` holds it: which columns a graphic message sends is its owner's rule.
class BadgeWriter
{
public:
    // Called once the header is written, with position 0, and after each slot, with the bytes
    // of the slots written so far; `maximum` is the size of all six slots.
    using Progress = std::function<void(int position, int maximum)>;

    // One piece of memory an upload stores: the header or a slot record.
    struct Record {
        QString what;
        int address = 0;
        QByteArray bytes;
    };

    // Writes through `channel`, whose device and descriptor must be set.
    explicit BadgeWriter(ReportChannel& channel);

    // Clears bit 7 of the graphic messages' columns, in `content` itself. `written` gets the
    // records written whole, in order, as they were sent, so that verifying compares with the
    // very bytes written.
    [[nodiscard]] bool write(BadgeContent& content, std::vector<Record>& written,
                             const Progress& progress);

private:
    ReportChannel& channel;
};
