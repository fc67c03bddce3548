#include "badgedescriptor.h"

#include <algorithm>

namespace
{

// The string ends at its first zero unit, wherever the platform cut it.
int unitCount(const QString& serialNumber)
{
    const qsizetype zero = serialNumber.indexOf(QChar(0));
    return static_cast<int>(zero < 0 ? serialNumber.size() : zero);
}

} // namespace

BadgeDescriptor BadgeDescriptor::fromSerialNumber(const QString& serialNumber)
{
    std::uint16_t units[UnitCount] = {};
    const int count = std::min(unitCount(serialNumber), UnitCount);
    for (int i = 0; i < count; ++i)
        units[i] = serialNumber[i].unicode();

    BadgeDescriptor descriptor;
    descriptor.Signature = units[0];
    descriptor.CodePageIndex = units[1];
    descriptor.MaxSpeed = units[2];
    descriptor.MaxBrightness = units[3];
    descriptor.TextSlotCount = units[4];
    descriptor.TextSlotSize = units[5];
    descriptor.GraphicSlotCount = units[6];
    descriptor.GraphicSlotSize = units[7];
    return descriptor;
}

bool BadgeDescriptor::isValidSerialNumber(const QString& serialNumber)
{
    if (unitCount(serialNumber) != UnitCount)
        return false;
    const BadgeDescriptor descriptor = fromSerialNumber(serialNumber);
    return descriptor.Signature == SignatureValue && descriptor.TextSlotCount == TextSlots &&
           descriptor.TextSlotSize <= MaxSlotSize && descriptor.GraphicSlotCount == GraphicSlots &&
           descriptor.GraphicSlotSize <= MaxSlotSize;
}

int BadgeDescriptor::slotAddress(int slot) const
{
    if (slot < 0 || slot >= SlotCount)
        return -1;
    if (slot < TextSlots)
        return HeaderSize + slot * TextSlotSize;
    return HeaderSize + TextSlots * TextSlotSize + (slot - TextSlots) * GraphicSlotSize;
}

int BadgeDescriptor::slotSize(int slot) const
{
    if (slot < 0 || slot >= SlotCount)
        return 0;
    return slot < TextSlots ? TextSlotSize : GraphicSlotSize;
}

int BadgeDescriptor::memoryEnd() const
{
    return HeaderSize + TextSlots * TextSlotSize + GraphicSlots * GraphicSlotSize;
}

int BadgeDescriptor::textLimit() const
{
    return std::max(0, TextSlotSize - RecordHeadSize);
}

int BadgeDescriptor::graphicLimit() const
{
    return std::max(0, GraphicSlotSize - RecordHeadSize);
}
