/*
 * Checks how a badge's serial number and memory bytes are read and written. The serial number is a
 * string of eight 16-bit units that gives slot counts and sizes; from these follow the slot
 * addresses and the largest payloads, which the record tests then fill to the last byte. Header
 * and record tests compare exact bytes, then decode such bytes back into the values shown to the
 * user. Small helpers build the unit strings and byte arrays, and functions ending in _data hold
 * the rows for the test of the same name.
 */
#include "badgedescriptortest.h"

#include "badgedescriptor.h"
#include "badgeheader.h"
#include "slotrecord.h"

#include <QTest>

#include <initializer_list>

namespace
{

// Units are appended one at a time, so a zero or a value such as 0xFFFF goes into the string as it
// is; a conversion from a C string would stop at the zero.
QString unitsToString(std::initializer_list<std::uint16_t> units)
{
    QString text;
    for (const std::uint16_t unit : units)
        text.append(QChar(unit));
    return text;
}

// A badge with text slots of T bytes and graphic slots of G bytes.
QString badgeUnits(std::uint16_t textSize, std::uint16_t graphicSize)
{
    // The units are, in order, signature, code page, highest speed, highest brightness, text slot
    // count and size, graphic slot count and size.
    return unitsToString({0xAA55, 1, 8, 5, 4, textSize, 2, graphicSize});
}

// Taking unsigned values lets the rows write bytes above 0x7F, such as 0xAA, without a cast; as
// char they would be a narrowing error in a braced list where char is signed.
QByteArray bytes(std::initializer_list<std::uint8_t> values)
{
    QByteArray result;
    for (const std::uint8_t value : values)
        result.append(static_cast<char>(value));
    return result;
}

} // namespace

void BadgeDescriptorTest::validityRule_data()
{
    QTest::addColumn<QString>("serialNumber");
    QTest::addColumn<bool>("valid");

    QTest::newRow("valid") << badgeUnits(256, 512) << true;
    QTest::newRow("7 units") << unitsToString({0xAA55, 1, 8, 5, 4, 256, 2}) << false;
    QTest::newRow("9 units") << unitsToString({0xAA55, 1, 8, 5, 4, 256, 2, 512, 1}) << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("swapped signature") << unitsToString({0x55AA, 1, 8, 5, 4, 256, 2, 512}) << false;
    QTest::newRow("3 text slots") << unitsToString({0xAA55, 1, 8, 5, 3, 256, 2, 512}) << false;
    QTest::newRow("5 text slots") << unitsToString({0xAA55, 1, 8, 5, 5, 256, 2, 512}) << false;
    QTest::newRow("1 graphic slot") << unitsToString({0xAA55, 1, 8, 5, 4, 256, 1, 512}) << false;
    QTest::newRow("3 graphic slots") << unitsToString({0xAA55, 1, 8, 5, 4, 256, 3, 512}) << false;
    // 2048 is the largest slot size accepted, for text and graphics alike; the rows with 2049
    // stand just past it.
    QTest::newRow("text size 2048") << badgeUnits(2048, 512) << true;
    QTest::newRow("text size 2049") << badgeUnits(2049, 512) << false;
    QTest::newRow("graphic size 2048") << badgeUnits(256, 2048) << true;
    QTest::newRow("graphic size 2049") << badgeUnits(256, 2049) << false;
    // Read as a signed 16-bit number this would be -1 and slip under the upper limit of 2048.
    QTest::newRow("text size 0xFFFF stays unsigned") << badgeUnits(0xFFFF, 512) << false;
    QTest::newRow("zero unit ends the string")
        << unitsToString({0xAA55, 0, 8, 5, 4, 256, 2, 512}) << false;
    // Nine units are given, but only the seven before the zero count, so the string is too short.
    QTest::newRow("zero unit then more units")
        << unitsToString({0xAA55, 1, 8, 5, 4, 256, 2, 0, 512}) << false;
    // Code page, speed and brightness take no part in the rule; only the length, the signature,
    // the slot counts and the slot sizes do.
    QTest::newRow("unchecked fields out of range")
        << unitsToString({0xAA55, 16, 0xFFFF, 0xFFFF, 4, 256, 2, 512}) << true;
}

void BadgeDescriptorTest::validityRule()
{
    QFETCH(QString, serialNumber);
    QFETCH(bool, valid);
    QCOMPARE(BadgeDescriptor::isValidSerialNumber(serialNumber), valid);
}

