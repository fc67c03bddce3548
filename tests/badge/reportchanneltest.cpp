#include "reportchanneltest.h"

#include "badgelink.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <utility>
#include <vector>

namespace
{
using Commands = QList<QByteArray>;
// Waits that time out in the tests below, shortened so that they cost little.
constexpr int shortWaitMs = 200;
constexpr auto read = &SimulatedBadge::readCommandReport;
constexpr auto write = &SimulatedBadge::writeCommandReport;
constexpr auto dataReport = &SimulatedBadge::dataReport;

// Memory whose every byte tells its own address.
QByteArray countingBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

QByteArray readBack(BadgeLink& link, int count, int address, bool& ok)
{
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(count) + 1, 0xEE);
    ok = link.channel.ReadMemory(buffer.data(), static_cast<std::uint16_t>(count),
                                 static_cast<std::uint16_t>(address));
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), count);
}

} // namespace

void ReportChannelTest::readMemory_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("answerSize");
    QTest::addColumn<Commands>("commands");
    QTest::addColumn<bool>("ok");

    QTest::newRow("8 at 0") << 0 << 8 << 8 << Commands{read(0, 8)} << true;
    QTest::newRow("4 at 12 ends in its block") << 12 << 4 << 8 << Commands{read(12, 4)} << true;
    QTest::newRow("10 at 12 split at 16")
        << 12 << 10 << 8 << Commands{read(12, 4), read(16, 6)} << true;
    QTest::newRow("20 at 16, three answers") << 16 << 20 << 8 << Commands{read(16, 20)} << true;
    QTest::newRow("count 0") << 0 << 0 << 8 << Commands{read(0, 0)} << true;
    QTest::newRow("answers of 5 bytes") << 0 << 8 << 5 << Commands{read(0, 8)} << true;
    QTest::newRow("answers of 1 byte") << 16 << 20 << 1 << Commands{read(16, 20)} << true;
    QTest::newRow("top of a 12296-byte map") << 12290 << 6 << 8 << Commands{read(12290, 6)} << true;
    // Each attempt starts over with the boundary part, which a 3-byte answer cannot fill.
    QTest::newRow("short boundary answer fails all attempts")
        << 12 << 10 << 3 << Commands{read(12, 4), read(12, 4), read(12, 4)} << false;
}

void ReportChannelTest::readMemory()
{
    QFETCH(int, address);
    QFETCH(int, count);
    QFETCH(int, answerSize);
    QFETCH(Commands, commands);
    QFETCH(bool, ok);
    BadgeLink link;
    // A short boundary answer is followed by the rest of it, a report too many, after which the
    // channel waits for quiet.
    link.channel.setTimeoutMs(shortWaitMs);
    link.badge->setMemory(0, countingBytes(SimulatedBadge::MemorySize));
    link.badge->setAnswerSize(answerSize);

    bool succeeded = false;
    const QByteArray bytes = readBack(link, count, address, succeeded);
    QCOMPARE(succeeded, ok);
    QCOMPARE(link.badge->outputReports(), commands);
    if (ok)
        QCOMPARE(bytes, link.badge->memory().mid(address, count));
}

// Reports with another ID, more than 8 data bytes or none at all are no answer; the real
// answer behind them is taken.
void ReportChannelTest::strayReportsAreNoAnswer_data()
{
    QTest::addColumn<QByteArray>("stray");
    QTest::newRow("report ID 1") << QByteArray("\x01"
                                               "ABCDEFGH",
                                               9);
    QTest::newRow("9 data bytes") << QByteArray("\x00"
                                                "ABCDEFGHI",
                                                10);
    QTest::newRow("no data bytes") << QByteArray(1, '\0');
}

void ReportChannelTest::strayReportsAreNoAnswer()
{
    QFETCH(QByteArray, stray);
    BadgeLink link;
    link.badge->setMemory(0, QByteArray("\xAA\x55\x02\x03\x00\x00\x00\x00", 8));
    // It waits in the device until the read takes it.
    link.badge->queueInputReport(stray);

    bool succeeded = false;
    QCOMPARE(readBack(link, 8, 0, succeeded), link.badge->memory().left(8));
    QVERIFY(succeeded);
    QCOMPARE(link.badge->outputReports().size(), 1);
}

