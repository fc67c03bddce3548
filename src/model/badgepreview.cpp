/*
 * Turns the edited messages into one list of timed frames, slot by slot. Each slot is first
 * reduced to its columns, drawn from text or taken from the payload, then animated with its own
 * mode and speed, and the frames are joined with equal neighbours merged. Nothing is kept between
 * calls.
 */
#include "badgepreview.h"

#include "badgelimits.h"
#include "columnline.h"
#include "drawntext.h"
#include "editedmessages.h"

#include <vector>

namespace
{
// The columns message `slot` shows.
QByteArray columnsOf(const EditedMessages& messages, int slot, const GlyphSource& fonts)
{
    if (slot >= BadgeDescriptor::TextSlots)
        return messages.messages[static_cast<std::size_t>(slot)].payload;
    const QString& text = messages.texts[static_cast<std::size_t>(slot)];
    // Room for the widest glyphs with their separators.
    const int capacity = static_cast<int>(text.size()) * 16 + 1;
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(capacity) + 1, 0);
    std::int32_t length = 0;
    ColumnLine line(buffer.data(), length, capacity);
    static_cast<void>(DrawnText::draw(line, text, fonts));
    // The separator behind the last glyph is dropped, as an upload drops it. The bytes are copied,
    // so the result outlives the buffer.
    return QByteArray(reinterpret_cast<const char*>(buffer.data()),
                      ColumnLine::sentLength(buffer.data(), length));
}
} // namespace

std::vector<BadgeAnimation::Frame> BadgePreview::frames(const EditedMessages& messages,
                                                        const BadgeDescriptor& descriptor,
                                                        const GlyphSource& fonts, int width)
{
    return played(messages, descriptor, fonts, width).frames;
}

BadgePreview::Played BadgePreview::played(const EditedMessages& messages,
                                          const BadgeDescriptor& descriptor,
                                          const GlyphSource& fonts, int width)
{
    const int maxSpeed = BadgeLimits::of(descriptor).maxSpeed;
    Played all;
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const BadgeContent::Message& message = messages.messages[static_cast<std::size_t>(slot)];
        for (const BadgeAnimation::Frame& frame : BadgeAnimation::frames(
                 columnsOf(messages, slot, fonts), message.mode, message.speed, maxSpeed, width)) {
            // A frame that shows what the last one showed lengthens it, for the message it began.
            if (!all.frames.empty() && all.frames.back().columns == frame.columns) {
                // This also merges across messages: if slot 1 ends on a blank frame of 100 ms and
                // slot 2 begins with one of 50 ms, one frame of 150 ms remains, counted to slot 1.
                // Pushing to both lists together keeps their indexes matched.
                all.frames.back().durationMs += frame.durationMs;
            } else {
                all.frames.push_back(frame);
                all.slotOfFrame.push_back(slot);
            }
        }
    }
    return all;
}