void BadgeDescriptorTest::problemNamesTheFirstBrokenRule_data()
{
    QTest::addColumn<QString>("serialNumber");
    QTest::addColumn<QString>("problem");

    QTest::newRow("valid") << badgeUnits(256, 512) << QString();
    QTest::newRow("7 units") << unitsToString({0xAA55, 1, 8, 5, 4, 256, 2})
                             << "its serial number holds 7 units, not 8";
    // Two rules are broken here, the signature and the text slot count, and the message must name
    // the one whose unit comes first.
    QTest::newRow("signature before slot count")
        << unitsToString({0x55AA, 1, 8, 5, 3, 256, 2, 512}) << "signature 0x55AA, not 0xAA55";
    QTest::newRow("text slot count")
        << unitsToString({0xAA55, 1, 8, 5, 3, 256, 2, 512}) << "3 text slots, not 4";
    // The rules are checked in the order of the units, so the text size in the sixth unit is
    // reported before the graphic count in the seventh.
    QTest::newRow("text size before graphic count")
        << unitsToString({0xAA55, 1, 8, 5, 4, 2049, 1, 512})
        << "text slots of 2049 bytes, more than 2048";
    QTest::newRow("graphic slot count")
        << unitsToString({0xAA55, 1, 8, 5, 4, 256, 3, 512}) << "3 graphic slots, not 2";
    QTest::newRow("graphic size") << badgeUnits(256, 4096)
                                  << "graphic slots of 4096 bytes, more than 2048";
}

void BadgeDescriptorTest::problemNamesTheFirstBrokenRule()
{
    QFETCH(QString, serialNumber);
    QFETCH(QString, problem);
    QCOMPARE(BadgeDescriptor::problemWith(serialNumber), problem);
}

void BadgeDescriptorTest::unitsReadAsNumbers()
{
    // 0x80 and 0x800 would come out wrong if a unit were read as a signed byte or cut to eight
    // bits.
    const BadgeDescriptor descriptor = BadgeDescriptor::fromSerialNumber(
        unitsToString({0xAA55, 10, 0x7F, 0x80, 4, 0x800, 2, 512}));
    QCOMPARE(descriptor.Signature, 0xAA55);
    QCOMPARE(descriptor.CodePageIndex, 10);
    QCOMPARE(descriptor.MaxSpeed, 0x7F);
    QCOMPARE(descriptor.MaxBrightness, 0x80);
    QCOMPARE(descriptor.TextSlotCount, 4);
    QCOMPARE(descriptor.TextSlotSize, 0x800);
    QCOMPARE(descriptor.GraphicSlotCount, 2);
    QCOMPARE(descriptor.GraphicSlotSize, 512);

    // Units behind the first zero unit must not leak into the fields.
    const BadgeDescriptor cut =
        BadgeDescriptor::fromSerialNumber(unitsToString({0xAA55, 1, 0, 5, 4, 256, 2, 512}));
    QCOMPARE(cut.CodePageIndex, 1);
    // The third unit is the zero that ends the string, so the speed and everything behind it stay
    // 0, even though 512 was given as the last unit.
    QCOMPARE(cut.MaxSpeed, 0);
    QCOMPARE(cut.GraphicSlotSize, 0);
}

void BadgeDescriptorTest::memoryMap()
{
    const BadgeDescriptor descriptor = BadgeDescriptor::fromSerialNumber(badgeUnits(256, 512));
    // The slots start at 8, behind the header bytes. Four text slots of 256 bytes reach to 8 +
    // 1024 = 1032, and two graphic slots of 512 bytes end at 1032 + 1024 = 2056.
    const int addresses[] = {8, 264, 520, 776, 1032, 1544};
    const int sizes[] = {256, 256, 256, 256, 512, 512};
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        QCOMPARE(descriptor.slotAddress(slot), addresses[slot]);
        QCOMPARE(descriptor.slotSize(slot), sizes[slot]);
    }
    QCOMPARE(descriptor.memoryEnd(), 2056);
    // Each slot gives up four bytes to the record head, which leaves 256 - 4 = 252 for text and
    // 512 - 4 = 508 for graphics.
    QCOMPARE(descriptor.textLimit(), 252);
    QCOMPARE(descriptor.graphicLimit(), 508);

    // A slot number outside 0 to 5 gives address -1 and size 0, so callers can tell it from a real
    // slot, whose address is at least 8.
    QCOMPARE(descriptor.slotAddress(-1), -1);
    QCOMPARE(descriptor.slotAddress(6), -1);
    QCOMPARE(descriptor.slotSize(6), 0);

    const BadgeDescriptor largest = BadgeDescriptor::fromSerialNumber(badgeUnits(2048, 2048));
    // 8 + 4 * 2048 + 2 * 2048 = 12296, the highest end that a valid descriptor can have.
    QCOMPARE(largest.memoryEnd(), 12296);
    QCOMPARE(largest.textLimit(), 2044);
}

