#pragma once

#include "badgedescriptor.h"

// The descriptor of the badges sold with this tool in ISO-8859-`codePage`: speed and brightness 1
// to 8, text slots of 256 bytes and graphic slots of 512, for checking or showing messages with
// no badge at hand.
// The code page of the badge a preview plays on when no badge is at hand.
constexpr int UsualCodePage = 1;

inline BadgeDescriptor usualBadge(int codePage)
{
    BadgeDescriptor descriptor;
    descriptor.Signature = BadgeDescriptor::SignatureValue;
    descriptor.CodePageIndex = static_cast<std::uint16_t>(codePage);
    descriptor.MaxSpeed = 8;
    descriptor.MaxBrightness = 8;
    descriptor.TextSlotCount = BadgeDescriptor::TextSlots;
    descriptor.TextSlotSize = 256;
    descriptor.GraphicSlotCount = BadgeDescriptor::GraphicSlots;
    descriptor.GraphicSlotSize = 512;
    return descriptor;
}
