#pragma once

#include "badgedescriptor.h"

#include <QByteArray>

#include <array>
#include <cstdint>

// Everything a badge holds, in the terms the window shows it: the brightness, the badge's own
// flag byte and the six messages.
struct BadgeContent {
    struct Message {
        // Shown speed, from 1.
        int speed = 1;
        // Index of the display mode, "move" being 0.
        int mode = 0;
        // Text messages: the code-page bytes. Graphic messages: one column byte per LED column,
        // leftmost first, bit 7 clear.
        QByteArray payload;

        bool operator==(const Message& other) const
        {
            return speed == other.speed && mode == other.mode && payload == other.payload;
        }
        bool operator!=(const Message& other) const { return !(*this == other); }
    };

    // Shown brightness, from 1.
    int brightness = 1;
    std::uint8_t headerFlags = 0;
    std::array<Message, BadgeDescriptor::SlotCount> messages;

    bool operator==(const BadgeContent& other) const
    {
        return brightness == other.brightness && headerFlags == other.headerFlags &&
               messages == other.messages;
    }
    bool operator!=(const BadgeContent& other) const { return !(*this == other); }
};