void BadgeDescriptorTest::fullRecordFillsItsSlot()
{
    const BadgeDescriptor descriptor = BadgeDescriptor::fromSerialNumber(badgeUnits(256, 512));
    QByteArray record;
    QVERIFY(SlotRecord::encode(QByteArray(descriptor.textLimit(), 'x'), 0, 0,
                               descriptor.slotSize(0), record));
    QCOMPARE(record.size(), descriptor.slotSize(0));
    // 252 bytes of text and the head make 256, so the record ends exactly where the next slot
    // begins; one byte more would overwrite that slot's head.
    QCOMPARE(descriptor.slotAddress(0) + record.size(), descriptor.slotAddress(1));

    QVERIFY(SlotRecord::encode(QByteArray(descriptor.graphicLimit(), 0x41), 0, 0,
                               descriptor.slotSize(5), record));
    QCOMPARE(descriptor.slotAddress(5) + record.size(), descriptor.memoryEnd());

    QVERIFY(!SlotRecord::encode(QByteArray(descriptor.textLimit() + 1, 'x'), 0, 0,
                                descriptor.slotSize(0), record));
    // The record still held the graphic data from the call before, so a refusal must clear it and
    // not leave old bytes to be written by mistake.
    QVERIFY(record.isEmpty());
}

void BadgeDescriptorTest::headerBytes()
{
    QCOMPARE(BadgeHeader::encode(0, 0), bytes({0xAA, 0x55, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // The first argument goes into byte 2 and the second into byte 3; the last four bytes are
    // zero.
    QCOMPARE(BadgeHeader::encode(4, 0x93), bytes({0xAA, 0x55, 0x04, 0x93, 0x00, 0x00, 0x00, 0x00}));
}

void BadgeDescriptorTest::headerDecode_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("maxBrightness");
    QTest::addColumn<int>("shownBrightness");

    // The stored brightness counts from 0 and the shown one from 1, so 2 shows as 3. The 0xFF
    // bytes at the end must not matter.
    QTest::newRow("brightness 3 of 5")
        << bytes({0xAA, 0x55, 0x02, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}) << true << 5 << 3;
    QTest::newRow("highest brightness")
        << bytes({0xAA, 0x55, 0x04, 0x80, 0, 0, 0, 0}) << true << 5 << 5;
    // With a maximum of 5 the stored values run from 0 to 4; a 5 is out of range and falls back to
    // 1.
    QTest::newRow("byte at the maximum shows 1")
        << bytes({0xAA, 0x55, 0x05, 0x80, 0, 0, 0, 0}) << true << 5 << 1;
    QTest::newRow("swapped signature")
        << bytes({0x55, 0xAA, 0x02, 0x80, 0, 0, 0, 0}) << false << 5 << 0;
    QTest::newRow("blank memory") << QByteArray(8, '\xFF') << false << 5 << 0;
    QTest::newRow("7 bytes") << bytes({0xAA, 0x55, 0x02, 0x80, 0, 0, 0}) << false << 5 << 0;
}

void BadgeDescriptorTest::headerDecode()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, accepted);
    QFETCH(int, maxBrightness);
    QFETCH(int, shownBrightness);

    BadgeHeader decoded;
    QCOMPARE(BadgeHeader::decode(header, decoded), accepted);
    // A refused header has no fields worth checking, so the brightness columns of those rows are
    // not used.
    if (!accepted)
        return;
    QCOMPARE(decoded.HeaderFlags, 0x80);
    QCOMPARE(decoded.shownBrightness(maxBrightness), shownBrightness);
}