void ReportChannelTest::silentBadgeCostsThreeTimeOuts()
{
    BadgeLink link;
    link.badge->setSilent(true);
    // A report with another ID is dropped, so it does not end the first wait.
    link.badge->queueInputReport(QByteArray("\x01"
                                            "ABCDEFGH",
                                            9));
    QElapsedTimer clock;
    clock.start();
    bool succeeded = true;
    readBack(link, 8, 0, succeeded);
    QVERIFY(!succeeded);
    QCOMPARE(link.badge->outputReports(), (Commands{read(0, 8), read(0, 8), read(0, 8)}));
    // Each attempt ends with its own full wait.
    QVERIFY(clock.elapsed() >= 3 * ReportChannel::TimeoutMs);
    QCOMPARE(link.channel.ReplyLen, ReportChannel::TimedOut);
}

// The answer to the first command comes after its wait ended; the second command takes it.
void ReportChannelTest::lateAnswerServesTheNextCommand()
{
    BadgeLink link;
    link.badge->setMemory(8, QByteArray("\x05\x00\x01\x02", 4));
    link.badge->setAnswerDelay(std::chrono::milliseconds(ReportChannel::TimeoutMs + 300));
    bool succeeded = false;
    QCOMPARE(readBack(link, 4, 8, succeeded), QByteArray("\x05\x00\x01\x02", 4));
    QVERIFY(succeeded);
    QCOMPARE(link.badge->outputReports(), (Commands{read(8, 4), read(8, 4)}));
}

// Two reads in turn while one answer of the first goes wrong: each read that succeeds holds its
// own bytes, whatever comes late or not at all.
void ReportChannelTest::staleAnswersFillNoOtherRead_data()
{
    QTest::addColumn<int>("firstAddress");
    QTest::addColumn<int>("firstCount");
    QTest::addColumn<int>("faultyRead");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("reportLimit");
    QTest::addColumn<int>("copies");
    QTest::addColumn<Commands>("commands");

    const int late = shortWaitMs * 3 / 2;
    // Later than the wait after the time-out, so that the next command is written before it.
    const int veryLate = shortWaitMs * 5 / 2;
    const int whole = SimulatedBadge::ReadFault{}.reportLimit;
    // The retry takes the late answer, which holds the same bytes; its own answer comes behind.
    QTest::newRow("late answer, then another read")
        << 0 << 8 << 0 << late << whole << 1 << Commands{read(0, 8), read(0, 8), read(64, 8)};
    QTest::newRow("late answer in three reports, then another read")
        << 16 << 20 << 0 << late << whole << 1 << Commands{read(16, 20), read(16, 20), read(64, 8)};
    QTest::newRow("answer late by 2.5 waits, then another read")
        << 0 << 8 << 0 << veryLate << whole << 1
        << Commands{read(0, 8), read(0, 8), read(0, 8), read(64, 8)};
    // The retry starts with the head, which the late rest must not fill.
    QTest::newRow("late rest of a split read")
        << 12 << 10 << 1 << late << whole << 1
        << Commands{read(12, 4), read(16, 6), read(12, 4), read(16, 6), read(64, 8)};
    QTest::newRow("rest of a split read late by 2.5 waits")
        << 12 << 10 << 1 << veryLate << whole << 1
        << Commands{read(12, 4), read(16, 6), read(12, 4), read(16, 6), read(64, 8)};
    QTest::newRow("head of a split read late by 2.5 waits")
        << 12 << 10 << 0 << veryLate << whole << 1
        << Commands{read(12, 4), read(12, 4), read(12, 4), read(16, 6), read(64, 8)};
    // Only the first report comes: the retry waits out the rest once, and not for ever.
    QTest::newRow("answer cut short, then another read")
        << 16 << 20 << 0 << 0 << 1 << 1 << Commands{read(16, 20), read(16, 20), read(64, 8)};
    QTest::newRow("lost answer, then another read")
        << 0 << 8 << 0 << 0 << 0 << 1 << Commands{read(0, 8), read(0, 8), read(64, 8)};
    // The copy is a report too many: the attempt that took the first fails.
    QTest::newRow("answer sent twice, then another read")
        << 0 << 8 << 0 << 0 << whole << 2 << Commands{read(0, 8), read(0, 8), read(64, 8)};
    QTest::newRow("head of a split read sent twice")
        << 12 << 10 << 0 << 0 << whole << 2
        << Commands{read(12, 4), read(12, 4), read(16, 6), read(64, 8)};
    QTest::newRow("rest of a split read sent twice")
        << 12 << 10 << 1 << 0 << whole << 2
        << Commands{read(12, 4), read(16, 6), read(12, 4), read(16, 6), read(64, 8)};
}

