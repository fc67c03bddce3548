/*
 * Converts between the edited form and the stored form, where the two differ only in the text
 * slots; graphic payloads pass through unchanged.
 */
#include "editedmessages.h"

#include "messagetext.h"

BadgeContent EditedMessages::encoded(const IsoCodePage& page) const
{
    const MessageText rules(page);
    BadgeContent content;
    content.brightness = brightness;
    content.headerFlags = headerFlags;
    content.messages = messages;
    // Replaces whatever payload the copy above brought along for a text slot.
    for (int slot = 0; slot < BadgeDescriptor::TextSlots; ++slot)
        content.messages[slot].payload = rules.encode(texts[slot]);
    return content;
}

EditedMessages EditedMessages::decoded(const BadgeContent& content, const IsoCodePage& page)
{
    const MessageText rules(page);
    EditedMessages edited;
    edited.brightness = content.brightness;
    edited.headerFlags = content.headerFlags;
    edited.messages = content.messages;
    for (int slot = 0; slot < BadgeDescriptor::TextSlots; ++slot) {
        edited.texts[slot] = rules.decode(content.messages[slot].payload);
        // The text is now held in `texts` alone; leftover bytes would make otherwise equal states
        // compare unequal.
        edited.messages[slot].payload.clear();
    }
    return edited;
}