void BadgeDescriptorTest::recordBytes()
{
    QByteArray record;
    QVERIFY(SlotRecord::encode(bytes({0x41, 0x42}), 2, 1, 256, record));
    // The head is a two-byte length, then speed, then mode; the length counts the payload alone,
    // so two characters give 2 and not 6.
    QCOMPARE(record, bytes({0x02, 0x00, 0x02, 0x01, 0x41, 0x42}));

    // An empty message still carries its speed and mode.
    QVERIFY(SlotRecord::encode(QByteArray(), 7, 5, 256, record));
    QCOMPARE(record, bytes({0x00, 0x00, 0x07, 0x05}));

    // The length is little-endian.
    QVERIFY(SlotRecord::encode(QByteArray(0x1F4, 0x01), 0, 0, 2048, record));
    QCOMPARE(record.left(SlotRecord::HeadSize), bytes({0xF4, 0x01, 0x00, 0x00}));
    QCOMPARE(record.size(), 0x1F4 + SlotRecord::HeadSize);
}

void BadgeDescriptorTest::recordHeadDecode()
{
    SlotRecord head;
    QVERIFY(SlotRecord::decodeHead(bytes({0xFC, 0x07, 0x02, 0x05}), head));
    QCOMPARE(head.Length, 2044);
    QCOMPARE(head.Speed, 2);
    QCOMPARE(head.Mode, 5);
    // Speed 2 shows as 3 as long as it is below the maximum. With a maximum of 2 it is out of
    // range and shows as 1.
    QCOMPARE(head.shownSpeed(8), 3);
    QCOMPARE(head.shownSpeed(3), 3);
    QCOMPARE(head.shownSpeed(2), 1);
    QCOMPARE(head.modeIndex(), 5);

    QVERIFY(SlotRecord::decodeHead(bytes({0x00, 0x00, 0xFF, 0x06}), head));
    QCOMPARE(head.Length, 0);
    QCOMPARE(head.shownSpeed(255), 1);
    // Mode 5 is kept above, but 6 is out of range and falls back to index 0.
    QCOMPARE(head.modeIndex(), 0);

    QVERIFY(!SlotRecord::decodeHead(bytes({0x02, 0x00, 0x02}), head));
}

void BadgeDescriptorTest::tinySlots_data()
{
    QTest::addColumn<int>("slotSize");
    QTest::addColumn<int>("limit");

    QTest::newRow("empty slots") << 0 << 0;
    // The limit is the slot size less the four head bytes but never below 0, so 3 gives 0 and not
    // -1, which would be no usable length.
    QTest::newRow("3 bytes") << 3 << 0;
    QTest::newRow("head only") << 4 << 0;
    QTest::newRow("5 bytes") << 5 << 1;
}

void BadgeDescriptorTest::tinySlots()
{
    QFETCH(int, slotSize);
    QFETCH(int, limit);

    const auto size = static_cast<std::uint16_t>(slotSize);
    const BadgeDescriptor descriptor =
        BadgeDescriptor::fromSerialNumber(unitsToString({0xAA55, 1, 8, 5, 4, size, 2, size}));
    QCOMPARE(descriptor.textLimit(), limit);
    QCOMPARE(descriptor.graphicLimit(), limit);

    // A record at the limit must fit; one byte more, or any record in a slot smaller than
    // its head, must be refused rather than overrun the slot.
    QByteArray record;
    const bool headFits = slotSize >= SlotRecord::HeadSize;
    // In slots of 0 and 3 bytes even an empty message is refused, since its head alone takes four;
    // in a slot of 4 bytes it just fits.
    QCOMPARE(SlotRecord::encode(QByteArray(limit, 'x'), 0, 0, slotSize, record), headFits);
    if (headFits)
        QCOMPARE(record.size(), slotSize);
    QVERIFY(!SlotRecord::encode(QByteArray(limit + 1, 'x'), 0, 0, slotSize, record));
    QVERIFY(record.isEmpty());
}

void BadgeDescriptorTest::oversizedPayloadRefused()
{
    QByteArray record;
    // The slot size is as large as 16 bits allow, so a payload of MaxPayload bytes must fit
    // together with its head; one byte more is refused.
    QVERIFY(SlotRecord::encode(QByteArray(SlotRecord::MaxPayload, 'x'), 0, 0, 0xFFFF, record));
    QVERIFY(!SlotRecord::encode(QByteArray(SlotRecord::MaxPayload + 1, 'x'), 0, 0, 0xFFFF, record));
    QVERIFY(record.isEmpty());
}