void ReportChannelTest::staleAnswersFillNoOtherRead()
{
    QFETCH(int, firstAddress);
    QFETCH(int, firstCount);
    QFETCH(int, faultyRead);
    QFETCH(int, delayMs);
    QFETCH(int, reportLimit);
    QFETCH(int, copies);
    QFETCH(Commands, commands);
    BadgeLink link;
    link.channel.setTimeoutMs(shortWaitMs);
    link.badge->setMemory(0, countingBytes(SimulatedBadge::MemorySize));
    link.badge->setReadFault(
        faultyRead,
        SimulatedBadge::ReadFault{std::chrono::milliseconds(delayMs), 8, reportLimit, copies});

    bool succeeded = false;
    QCOMPARE(readBack(link, firstCount, firstAddress, succeeded),
             link.badge->memory().mid(firstAddress, firstCount));
    QVERIFY(succeeded);
    QCOMPARE(readBack(link, 8, 64, succeeded), link.badge->memory().mid(64, 8));
    QVERIFY(succeeded);
    QCOMPARE(link.badge->outputReports(), commands);
}

// The memory map read whole region by region, as the command-line tool does, while every answer
// comes after its wait: each region's retry takes the answer to its first command, and the answer
// to the retry is dropped before the next region, also when it comes just as that wait ends.
void ReportChannelTest::everyAnswerLateReadsEachRegionExactly()
{
    BadgeLink link;
    link.channel.setTimeoutMs(shortWaitMs);
    link.badge->setMemory(0, countingBytes(SimulatedBadge::MemorySize));
    link.badge->setAnswerDelay(std::chrono::milliseconds(shortWaitMs * 6 / 5));
    const std::vector<std::pair<int, int>> regions{{0, 8}, {8, 256}, {264, 256}};
    Commands expected;
    for (const auto& [address, count] : regions) {
        bool succeeded = false;
        QCOMPARE(readBack(link, count, address, succeeded),
                 link.badge->memory().mid(address, count));
        QVERIFY(succeeded);
        expected << read(address, count) << read(address, count);
    }
    QCOMPARE(link.badge->outputReports(), expected);
}

// An answer owed from before a write holds the bytes that the write replaced, as when a verify
// follows the readback of an upload: the same read after the write waits it out rather than take
// it, also when it comes while that read waits for its own.
void ReportChannelTest::owedAnswerFillsNoReadAfterAWrite()
{
    BadgeLink link;
    link.channel.setTimeoutMs(shortWaitMs);
    link.badge->setMemory(0, countingBytes(SimulatedBadge::MemorySize));
    // The retry's answer comes 0.75 waits after it, 1.75 waits from the start, then the look for
    // a report too many lasts 1.125 waits: the read after the write waits for its answer from
    // 2.875 to 3.625 waits, and the first answer comes in the middle.
    link.badge->setAnswerDelay(std::chrono::milliseconds(shortWaitMs * 3 / 4));
    link.badge->setReadFault(
        0, SimulatedBadge::ReadFault{std::chrono::milliseconds(shortWaitMs * 13 / 4), 8,
                                     SimulatedBadge::ReadFault{}.reportLimit, 1, true});
    bool succeeded = false;
    QCOMPARE(readBack(link, 8, 0, succeeded), link.badge->memory().left(8));
    QVERIFY(succeeded);
    const QByteArray written(8, '\x5A');
    QVERIFY(link.channel.writeTransfer(
        0, reinterpret_cast<const std::uint8_t*>(written.constData()), 8));
    QCOMPARE(readBack(link, 8, 0, succeeded), written);
    QVERIFY(succeeded);
}

// A badge that sends one report per millisecond sends the copy of an answer after it, still on
// its way when the answer is complete. It is caught before the next command is written, and every
// read gives the badge's own bytes.
void ReportChannelTest::pacedCopyServesNoOtherRead_data()
{
    QTest::addColumn<int>("copiedRead");
    QTest::addColumn<int>("intervalMs");
    // A full-speed device may poll its endpoint at any interval up to 255 ms.
    for (const int intervalMs : {1, 25, 40}) {
        const QByteArray pace = QByteArray::number(intervalMs) + " ms per report";
        QTest::newRow("answer in one report, " + pace) << 0 << intervalMs;
        QTest::newRow("answer in three reports, " + pace) << 1 << intervalMs;
        QTest::newRow("head of a split read, " + pace) << 2 << intervalMs;
        QTest::newRow("rest of a split read, " + pace) << 3 << intervalMs;
    }
}

