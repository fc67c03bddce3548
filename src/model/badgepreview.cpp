#include "badgepreview.h"

#include "badgelimits.h"
#include "columnline.h"
#include "drawntext.h"
#include "glyphsource.h"
#include "isocodepage.h"
#include "messagetext.h"

#include <vector>

QByteArray BadgePreview::columnsOf(const BadgeContent& content, int slot,
                                   const BadgeDescriptor& descriptor, const GlyphSource& fonts)
{
    const BadgeContent::Message& message = content.messages[static_cast<std::size_t>(slot)];
    if (slot >= BadgeDescriptor::TextSlots)
        return message.payload;
    const IsoCodePage page(descriptor.CodePageIndex);
    const QString text =
        DrawnText::kept(MessageText(page).decode(message.payload), [&fonts](char16_t unit) {
            return fonts.hasGlyph(unit);
        }).text;
    // Room for the widest glyphs with their separators.
    const int capacity = static_cast<int>(text.size()) * 16 + 1;
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(capacity) + 1, 0);
    std::int32_t length = 0;
    ColumnLine line(buffer.data(), length, capacity);
    static_cast<void>(line.type(text, [&fonts](char16_t unit) { return fonts.glyph(unit); }));
    return QByteArray(reinterpret_cast<const char*>(buffer.data()),
                      ColumnLine::sentLength(buffer.data(), length));
}

std::vector<BadgeAnimation::Frame> BadgePreview::frames(const BadgeContent& content,
                                                        const BadgeDescriptor& descriptor,
                                                        const GlyphSource& fonts, int width)
{
    const int maxSpeed = BadgeLimits::of(descriptor).maxSpeed;
    std::vector<BadgeAnimation::Frame> all;
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const BadgeContent::Message& message = content.messages[static_cast<std::size_t>(slot)];
        for (const BadgeAnimation::Frame& frame :
             BadgeAnimation::frames(columnsOf(content, slot, descriptor, fonts), message.mode,
                                    message.speed, maxSpeed, width)) {
            if (!all.empty() && all.back().columns == frame.columns)
                all.back().durationMs += frame.durationMs;
            else
                all.push_back(frame);
        }
    }
    return all;
}
