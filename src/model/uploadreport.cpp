/*
 * Turns a count of whole records and a cut flag into an English sentence. left() takes its words
 * from state() and adds the advice only when something was written. The header is the first
 * record, so n records mean n - 1 new messages.
 */
#include "uploadreport.h"

#include "badgedescriptor.h"

#include <QStringList>

#include <algorithm>

namespace
{
// "message 4", "messages 4 to 6".
QString messages(int first, int last)
{
    return first == last ? QStringLiteral("message %1").arg(first)
                         : QStringLiteral("messages %1 to %2").arg(first).arg(last);
}

bool nothingWritten(int recordsWritten, bool nextCut)
{
    // A header that was only begun already changes the badge, so 0 records with `nextCut` do not
    // count as nothing.
    return recordsWritten <= 0 && !nextCut;
}
} // namespace

QString UploadReport::left(int recordsWritten, bool nextCut)
{
    const QString words = state(recordsWritten, nextCut);
    if (nothingWritten(recordsWritten, nextCut))
        return words;
    return words + QStringLiteral("; plug it in again and send the file again");
}

QString UploadReport::state(int recordsWritten, bool nextCut)
{
    constexpr int last = BadgeDescriptor::SlotCount;
    if (nothingWritten(recordsWritten, nextCut))
        return QStringLiteral("nothing was written; the badge holds what it held");
    QStringList parts;
    // Messages 1 to `newMessages` are new.
    const int newMessages = std::max(recordsWritten - 1, 0);
    if (recordsWritten >= 1)
        parts << (newMessages == 0
                      ? QStringLiteral("the header is new")
                      : QStringLiteral("the header and %1 are new").arg(messages(1, newMessages)));
    // With 3 records and a cut, messages 1 to 2 are new, message 3 may be cut and message 4 is the
    // first one kept.
    int firstKept = newMessages + 1;
    if (nextCut) {
        parts << (recordsWritten == 0
                      ? QStringLiteral("the header may be cut")
                      : QStringLiteral("%1 may be cut").arg(messages(firstKept, firstKept)));
        // With no whole record the cut one is the header, and message 1 is still kept.
        if (recordsWritten >= 1)
            ++firstKept;
    }
    if (firstKept <= last)
        parts << QStringLiteral("%1 %2 as before")
                     .arg(messages(firstKept, last),
                          firstKept == last ? QStringLiteral("is") : QStringLiteral("are"));
    return QStringLiteral("the badge is half-written: ") + parts.join(QStringLiteral(", "));
}
