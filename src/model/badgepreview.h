#pragma once

#include "badgeanimation.h"

#include <vector>

struct BadgeDescriptor;
struct EditedMessages;
class GlyphSource;

// The badge's six messages played in order as the badge shows them, empty ones skipped:
// messages 5 and 6 exactly as they are stored, messages 1 to 4 drawn with the LED font `fonts`
// has selected (the badge draws texts with a font of its own, so these are approximate).
class BadgePreview
{
public:
    // The display's width in LED columns to begin with: the badge does not tell it.
    static constexpr int DefaultWidth = 44;

    // The frames, and for each the message (0 to 5) it belongs to, so that a player can name it.
    struct Played {
        std::vector<BadgeAnimation::Frame> frames;
        std::vector<int> slotOfFrame;
    };

    static std::vector<BadgeAnimation::Frame> frames(const EditedMessages& messages,
                                                     const BadgeDescriptor& descriptor,
                                                     const GlyphSource& fonts, int width);
    static Played played(const EditedMessages& messages, const BadgeDescriptor& descriptor,
                         const GlyphSource& fonts, int width);
};
