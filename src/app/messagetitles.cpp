/*
 * Builds one title per slot in slot order, so a slot number indexes the list; slots from TextSlots
 * on are described by payload size, the earlier ones by their text.
 */
#include "messagetitles.h"

#include "editedmessages.h"

QStringList MessageTitles::of(const EditedMessages& messages)
{
    QStringList titles;
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const int number = slot + 1;
        if (slot >= BadgeDescriptor::TextSlots) {
            const auto columns = messages.messages[static_cast<std::size_t>(slot)].payload.size();
            titles << tr("Message %1: picture, %n column(s)", nullptr, static_cast<int>(columns))
                          .arg(number);
            continue;
        }
        // Line breaks and tabs would break the label's one line.
        QString text = messages.texts[static_cast<std::size_t>(slot)].simplified();
        // The ellipsis counts towards the limit: 40 characters become 31 plus "…", 32 in all.
        if (text.size() > TextLength)
            text = text.left(TextLength - 1) + QChar(0x2026);
        titles << tr("Message %1: %2").arg(number).arg(text);
    }
    return titles;
}
