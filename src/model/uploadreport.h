#pragma once

#include <QString>

// What an upload that ended early left on the badge, in words: the header and the messages before
// the record it stopped at are new, that record may be cut, the rest hold what they held.
class UploadReport
{
public:
    // `recordsWritten` whole records in order (the header, then messages 1 to 6); `nextCut` when
    // the record after them was begun and may hold part of its new bytes. Ends with what to do,
    // as the tool's user does it.
    static QString left(int recordsWritten, bool nextCut);
    // The same words without what to do, which the window says in its own way.
    static QString state(int recordsWritten, bool nextCut);
};