void ReportChannelTest::pacedCopyServesNoOtherRead()
{
    QFETCH(int, copiedRead);
    QFETCH(int, intervalMs);
    BadgeLink link;
    link.channel.setTimeoutMs(shortWaitMs);
    link.badge->setMemory(0, countingBytes(SimulatedBadge::MemorySize));
    link.badge->setReportInterval(std::chrono::milliseconds(intervalMs));
    link.badge->setReadFault(
        copiedRead, SimulatedBadge::ReadFault{{}, 8, SimulatedBadge::ReadFault{}.reportLimit, 2});
    // The third is split at 32 into reads 2 and 3.
    const std::vector<std::pair<int, int>> regions{{0, 8}, {8, 20}, {28, 8}, {40, 8}};
    for (const auto& [address, count] : regions) {
        bool succeeded = false;
        QCOMPARE(readBack(link, count, address, succeeded),
                 link.badge->memory().mid(address, count));
        QVERIFY(succeeded);
    }
}

// At a slow pace an answer that comes more than the resynchronising waits late still runs into the
// reads after it: none of them may take its reports for their own.
void ReportChannelTest::pacedLateAnswerServesNoOtherRead_data()
{
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<int>("delayMs");
    for (const int intervalMs : {25, 40}) {
        const QByteArray pace = ", " + QByteArray::number(intervalMs) + " ms per report";
        QTest::newRow("rest of a split read 3.01 waits late" + pace)
            << intervalMs << shortWaitMs * 301 / 100;
        QTest::newRow("rest of a split read 3.5 waits late" + pace)
            << intervalMs << shortWaitMs * 7 / 2;
    }
}

void ReportChannelTest::pacedLateAnswerServesNoOtherRead()
{
    QFETCH(int, intervalMs);
    QFETCH(int, delayMs);
    BadgeLink link;
    link.channel.setTimeoutMs(shortWaitMs);
    link.badge->setMemory(0, countingBytes(SimulatedBadge::MemorySize));
    link.badge->setReportInterval(std::chrono::milliseconds(intervalMs));
    link.badge->setReadFault(1, SimulatedBadge::ReadFault{std::chrono::milliseconds(delayMs), 8,
                                                          SimulatedBadge::ReadFault{}.reportLimit});
    // Split at 8 into a head of 4 bytes and a rest of three reports.
    const std::vector<std::pair<int, int>> regions{{4, 28}, {40, 16}, {64, 8}};
    for (const auto& [address, count] : regions) {
        bool succeeded = false;
        const QByteArray read = readBack(link, count, address, succeeded);
        if (succeeded)
            QCOMPARE(read, link.badge->memory().mid(address, count));
    }
}

// Answers that never come, or stop short, cost at most one wait per attempt.
void ReportChannelTest::missingAnswersCostOneWaitPerAttempt_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("reportSize");
    QTest::addColumn<int>("reportLimit");
    QTest::addColumn<int>("waits");

    const int attempts = ReportChannel::Attempts;
    QTest::newRow("no answer") << 0 << 8 << 8 << 0 << attempts;
    QTest::newRow("cut to 4 bytes") << 0 << 8 << 4 << 1 << attempts;
    QTest::newRow("three reports cut to one") << 16 << 20 << 8 << 1 << attempts;
    // The short head fails its attempt at once.
    QTest::newRow("split read, head cut to one report of 3 bytes") << 12 << 10 << 3 << 1 << 0;
}

