#pragma once

#include "badgecontent.h"

#include <QString>

#include <array>

class IsoCodePage;

// What the badge is to hold, as it is being edited: the texts of messages 1 to 4 as text, in no
// code page yet, so that what shows them (the preview) never turns them into bytes and back.
struct EditedMessages {
    int brightness = 1;
    std::uint8_t headerFlags = 0;
    // The speeds and modes of all six; the payloads of messages 5 and 6 only, their columns.
    std::array<BadgeContent::Message, BadgeDescriptor::SlotCount> messages;
    std::array<QString, BadgeDescriptor::TextSlots> texts;

    // As the badge stores it: the texts in `page`'s bytes.
    BadgeContent encoded(const IsoCodePage& page) const;
    static EditedMessages decoded(const BadgeContent& content, const IsoCodePage& page);

    bool operator==(const EditedMessages& other) const
    {
        return brightness == other.brightness && headerFlags == other.headerFlags &&
               messages == other.messages && texts == other.texts;
    }
    bool operator!=(const EditedMessages& other) const { return !(*this == other); }
};
