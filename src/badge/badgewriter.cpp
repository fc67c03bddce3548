/*
 * Writes a badge's content into its memory, header first and then the slots in order, and stops at
 * the first write that fails, leaving the later slots alone. It can also build the expected
 * records without a badge, each with a name and an address, for comparison with an upload. Both
 * paths share the header encoding, the conversion of shown values and the clearing of bit 7.
 */
#include "badgewriter.h"

#include "ledcolumn.h"
#include "reportchannel.h"

namespace
{
const std::uint8_t* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const std::uint8_t*>(bytes.constData());
}

std::uint8_t storedByte(int shownValue)
{
    // Shown values must start at 1: shown 4 is stored as 3, while 0 would wrap to 255.
    return static_cast<std::uint8_t>(shownValue - 1);
}
} // namespace

BadgeWriter::BadgeWriter(ReportChannel& channel) : channel(channel) {}

QByteArray BadgeWriter::header(const BadgeContent& content)
{
    return BadgeHeader::encode(storedByte(content.brightness), content.headerFlags);
}

void BadgeWriter::clearBit7(BadgeContent::Message& message)
{
    for (char& column : message.payload)
        column = static_cast<char>(column & LedColumn::RowBits);
}

bool BadgeWriter::write(BadgeContent& content, const Progress& progress)
{
    const BadgeDescriptor& descriptor = channel.descriptor();
    // The temporary header array lives until this call has returned, so the pointer into it is
    // valid that long.
    if (!channel.writeTransfer(0, bytesOf(header(content)), BadgeHeader::Size))
        return false;

    // Progress counts whole slots, not message lengths, and leaves the header out. With text slots
    // of 256 bytes and graphic slots of 512, the maximum is 2048 and the position goes 0, 256,
    // 512, 768, 1024, 1536, 2048.
    const int maximum = descriptor.memoryEnd() - BadgeHeader::Size;
    int position = 0;
    progress(position, maximum);
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        BadgeContent::Message& message = content.messages[slot];
        // Cleared in place, so the caller's content ends up matching what was written.
        if (slot >= BadgeDescriptor::TextSlots)
            clearBit7(message);
        if (!channel.WriteSlot(bytesOf(message.payload), static_cast<int>(message.payload.size()),
                               slot, storedByte(message.speed),
                               static_cast<std::uint8_t>(message.mode)))
            return false;
        position += descriptor.slotSize(slot);
        progress(position, maximum);
    }
    return true;
}

std::vector<BadgeWriter::Record> BadgeWriter::records(const BadgeContent& content,
                                                      const BadgeDescriptor& descriptor)
{
    std::vector<Record> written{{QStringLiteral("the header"), 0, header(content)}};
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        // A copy, because clearBit7() changes its argument and the content is const here.
        BadgeContent::Message message = content.messages[slot];
        if (slot >= BadgeDescriptor::TextSlots)
            clearBit7(message);
        QByteArray record;
        // A record that does not fit its slot stays empty here: write() refuses it, so no upload
        // that wrote it is ever compared with it.
        static_cast<void>(SlotRecord::encode(message.payload, storedByte(message.speed),
                                             static_cast<std::uint8_t>(message.mode),
                                             descriptor.slotSize(slot), record));
        written.push_back(
            {QStringLiteral("message %1").arg(slot + 1), descriptor.slotAddress(slot), record});
    }
    return written;
}
