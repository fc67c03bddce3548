/*
 * Runs the badge reader against a simulated badge and checks both the decoded content and the read
 * commands sent to get it. The tests put raw bytes into the badge's memory, read through one
 * shared helper, then compare the content and, where the traffic matters, the recorded reports.
 * Memory begins with an 8-byte header, followed by four 256-byte slots at 8, 264, 520 and 776 and
 * two 512-byte slots at 1032 and 1544. A slot begins with a 4-byte head, made of a two-byte
 * length, a speed byte and a mode byte, and its payload follows.
 */
#include "badgereadertest.h"

#include "badgelink.h"
#include "badgereader.h"

#include <QTest>

namespace
{
using Commands = QList<QByteArray>;
constexpr auto read = &SimulatedBadge::readCommandReport;

// The explicit length keeps the zero bytes: without it the array would end at the first zero and
// hold 2 bytes instead of 8.
const QByteArray validHeader("\xAA\x55\x00\x00\x00\x00\x00\x00", 8);

bool readBadge(BadgeLink& link, BadgeContent& content)
{
    return BadgeReader(link.channel).read(content);
}
} // namespace

void BadgeReaderTest::readsHeaderThenEverySlot()
{
    BadgeLink link;
    // Brightness is stored one lower than it is shown, so byte 2, 0x04, is expected as 5; the
    // flags in byte 3 come back unchanged.
    link.badge->setMemory(0, QByteArray("\xAA\x55\x04\x9C\x11\x22\x33\x44", 8));
    link.badge->setMemory(8, SimulatedBadge::record(2, 2, 1, "AB"));
    link.badge->setMemory(264, SimulatedBadge::record(10, 7, 5, "0123456789"));
    // The largest payload a 256-byte slot can hold: 4 bytes of head and 252 of payload end exactly
    // where slot 4 begins.
    link.badge->setMemory(776, SimulatedBadge::record(252, 0, 0, QByteArray(252, 'z')));
    link.badge->setMemory(1032, SimulatedBadge::record(3, 1, 2, QByteArray("\x01\x02\x03", 3)));

    BadgeContent content;
    QVERIFY(readBadge(link, content));
    // A payload of up to 4 bytes takes one read; a longer one is read as its first 4 bytes and
    // then the rest, so 10 bytes at 268 become 4 at 268 and 6 at 272. The slots at 520 and 1544
    // were not filled and cost one head read each.
    QCOMPARE(link.badge->outputReports(),
             (Commands{read(0, 8), read(8, 4), read(12, 2), read(264, 4), read(268, 4),
                       read(272, 6), read(520, 4), read(776, 4), read(780, 4), read(784, 248),
                       read(1032, 4), read(1036, 3), read(1544, 4)}));
    QCOMPARE(content.brightness, 5);
    QCOMPARE(content.headerFlags, 0x9C);
    const QList<int> speeds{3, 8, 1, 1, 2, 1};
    const QList<int> modes{1, 5, 0, 0, 2, 0};
    const QList<QByteArray> payloads{"AB", "0123456789", {}, QByteArray(252, 'z'), "\x01\x02\x03",
                                     {}};
    // Stored speeds are one lower than shown, so byte 2 gives 3, whereas modes are taken as
    // stored. Slots 2 and 5 were left unset and come back as speed 1, mode 0 and no payload.
    for (int slot = 0; slot < 6; ++slot) {
        QCOMPARE(content.messages[slot].speed, speeds[slot]);
        QCOMPARE(content.messages[slot].mode, modes[slot]);
        QCOMPARE(content.messages[slot].payload, payloads[slot]);
    }
}

void BadgeReaderTest::headFallbacks_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("payloadRead");

    const QByteArray header = validHeader;
    QTest::newRow("speed byte MaxSpeed - 1 shows MaxSpeed")
        << header << SimulatedBadge::record(0, 7, 0) << 1 << 8 << 0 << false;
    QTest::newRow("speed byte MaxSpeed shows 1")
        << header << SimulatedBadge::record(0, 8, 0) << 1 << 1 << 0 << false;
    QTest::newRow("speed byte 255 shows 1")
        << header << SimulatedBadge::record(0, 255, 0) << 1 << 1 << 0 << false;
    QTest::newRow("mode 5 is freeze")
        << header << SimulatedBadge::record(0, 0, 5) << 1 << 1 << 5 << false;
    QTest::newRow("mode 6 is move")
        << header << SimulatedBadge::record(0, 0, 6) << 1 << 1 << 0 << false;
    QTest::newRow("brightness byte 7 shows 8")
        << QByteArray("\xAA\x55\x07\x00\x00\x00\x00\x00", 8) << SimulatedBadge::record(0, 0, 0) << 8
        << 1 << 0 << false;
    QTest::newRow("brightness byte 8 shows 1")
        << QByteArray("\xAA\x55\x08\x00\x00\x00\x00\x00", 8) << SimulatedBadge::record(0, 0, 0) << 1
        << 1 << 0 << false;
    // T is the slot size, 256 here. A length of 252 plus the head just fills the slot, while 253
    // would reach one byte into the next one.
    QTest::newRow("L = T - 4 is read")
        << header << SimulatedBadge::record(252, 3, 4) << 1 << 4 << 4 << true;
    QTest::newRow("L = T - 3 shows nothing, speed and mode kept")
        << header << SimulatedBadge::record(253, 3, 4) << 1 << 4 << 4 << false;
    QTest::newRow("L = 65535 shows nothing")
        << header << SimulatedBadge::record(0xFFFF, 0, 1) << 1 << 1 << 1 << false;
}

