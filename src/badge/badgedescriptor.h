#pragma once

#include "badgeheader.h"
#include "slotrecord.h"

#include <QString>

#include <cstdint>

class THidDevice;
struct HidDeviceInfo;

// The eight 16-bit units that a badge carries in its HID serial-number string, and the
// memory layout and window limits that follow from them.
struct BadgeDescriptor {
    // The badge's USB identity, tested before the descriptor.
    static constexpr std::uint16_t UsbVendorId = 0x04D9;
    static constexpr std::uint16_t UsbProductId = 0xE002;

    static constexpr int UnitCount = 8;
    static constexpr std::uint16_t SignatureValue = 0xAA55;
    static constexpr int HeaderSize = BadgeHeader::Size;
    static constexpr int RecordHeadSize = SlotRecord::HeadSize;
    static constexpr int MaxSlotSize = 2048;
    static constexpr int TextSlots = 4;
    static constexpr int GraphicSlots = 2;
    static constexpr int SlotCount = TextSlots + GraphicSlots;

    std::uint16_t Signature = 0;
    std::uint16_t CodePageIndex = 0;
    std::uint16_t MaxSpeed = 0;
    std::uint16_t MaxBrightness = 0;
    std::uint16_t TextSlotCount = 0;
    std::uint16_t TextSlotSize = 0;
    std::uint16_t GraphicSlotCount = 0;
    std::uint16_t GraphicSlotSize = 0;

    // Takes the units of a serial-number string up to its first zero unit; units beyond the
    // eighth are ignored and missing ones read as 0. Whether it describes a badge is
    // isValidSerialNumber()'s question.
    static BadgeDescriptor fromSerialNumber(const QString& serialNumber);

    // The validity rule, tested in order: exactly 8 units before the first zero unit,
    // signature, text slot count, text slot size, graphic slot count, graphic slot size.
    static bool isValidSerialNumber(const QString& serialNumber);
    // The first rule that `serialNumber` breaks, in words; empty when it describes a badge.
    static QString problemWith(const QString& serialNumber);
    // Whether the device carries the badge's USB identifiers, whatever its descriptor says.
    static bool hasBadgeUsbIds(const HidDeviceInfo& device);
    // The badge test: still plugged in, the badge's USB identifiers, a valid descriptor.
    static bool isBadgeDevice(THidDevice& device);

    // Start address of slot 0..5 (text slots 0..3, graphic slots 4 and 5); -1 for any other.
    int slotAddress(int slot) const;
    // Size of slot 0..5 in bytes, record included; 0 for any other.
    int slotSize(int slot) const;
    // First address behind the last graphic slot.
    int memoryEnd() const;

    // Window limits: characters per text message and columns per graphic message.
    // Never negative, so that no record can outgrow its slot on a badge with tiny slots.
    int textLimit() const;
    int graphicLimit() const;
};
