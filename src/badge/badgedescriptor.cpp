/*
 * Turns the serial-number string of a USB HID device into a badge's limits and memory map, and
 * decides from that string whether the device is a badge. Parsing itself never fails, so the
 * validity test counts the units before it parses and then checks the fields in a fixed order. The
 * address arithmetic uses the fixed slot counts, which agree with the parsed ones once a
 * descriptor has passed that test.
 */
#include "badgedescriptor.h"

#include "thiddevice.h"

#include <algorithm>

namespace
{

// The string ends at its first zero unit, wherever the platform cut it.
int unitCount(const QString& serialNumber)
{
    // Without a zero unit the whole string counts; a leading zero unit gives 0.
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
    return problemWith(serialNumber).isEmpty();
}

QString BadgeDescriptor::problemWith(const QString& serialNumber)
{
    // Counted before parsing, because fromSerialNumber() pads a short string with zeros and drops
    // surplus units, which would hide a wrong count.
    const int units = unitCount(serialNumber);
    if (units != UnitCount)
        return QStringLiteral("its serial number holds %1 units, not %2").arg(units).arg(UnitCount);
    const BadgeDescriptor descriptor = fromSerialNumber(serialNumber);
    // Pads to four digits, so 0x55 reads "0x0055".
    const auto hex = [](std::uint16_t value) {
        return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(4, u'0');
    };
    if (descriptor.Signature != SignatureValue)
        return QStringLiteral("signature %1, not %2")
            .arg(hex(descriptor.Signature), hex(SignatureValue));
    if (descriptor.TextSlotCount != TextSlots)
        return QStringLiteral("%1 text slots, not %2").arg(descriptor.TextSlotCount).arg(TextSlots);
    if (descriptor.TextSlotSize > MaxSlotSize)
        return QStringLiteral("text slots of %1 bytes, more than %2")
            .arg(descriptor.TextSlotSize)
            .arg(MaxSlotSize);
    if (descriptor.GraphicSlotCount != GraphicSlots)
        return QStringLiteral("%1 graphic slots, not %2")
            .arg(descriptor.GraphicSlotCount)
            .arg(GraphicSlots);
    if (descriptor.GraphicSlotSize > MaxSlotSize)
        return QStringLiteral("graphic slots of %1 bytes, more than %2")
            .arg(descriptor.GraphicSlotSize)
            .arg(MaxSlotSize);
    return {};
}

bool BadgeDescriptor::hasBadgeUsbIds(const HidDeviceInfo& device)
{
    return device.vendorId == UsbVendorId && device.productId == UsbProductId;
}

bool BadgeDescriptor::isBadgeDevice(THidDevice& device)
{
    // The serial number is asked for last, only from a plugged-in device whose identifiers match.
    return device.pluggedIn() && hasBadgeUsbIds(device.identity()) &&
           isValidSerialNumber(device.SerialNumber());
}

int BadgeDescriptor::slotAddress(int slot) const
{
    if (slot < 0 || slot >= SlotCount)
        return -1;
    if (slot < TextSlots)
        return HeaderSize + slot * TextSlotSize;
    // Graphic slots follow the text slots directly. With text slots of 256 bytes and graphic slots
    // of 512, slot 5 starts at 8 + 4 * 256 + 1 * 512 = 1544.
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
    // The subtraction is done in int, so a slot smaller than a record head gives a negative
    // number, which becomes 0 instead of wrapping.
    return std::max(0, TextSlotSize - RecordHeadSize);
}

int BadgeDescriptor::graphicLimit() const
{
    return std::max(0, GraphicSlotSize - RecordHeadSize);
}