void BadgeReaderTest::headFallbacks()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, head);
    QFETCH(int, brightness);
    QFETCH(int, speed);
    QFETCH(int, mode);
    QFETCH(bool, payloadRead);
    BadgeLink link;
    link.badge->setMemory(0, header);
    // The slot is filled with payload bytes whatever the head says, so an empty result can come
    // only from the length in the head.
    link.badge->setMemory(264, head + QByteArray(252, 'q'));

    BadgeContent content;
    QVERIFY(readBadge(link, content));
    QCOMPARE(content.brightness, brightness);
    QCOMPARE(content.messages[1].speed, speed);
    QCOMPARE(content.messages[1].mode, mode);
    QCOMPARE(content.messages[1].payload, payloadRead ? QByteArray(252, 'q') : QByteArray());
    // An unusable length must also keep the reader from asking for the payload at all, not just
    // from showing it.
    QCOMPARE(link.badge->outputReports().contains(read(268, 4)), payloadRead);
}

void BadgeReaderTest::graphicColumns_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QByteArray>("shown");

    const QByteArray nine("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9);
    // The blank column the window shows behind lit content is the window's, not the reader's.
    QTest::newRow("lit last column as stored") << nine + '\x41' << nine + '\x41';
    QTest::newRow("bit 7 alone is blank") << nine + '\x80' << nine + '\x00';
    QTest::newRow("bit 7 cleared everywhere")
        << QByteArray("\x81\xFF\x7F", 3) << QByteArray("\x01\x7F\x7F", 3);
    // G is the graphic slot size, 512: 508 columns and the 4-byte head fill it exactly, and 509 is
    // the first length that no longer fits.
    QTest::newRow("full slot keeps its length")
        << QByteArray(508, '\x22') << QByteArray(508, '\x22');
    QTest::newRow("L = 0") << QByteArray() << QByteArray();
    QTest::newRow("L = G - 3 shows nothing") << QByteArray(509, '\x22') << QByteArray();
}

void BadgeReaderTest::graphicColumns()
{
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, shown);
    BadgeLink link;
    link.badge->setMemory(0, validHeader);
    link.badge->setMemory(1544,
                          SimulatedBadge::record(static_cast<int>(stored.size()), 0, 0, stored));

    BadgeContent content;
    QVERIFY(readBadge(link, content));
    QCOMPARE(content.messages[5].payload, shown);
}

void BadgeReaderTest::headerWithoutSignatureIsReadAgainBoundedly()
{
    BadgeLink link;
    link.badge->setMemory(0, QByteArray("\x55\xAA\x00\x00\x00\x00\x00\x00", 8));
    BadgeContent content;
    QVERIFY(!readBadge(link, content));
    // The count-and-value constructor gives MaxHeaderReads copies of the same header read.
    // Matching the whole list also shows that no slot is read after the last attempt.
    QCOMPARE(link.badge->outputReports(), Commands(BadgeReader::MaxHeaderReads, read(0, 8)));
}

// A slot that cannot be read fails the readback, and nothing behind it is read.
void BadgeReaderTest::failedReadFailsTheReadback()
{
    BadgeLink link;
    link.badge->setMemory(0, validHeader);
    link.badge->setMemory(8, SimulatedBadge::record(2, 0, 0, "AB"));
    // The header, slot 0's head and its payload go through; every later report fails.
    link.badge->failWritesFrom(3, -1);
    BadgeContent content;
    QVERIFY(!readBadge(link, content));
    // The failing head read at 264 is sent three times before the reader gives up; slot 2 at 520
    // is never asked for.
    QCOMPARE(link.badge->outputReports(), (Commands{read(0, 8), read(8, 4), read(12, 2),
                                                    read(264, 4), read(264, 4), read(264, 4)}));
}
