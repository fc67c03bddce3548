/*
 * Reads the badge's memory through the report channel into the window's terms, header first and
 * then the wanted slots in order. The first read that fails ends the readback. Only a header
 * without its signature is read again, and running out of those tries is remembered, so that the
 * caller can tell it from a failed transfer.
 */
#include "badgereader.h"

#include "ledcolumn.h"
#include "reportchannel.h"

#include <algorithm>

namespace
{
std::uint8_t* bytesOf(QByteArray& bytes)
{
    // data() detaches the array from any other copy, so the channel writes into this one alone;
    // the pointer holds until the array is resized.
    return reinterpret_cast<std::uint8_t*>(bytes.data());
}
} // namespace

BadgeReader::BadgeReader(ReportChannel& channel) : channel(channel) {}

bool BadgeReader::read(BadgeContent& content, const Progress& progress, unsigned slotMask)
{
    noSignature = false;
    if (!readHeader(content))
        return false;
    if (progress)
        progress(1, Steps);
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        if ((slotMask & (1u << slot)) != 0 && !readMessage(slot, content.messages[slot]))
            return false;
        // Given for a slot left out of the mask too, so a successful readback ends at 7 of 7.
        if (progress)
            progress(slot + 2, Steps);
    }
    return true;
}

bool BadgeReader::readHeader(BadgeContent& content)
{
    const BadgeDescriptor& descriptor = channel.descriptor();
    QByteArray bytes(BadgeHeader::Size, '\0');
    for (int reads = 0; reads < MaxHeaderReads; ++reads) {
        if (!channel.ReadMemory(bytesOf(bytes), BadgeHeader::Size, 0))
            return false;
        BadgeHeader header;
        if (BadgeHeader::decode(bytes, header)) {
            content.brightness = header.shownBrightness(descriptor.MaxBrightness);
            content.headerFlags = header.HeaderFlags;
            return true;
        }
    }
    noSignature = true;
    return false;
}

bool BadgeReader::readMessage(int slot, BadgeContent::Message& message)
{
    const BadgeDescriptor& descriptor = channel.descriptor();
    const int address = descriptor.slotAddress(slot);
    QByteArray head(SlotRecord::HeadSize, '\0');
    SlotRecord record;
    if (!channel.ReadMemory(bytesOf(head), SlotRecord::HeadSize,
                            static_cast<std::uint16_t>(address)) ||
        !SlotRecord::decodeHead(head, record))
        return false;
    // Set before the length is judged, so a message whose length is unusable still gets its speed
    // and mode, with an empty payload.
    message.speed = record.shownSpeed(descriptor.MaxSpeed);
    message.mode = record.modeIndex();

    const bool isText = slot < BadgeDescriptor::TextSlots;
    const int limit = isText ? descriptor.textLimit() : descriptor.graphicLimit();
    message.payload.clear();
    // A length the window could not hold shows nothing rather than a cut message.
    if (record.Length == 0 || record.Length > limit)
        return true;
    // The array needs its full size before the channel fills it through a bare pointer.
    message.payload.resize(record.Length);
    if (!channel.ReadMemory(bytesOf(message.payload), record.Length,
                            static_cast<std::uint16_t>(address + SlotRecord::HeadSize)))
        return false;
    if (!isText) {
        for (char& column : message.payload)
            column = static_cast<char>(column & LedColumn::RowBits);
    }
    return true;
}
