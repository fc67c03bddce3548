/*
 * Builds the descriptor and memory of a full badge by calculation, with payload() filling the
 * records, so a benchmark can check a readback against payload() again.
 */
#include "fullbadge.h"

#include "badgedescriptor.h"
#include "badgeheader.h"
#include "simulatedbadge.h"
#include "slotrecord.h"

namespace
{
constexpr int PayloadSize = FullBadge::SlotSize - SlotRecord::HeadSize;
}

QString FullBadge::serialNumber()
{
    return SimulatedBadge::descriptor(1, 9, 9, SlotSize, SlotSize);
}

QByteArray FullBadge::payload(int slot)
{
    QByteArray bytes(PayloadSize, '\0');
    // Shifting by the slot number makes slots differ: text slot 0 starts with 'A', slot 1 with
    // 'B'.
    for (int i = 0; i < PayloadSize; ++i)
        bytes[i] = static_cast<char>(slot < BadgeDescriptor::TextSlots ? 'A' + (i + slot) % 26
                                                                       : (i + slot) % 0x80);
    return bytes;
}

QByteArray FullBadge::memory()
{
    QByteArray memory = BadgeHeader::encode(3, 0);
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot)
        memory.append(SimulatedBadge::record(PayloadSize, slot, slot, payload(slot)));
    return memory;
}
