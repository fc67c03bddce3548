/*
 * Packs a payload into a slot's record and reads the head back; decoding keeps speed and mode as
 * stored, and out-of-range values are replaced only when shown.
 */
#include "slotrecord.h"

bool SlotRecord::encode(const QByteArray& payload, std::uint8_t speed, std::uint8_t mode,
                        int slotSize, QByteArray& record)
{
    // Emptied before the payload is read, so the two must be different objects.
    record.clear();
    const qsizetype length = payload.size();
    if (length > MaxPayload || length > slotSize - HeadSize)
        return false;
    record = QByteArray(HeadSize, '\0');
    // A length of 300 (0x012C) is stored as 0x2C, 0x01.
    record[LengthOffset] = static_cast<char>(length & 0xFF);
    record[LengthOffset + 1] = static_cast<char>(length >> 8);
    record[SpeedOffset] = static_cast<char>(speed);
    record[ModeOffset] = static_cast<char>(mode);
    record.append(payload);
    return true;
}

bool SlotRecord::decodeHead(const QByteArray& head, SlotRecord& record)
{
    if (head.size() < HeadSize)
        return false;
    const auto byteAt = [&head](int offset) { return static_cast<std::uint8_t>(head[offset]); };
    record.Length =
        static_cast<std::uint16_t>(byteAt(LengthOffset) | byteAt(LengthOffset + 1) << 8);
    record.Speed = byteAt(SpeedOffset);
    record.Mode = byteAt(ModeOffset);
    return true;
}

int SlotRecord::shownSpeed(int maxSpeed) const
{
    // With maxSpeed 8, a stored 7 shows 8 and a stored 8 shows 1.
    return Speed < maxSpeed ? Speed + 1 : 1;
}

int SlotRecord::modeIndex() const
{
    return Mode < ModeCount ? Mode : 0;
}
