/*
 * Sends contents through a BadgeWriter into a simulated badge and compares the reports, the
 * badge's memory, the progress calls and the list of written records with fixed expectations. Each
 * test builds its own BadgeLink, so no badge state passes from one test to the next. Faults and
 * starting memory have to be set on link.badge before the write.
 */
#include "badgewritertest.h"

#include "badgelink.h"
#include "badgereader.h"
#include "badgewriter.h"

#include <QTest>

namespace
{
using Positions = QList<int>;
constexpr auto command = &SimulatedBadge::writeCommandReport;
constexpr auto dataReport = &SimulatedBadge::dataReport;

// Every progress call as its position; the maximum must be the same in all of them.
struct ProgressLog {
    Positions positions;
    int maximum = -1;
    // The returned function holds a pointer to this log, so the log must stay in place until the
    // write is over.
    BadgeWriter::Progress callback()
    {
        return [this](int position, int total) {
            positions.append(position);
            maximum = total;
        };
    }
};
} // namespace

void BadgeWriterTest::writesHeaderAndSixRecords()
{
    BadgeLink link;
    BadgeContent content;
    content.brightness = 1;
    content.headerFlags = 0;
    // The first number goes out one lower and the second unchanged: 3 and 1 become the bytes 02
    // 01, 9 and 5 become 08 05. Slots not set here still go out, as empty records.
    content.messages[0] = {3, 1, QByteArray("AB")};
    content.messages[3] = {9, 5, QByteArray()};
    content.messages[4] = {2, 2, QByteArray("\x01\x02", 2)};
    ProgressLog progress;
    std::vector<BadgeWriter::Record> written;
    QVERIFY(BadgeWriter(link.channel).write(content, written, progress.callback()));

    const QList<QByteArray> reports = link.badge->outputReports();
    // The header's data report has 9 bytes because report ID 0 comes before the 8 data bytes. A
    // record starts with its payload length, low byte first, so AB gives 02 00.
    QCOMPARE(
        reports.mid(0, 4),
        (QList<QByteArray>{command(0, 8), QByteArray("\x00\xAA\x55\x00\x00\x00\x00\x00\x00", 9),
                           command(8, 6),
                           dataReport(QByteArray("\x02\x00\x02\x01"
                                                 "AB",
                                                 6))}));
    QCOMPARE(link.commands(),
             (QList<QByteArray>{command(0, 8), command(8, 6), command(264, 4), command(520, 4),
                                command(776, 4), command(1032, 6), command(1544, 4)}));
    QCOMPARE(reports.size(), 14);
    QCOMPARE(link.badge->memory().mid(776, 4), QByteArray("\x00\x00\x08\x05", 4));
    QCOMPARE(link.badge->memory().mid(1032, 6), QByteArray("\x02\x00\x01\x02\x01\x02", 6));
    // A position is the end of the slot just written, less the 8 header bytes: slot 0 ends at 264
    // and gives 256, slot 4 ends at 1544 and gives 1536. The leading 0 comes after the header.
    QCOMPARE(progress.positions, (Positions{0, 256, 512, 768, 1024, 1536, 2048}));
    QCOMPARE(progress.maximum, 2048);
    // The records given are the bytes that went out.
    QCOMPARE(written.size(), std::size_t(7));
    QCOMPARE(written[0].what, QStringLiteral("the header"));
    QCOMPARE(written[5].what, QStringLiteral("message 5"));
    for (const BadgeWriter::Record& record : written)
        QCOMPARE(link.badge->memory().mid(record.address, record.bytes.size()), record.bytes);
    QCOMPARE(written[5].bytes, QByteArray("\x02\x00\x01\x02\x01\x02", 6));
}

void BadgeWriterTest::graphicColumnsSent_data()
{
    QTest::addColumn<QByteArray>("columns");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("kept");

    // Which columns go out is the caller's rule: the writer sends them all, bit 7 cleared.
    const QByteArray ten(10, '\x11');
    QTest::newRow("blank last column sent") << ten + '\0' << ten + '\0' << ten + '\0';
    QTest::newRow("lit last column sent") << ten + '\x41' << ten + '\x41' << ten + '\x41';
    QTest::newRow("bit 7 cleared in the buffer")
        << QByteArray("\x81\x05", 2) << QByteArray("\x01\x05", 2) << QByteArray("\x01\x05", 2);
    QTest::newRow("bit 7 alone becomes a blank column")
        << QByteArray("\x05\x80", 2) << QByteArray("\x05\x00", 2) << QByteArray("\x05\x00", 2);
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
}

