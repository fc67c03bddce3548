#include "badgewriter.h"

#include "reportchannel.h"

namespace
{
const std::uint8_t* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const std::uint8_t*>(bytes.constData());
}
} // namespace

BadgeWriter::BadgeWriter(ReportChannel& channel) : channel(channel) {}

bool BadgeWriter::write(BadgeContent& content, const Progress& progress)
{
    const BadgeDescriptor& descriptor = channel.descriptor();
    const QByteArray header =
        BadgeHeader::encode(static_cast<std::uint8_t>(content.brightness - 1), content.headerFlags);
    if (!channel.writeTransfer(0, bytesOf(header), BadgeHeader::Size))
        return false;

    const int maximum = descriptor.memoryEnd() - BadgeHeader::Size;
    int position = 0;
    progress(position, maximum);
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        BadgeContent::Message& message = content.messages[slot];
        int count = static_cast<int>(message.payload.size());
        if (slot >= BadgeDescriptor::TextSlots) {
            count = sentColumns(message.payload);
            for (int column = 0; column < count; ++column)
                message.payload[column] =
                    static_cast<char>(message.payload[column] & SlotRecord::ColumnRows);
        }
        if (!channel.WriteSlot(bytesOf(message.payload), count, slot,
                               static_cast<std::uint8_t>(message.speed - 1),
                               static_cast<std::uint8_t>(message.mode)))
            return false;
        position += descriptor.slotSize(slot);
        progress(position, maximum);
    }
    return true;
}

int BadgeWriter::sentColumns(const QByteArray& columns)
{
    const int length = static_cast<int>(columns.size());
    if (length > 0 && (columns[length - 1] & SlotRecord::ColumnRows) == 0)
        return length - 1;
    return length;
}