void ReportChannelTest::missingAnswersCostOneWaitPerAttempt()
{
    QFETCH(int, address);
    QFETCH(int, count);
    QFETCH(int, reportSize);
    QFETCH(int, reportLimit);
    QFETCH(int, waits);
    BadgeLink link;
    link.channel.setTimeoutMs(shortWaitMs);
    link.badge->setReadFault(
        0, SimulatedBadge::ReadFault{std::chrono::milliseconds(0), reportSize, reportLimit},
        std::numeric_limits<int>::max());
    QElapsedTimer clock;
    clock.start();
    bool succeeded = true;
    readBack(link, count, address, succeeded);
    const qint64 elapsed = clock.elapsed();
    QVERIFY(!succeeded);
    QCOMPARE(link.commands().size(), ReportChannel::Attempts);
    // The last attempt ended as its wait ran out, or at once; a whole wait more is far beyond
    // what the rest of the work takes.
    QCOMPARE(link.channel.ReplyLen == ReportChannel::TimedOut, waits > 0);
    QVERIFY2(elapsed >= waits * shortWaitMs && elapsed < (waits + 1) * shortWaitMs,
             qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

void ReportChannelTest::failingWrites_data()
{
    QTest::addColumn<int>("failingFrom");
    QTest::addColumn<int>("result");
    QTest::addColumn<Commands>("commands");

    QTest::newRow("every write fails")
        << 0 << -1 << Commands{read(12, 4), read(12, 4), read(12, 4)};
    QTest::newRow("every write is short")
        << 0 << 8 << Commands{read(12, 4), read(12, 4), read(12, 4)};
    QTest::newRow("second command of the split fails")
        << 1 << -1 << Commands{read(12, 4), read(16, 6), read(12, 4), read(12, 4)};
}

void ReportChannelTest::failingWrites()
{
    QFETCH(int, failingFrom);
    QFETCH(int, result);
    QFETCH(Commands, commands);
    BadgeLink link;
    link.badge->failWritesFrom(failingFrom, result);
    QElapsedTimer clock;
    clock.start();
    bool succeeded = true;
    readBack(link, 10, 12, succeeded);
    QVERIFY(!succeeded);
    QCOMPARE(link.badge->outputReports(), commands);
    // A command that was not written is not waited for.
    QVERIFY(clock.elapsed() < ReportChannel::TimeoutMs);
}

void ReportChannelTest::writeSlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Commands>("reports");

    QTest::newRow("slot 0, AB") << 0 << QByteArray("AB")
                                << Commands{write(8, 6), dataReport(QByteArray("\x02\x00\x02\x01"
                                                                               "AB",
                                                                               6))};
    QTest::newRow("empty record, one data report")
        << 1 << QByteArray()
        << Commands{write(264, 4), dataReport(QByteArray("\x00\x00\x02\x01", 4))};
    QTest::newRow("4 payload bytes, one data report")
        << 3 << QByteArray("wxyz")
        << Commands{write(776, 8), dataReport(QByteArray("\x04\x00\x02\x01"
                                                         "wxyz",
                                                         8))};
    QTest::newRow("5 payload bytes, the second report padded")
        << 4 << QByteArray("vwxyz")
        << Commands{write(1032, 9),
                    dataReport(QByteArray("\x05\x00\x02\x01"
                                          "vwxy",
                                          8)),
                    dataReport("z")};
    QTest::newRow("slot 5 at 1544")
        << 5 << QByteArray("\x7F", 1)
        << Commands{write(1544, 5), dataReport(QByteArray("\x01\x00\x02\x01\x7F", 5))};
}

void ReportChannelTest::writeSlot()
{
    QFETCH(int, slot);
    QFETCH(QByteArray, payload);
    QFETCH(Commands, reports);
    BadgeLink link;
    QByteArray record;
    QVERIFY(link.channel.WriteSlot(reinterpret_cast<const std::uint8_t*>(payload.constData()),
                                   static_cast<int>(payload.size()), slot, 2, 1, record));
    QCOMPARE(link.badge->outputReports(), reports);
    const int address = link.channel.descriptor().slotAddress(slot);
    QCOMPARE(link.badge->memory().mid(address + 4, payload.size()), payload);
    QCOMPARE(link.badge->memory().mid(address, record.size()), record);
    QCOMPARE(record.size(), payload.size() + 4);
}

void ReportChannelTest::writeTransferStopsAtFailingReport()
{
    BadgeLink link;
    link.badge->failWritesFrom(2, -1);
    const QByteArray data(20, 'x');
    QVERIFY(!link.channel.writeTransfer(
        100, reinterpret_cast<const std::uint8_t*>(data.constData()), 20));
    QCOMPARE(link.badge->outputReports().size(), 3);
}

// A badge's slots may be smaller than a record's head; such a record is never written.
void ReportChannelTest::recordTooLongForItsSlotIsRefused()
{
    BadgeLink tiny(SimulatedBadge::descriptor(1, 8, 8, 3, 6));
    QByteArray record;
    QVERIFY(!tiny.channel.WriteSlot(nullptr, 0, 0, 0, 0, record));
    const std::uint8_t columns[3] = {1, 2, 3};
    QVERIFY(!tiny.channel.WriteSlot(columns, 3, 4, 0, 0, record));
    QVERIFY(tiny.channel.WriteSlot(columns, 2, 5, 0, 0, record));
    QCOMPARE(tiny.badge->outputReports().size(), 2);

    BadgeLink standard;
    const QByteArray tooLong(253, 'x');
    QVERIFY(!standard.channel.WriteSlot(reinterpret_cast<const std::uint8_t*>(tooLong.constData()),
                                        253, 0, 0, 0, record));
    QVERIFY(standard.badge->outputReports().isEmpty());
}

void ReportChannelTest::noDeviceFailsAtOnce()
{
    BadgeLink link;
    link.channel.setDevice(nullptr);
    bool succeeded = true;
    readBack(link, 8, 0, succeeded);
    QVERIFY(!succeeded);
    QByteArray record;
    QVERIFY(!link.channel.WriteSlot(nullptr, 0, 0, 0, 0, record));
    QVERIFY(link.badge->outputReports().isEmpty());
}
