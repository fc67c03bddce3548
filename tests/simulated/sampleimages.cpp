/*
 * Puts badge memory together from a header and one slot of SlotSize bytes per payload, with the
 * slot index choosing each record's speed and mode.
 */
#include "sampleimages.h"

#include "badgeheader.h"
#include "simulatedbadge.h"

#include <vector>

namespace
{
QByteArray image(const QByteArray& header, const std::vector<QByteArray>& payloads,
                 int (*speed)(int slot), int (*mode)(int slot))
{
    QByteArray memory = header;
    for (int slot = 0; slot < static_cast<int>(payloads.size()); ++slot) {
        const QByteArray& payload = payloads[static_cast<std::size_t>(slot)];
        const QByteArray record = SimulatedBadge::record(static_cast<int>(payload.size()),
                                                         speed(slot), mode(slot), payload);
        // A record is 4 bytes plus its payload, so a payload of 60 bytes fills the slot exactly
        // and one of 2 gets 58 zeros. A longer one would shift the slots after it.
        memory.append(record + QByteArray(SampleImages::SlotSize - record.size(), '\0'));
    }
    return memory;
}
} // namespace

QString SampleImages::serialNumber()
{
    return SimulatedBadge::descriptor(1, 8, 8, SlotSize, SlotSize);
}

QByteArray SampleImages::mixed()
{
    return image(
        BadgeHeader::encode(2, 0x11),
        {"Hello world 123", "", "abc", QByteArray(60, 'x'), QByteArray(30, '\x2A'),
         QByteArray(60, '\x41')},
        [](int slot) { return slot % 8; }, [](int slot) { return slot % 6; });
}

QByteArray SampleImages::shortMessages()
{
    // The last payload states its size because a plain literal would end at its zero byte.
    return image(
        BadgeHeader::encode(5, 0x22),
        {"Hi", "", "abcd", "xyz", "\x41\x22", QByteArray("\x7F\x00\x7F\x01", 4)},
        [](int slot) { return 7 - slot; }, [](int slot) { return 5 - slot; });
}