void BadgeWriterTest::graphicColumnsSent()
{
    QFETCH(QByteArray, columns);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, kept);
    BadgeLink link;
    BadgeContent content;
    content.messages[5].payload = columns;
    std::vector<BadgeWriter::Record> written;
    QVERIFY(BadgeWriter(link.channel).write(content, written, [](int, int) {}));
    const QByteArray memory = link.badge->memory();
    // The high length byte is a fixed zero here, so a row may expect at most 255 columns. They
    // start after the 4 head bytes, at 1548.
    QCOMPARE(memory.mid(1544, 2), QByteArray(1, static_cast<char>(sent.size())) + '\0');
    QCOMPARE(memory.mid(1548, sent.size()), sent);
    QCOMPARE(content.messages[5].payload, kept);
}

void BadgeWriterTest::stopsAtFirstFailingReport_data()
{
    QTest::addColumn<int>("failingReport");
    QTest::addColumn<int>("result");
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<int>("commandsWritten");

    // Reports: the header's 2, then 2 for each empty record.
    QTest::newRow("header command") << 0 << -1 << Positions{} << 1;
    // A report is 9 bytes long, so a result of 8 is a short write and fails the transfer just as
    // -1 does.
    QTest::newRow("header data, short") << 1 << 8 << Positions{} << 1;
    // Slot n has its command at report 2 + 2n, so slot 2 starts at 6. The header and slots 0 and 1
    // are whole by then, which gives three positions; the failing command is the fourth.
    QTest::newRow("slot 2 command") << 6 << -1 << Positions{0, 256, 512} << 4;
    QTest::newRow("slot 5 data") << 13 << -1 << Positions{0, 256, 512, 768, 1024, 1536} << 7;
}

void BadgeWriterTest::stopsAtFirstFailingReport()
{
    QFETCH(int, failingReport);
    QFETCH(int, result);
    QFETCH(Positions, positions);
    QFETCH(int, commandsWritten);
    BadgeLink link;
    link.badge->failWritesFrom(failingReport, result);
    BadgeContent content;
    ProgressLog progress;
    std::vector<BadgeWriter::Record> written;
    QVERIFY(!BadgeWriter(link.channel).write(content, written, progress.callback()));
    QCOMPARE(progress.positions, positions);
    // Only the records written whole are given: the header, then one per slot.
    QCOMPARE(static_cast<int>(written.size()), positions.size());
    // No report follows the one that failed.
    QCOMPARE(link.badge->outputReports().size(), failingReport + 1);
    QCOMPARE(link.commands().size(), commandsWritten);
}

// What is read back from a badge and sent again leaves its memory as it was; only bit 7 of the
// columns is cleared.
void BadgeWriterTest::readBackAndSentAgainKeepsTheMemory()
{
    BadgeLink link(SimulatedBadge::descriptor(1, 16, 16, 40, 72));
    // The header, four slots of 40 bytes and two of 72 make 312 bytes, with slots at 8, 48, 88,
    // 128, 168 and 240.
    QByteArray image(8 + 4 * 40 + 2 * 72, '\0');
    image.replace(0, 8, QByteArray("\xAA\x55\x0F\x5A\x00\x00\x00\x00", 8));
    image.replace(8, 9,
                  QByteArray("\x05\x00\x0F\x05"
                             "Hello",
                             9));
    image.replace(48, 40, QByteArray("\x24\x00\x00\x03", 4) + QByteArray(36, 'x'));
    image.replace(128, 4, QByteArray("\x00\x00\x07\x02", 4));
    image.replace(168, 7, QByteArray("\x03\x00\x01\x01\x81\x42\x7F", 7));
    // Length 0x44 is 68, which fills the slot after its 4 head bytes. The last column is blank and
    // must survive both the read and the write.
    image.replace(240, 72, QByteArray("\x44\x00\x02\x04", 4) + QByteArray(67, '\x3E') + '\0');
    link.badge->setMemory(0, image);

    BadgeContent content;
    QVERIFY(BadgeReader(link.channel).read(content));
    // Wiped so that the bytes compared below can only come from the write. Bytes behind a short
    // record are zero in the image too, so the whole image can be compared.
    link.badge->setMemory(0, QByteArray(image.size(), '\0'));
    std::vector<BadgeWriter::Record> written;
    QVERIFY(BadgeWriter(link.channel).write(content, written, [](int, int) {}));

    // What was read is written back record for record; only bit 7 is gone.
    QByteArray expected = image;
    expected[172] = '\x01';
    QCOMPARE(link.badge->memory().left(image.size()), expected);
}
