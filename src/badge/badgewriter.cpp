/*
 * Sends a badge's content through the channel as one header transfer and one record per slot,
 * keeping a copy of each record that went out whole. A failed write returns at once, so the copies
 * then end with the last complete record.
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

// The badge counts from 0 where the window counts from 1: a shown 1 is stored as 0, a shown 5 as
// 4. A shown 0 would wrap to 255, so values must start at 1.
std::uint8_t storedByte(int shownValue)
{
    return static_cast<std::uint8_t>(shownValue - 1);
}

void clearBit7(BadgeContent::Message& message)
{
    for (char& column : message.payload)
        column = static_cast<char>(column & LedColumn::RowBits);
}
} // namespace

BadgeWriter::BadgeWriter(ReportChannel& channel) : channel(channel) {}

bool BadgeWriter::write(BadgeContent& content, std::vector<Record>& written,
                        const Progress& progress)
{
    written.clear();
    const BadgeDescriptor& descriptor = channel.descriptor();
    const QByteArray header =
        BadgeHeader::encode(storedByte(content.brightness), content.headerFlags);
    if (!channel.writeTransfer(0, bytesOf(header), BadgeHeader::Size))
        return false;
    written.push_back({QStringLiteral("the header"), 0, header});

    // The slots fill the memory from the header's end to memoryEnd(), so the slot sizes added up
    // below bring `position` to this value.
    const int maximum = descriptor.memoryEnd() - BadgeHeader::Size;
    int position = 0;
    progress(position, maximum);
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        BadgeContent::Message& message = content.messages[slot];
        if (slot >= BadgeDescriptor::TextSlots)
            clearBit7(message);
        QByteArray record;
        if (!channel.WriteSlot(bytesOf(message.payload), static_cast<int>(message.payload.size()),
                               slot, storedByte(message.speed),
                               static_cast<std::uint8_t>(message.mode), record))
            return false;
        written.push_back(
            {QStringLiteral("message %1").arg(slot + 1), descriptor.slotAddress(slot), record});
        position += descriptor.slotSize(slot);
        progress(position, maximum);
    }
    return true;
}
