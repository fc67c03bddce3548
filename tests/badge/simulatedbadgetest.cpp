/*
 * Drives a simulated badge over the same kind of connection a reader would use and checks its
 * answers, its memory and its log of reports. A fixture fills the memory with a known pattern and
 * opens the connection; a test then sets faults or delays, writes command reports and drains what
 * can be read. Expected answers are computed from the same pattern, independently of the badge.
 * Faults must be set before the commands they should shape, and reading starts only after the
 * writes are done.
 */
#include "simulatedbadgetest.h"

#include "simulatedbackend.h"
#include "simulatedbadge.h"

#include <QTest>

namespace
{

constexpr int NoWait = 0;
// An upper bound rather than a delay: the late answer waited for below is due after 30 ms, so the
// rest is margin for a slow machine.
constexpr int LongWait = 5000;

// The factor 7 is odd, so values repeat only after 256 bytes and an answer from a slightly wrong
// address shows. A shorter pattern is a prefix of a longer one, which lets tests cut expected
// bytes from whatever size reaches far enough.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

// Members are destroyed in reverse order, so the connection goes before the badge and the backend
// that opened it. Keep it declared last.
struct BadgeFixture {
    SimulatedBackend backend;
    std::shared_ptr<SimulatedBadge> badge =
        std::make_shared<SimulatedBadge>("/dev/hidraw3", QString());
    std::unique_ptr<HidConnection> connection;

    BadgeFixture()
    {
        backend.addDevice(badge, SimulatedBackend::Notice::Later);
        badge->setMemory(0, pattern(SimulatedBadge::MemorySize));
        HidOpenFailure failure;
        connection = backend.open("/dev/hidraw3", failure);
    }

    int write(const QByteArray& report)
    {
        // Returns the connection's own result: 9 for a whole report (a leading zero byte and 8
        // more), less for a short write, -1 for a failed one.
        return connection->write(reinterpret_cast<const std::uint8_t*>(report.constData()),
                                 static_cast<int>(report.size()));
    }

    // Every answer that can be read now.
    QList<QByteArray> answers(int firstWaitMs = NoWait)
    {
        QList<QByteArray> result;
        // Larger than the 9 bytes of a full answer, so an overlong report would show in the
        // comparison instead of being cut to fit.
        std::uint8_t buffer[64];
        int waitMs = firstWaitMs;
        // Only the first read may wait; the later ones take what is already due. Reports of one
        // delayed answer must therefore fall due together. A count of 0 or below ends the loop, so
        // an error looks the same as no more answers.
        for (int count; (count = connection->read(buffer, 64, waitMs)) > 0; waitMs = NoWait)
            result << QByteArray(reinterpret_cast<const char*>(buffer), count);
        return result;
    }
};

// The answers that carry `length` bytes from `address` on, `size` data bytes each.
QList<QByteArray> expectedAnswers(int address, int length, int size = 8)
{
    // The zeros stand for what the badge sends past the end of its memory: 8 bytes read from 4
    // before the end are 4 pattern bytes, then 4 zeros.
    const QByteArray memory = pattern(SimulatedBadge::MemorySize) + QByteArray(16, '\0');
    QList<QByteArray> result;
    // The last report is filled up with the memory that follows, not cut to the length asked for.
    // For 20 bytes at 16 the offsets are 0, 8 and 16, and the third report carries addresses 32 to
    // 39 although only 32 to 35 were requested.
    for (int offset = 0; offset < length; offset += size)
        result << QByteArray(1, '\0') + memory.mid(address + offset, size);
    return result;
}

} // namespace

void SimulatedBadgeTest::readCommand_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("answerCount");
    QTest::newRow("8 at 0") << 0 << 8 << 1;
    QTest::newRow("4 at 12") << 12 << 4 << 1;
    QTest::newRow("20 at 16") << 16 << 20 << 3;
    QTest::newRow("length 0") << 0 << 0 << 0;
    QTest::newRow("across the end") << SimulatedBadge::MemorySize - 4 << 8 << 1;
}

void SimulatedBadgeTest::readCommand()
{
    QFETCH(int, address);
    QFETCH(int, length);
    QFETCH(int, answerCount);
    BadgeFixture fixture;
    const QByteArray command = SimulatedBadge::commandReport(SimulatedBadge::ReadCommand,
                                                             static_cast<std::uint16_t>(address),
                                                             static_cast<std::uint16_t>(length));
    // Spells the report out by hand so that a mistake in commandReport cannot hide on both sides.
    // The low address byte comes first: 20 bytes at 16 give 0055aa010010001400. The fixed last
    // byte fits only lengths below 256.
    QCOMPARE(command.toHex(), QByteArray("0055aa0100") +
                                  QByteArray::number(address & 0xFF, 16).rightJustified(2, '0') +
                                  QByteArray::number(address >> 8, 16).rightJustified(2, '0') +
                                  QByteArray::number(length & 0xFF, 16).rightJustified(2, '0') +
                                  "00");
    QCOMPARE(fixture.write(command), 9);

    const QList<QByteArray> answers = fixture.answers();
    QCOMPARE(answers.size(), answerCount);
    QCOMPARE(answers, expectedAnswers(address, length));
}

// Ten bytes need two data reports of 8 and 2. The six ee bytes that fill up the second one must
// not reach memory.
void SimulatedBadgeTest::writeCommand()
{
    BadgeFixture fixture;
    const QList<QByteArray> reports = {
        SimulatedBadge::commandReport(SimulatedBadge::WriteCommand, 100, 10),
        QByteArray::fromHex("00a1a2a3a4a5a6a7a8"), QByteArray::fromHex("00b1b2eeeeeeeeeeee")};
    for (const QByteArray& report : reports)
        QCOMPARE(fixture.write(report), 9);

    QCOMPARE(fixture.badge->outputReports(), reports);
    // A write command and its data are not answered, so nothing may be queued before the read
    // below.
    QVERIFY(fixture.answers().isEmpty());
    const QByteArray memory = fixture.badge->memory();
    QCOMPARE(memory.mid(100, 10), QByteArray::fromHex("a1a2a3a4a5a6a7a8b1b2"));
    // The 4 bytes before and the 8 bytes after the written range must still hold the pattern; the
    // latter would catch the ee filling.
    QCOMPARE(memory.mid(96, 4), pattern(100).mid(96, 4));
    QCOMPARE(memory.mid(110, 8), pattern(118).mid(110, 8));

    // After its data the badge takes commands again.
    fixture.write(SimulatedBadge::commandReport(SimulatedBadge::ReadCommand, 104, 8));
    // Addresses 104 to 109 hold written bytes, 110 and 111 the old pattern: 110 * 7 + 3 = 773,
    // which is 05 in one byte, then 0c.
    QCOMPARE(fixture.answers(),
             QList<QByteArray>({QByteArray::fromHex("00a5a6a7a8b1b2") + pattern(112).mid(110, 2)}));
}

void SimulatedBadgeTest::knobs_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("answerSize");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("firstWaitMs");
    QTest::addColumn<int>("answerCount");
    QTest::newRow("silent") << true << 8 << 0 << NoWait << 0;
    QTest::newRow("short answers") << false << 5 << 0 << NoWait << 4;
    // An hour's delay cannot run out during the test, so a read without waiting must find nothing.
    QTest::newRow("late answer, not yet due") << false << 8 << 3600000 << NoWait << 0;
    QTest::newRow("late answer, waited for") << false << 8 << 30 << LongWait << 3;
}

void SimulatedBadgeTest::knobs()
{
    QFETCH(bool, silent);
    QFETCH(int, answerSize);
    QFETCH(int, delayMs);
    QFETCH(int, firstWaitMs);
    QFETCH(int, answerCount);
    BadgeFixture fixture;
    fixture.badge->setSilent(silent);
    fixture.badge->setAnswerSize(answerSize);
    fixture.badge->setAnswerDelay(std::chrono::milliseconds(delayMs));

    fixture.write(SimulatedBadge::commandReport(SimulatedBadge::ReadCommand, 40, 20));
    const QList<QByteArray> answers = fixture.answers(firstWaitMs);
    QCOMPARE(answers.size(), answerCount);
    // Cutting the expected list to the count makes it empty for the rows without answers and
    // leaves it whole for the others.
    QCOMPARE(answers, expectedAnswers(40, 20, answerSize).mid(0, answerCount));
}

// A fault for some read commands shapes only their answers; the reads before and after are
// answered whole, in order behind a late one unless it is overtaken.
void SimulatedBadgeTest::readFault_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("reportSize");
    QTest::addColumn<int>("reportLimit");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("overtaken");
    QTest::addColumn<QList<QByteArray>>("answers");

    const QList<QByteArray> whole = expectedAnswers(40, 20);
    // Taken from a default ReadFault, so rows that don't limit the reports follow the badge's own
    // default.
    const int unlimited = SimulatedBadge::ReadFault{}.reportLimit;
    QTest::newRow("none to the second read") << 0 << 8 << 0 << 1 << 1 << false << whole + whole;
    // A count of 2 covers the second and third reads, so only the first is answered.
    QTest::newRow("none from the second read on") << 0 << 8 << 0 << 2 << 1 << false << whole;
    QTest::newRow("second answer in 3-byte reports")
        << 0 << 3 << unlimited << 1 << 1 << false << whole + expectedAnswers(40, 20, 3) + whole;
    // The limit counts reports, not bytes: one report of 3 bytes is left of the 20 requested.
    QTest::newRow("second answer cut to one report")
        << 0 << 3 << 1 << 1 << 1 << false << whole + expectedAnswers(40, 3, 3) + whole;
    QTest::newRow("second answer sent twice")
        << 0 << 8 << unlimited << 1 << 2 << false << whole + whole + whole + whole;
    // Answers keep their order, so the third, though due, stays behind the second and only the
    // first can be read.
    QTest::newRow("second answer not yet due holds back the third")
        << 3600000 << 8 << unlimited << 1 << 1 << false << whole;
    QTest::newRow("second answer not yet due, overtaken by the third")
        << 3600000 << 8 << unlimited << 1 << 1 << true << whole + whole;
}

void SimulatedBadgeTest::readFault()
{
    QFETCH(int, delayMs);
    QFETCH(int, reportSize);
    QFETCH(int, reportLimit);
    QFETCH(int, count);
    QFETCH(int, copies);
    QFETCH(bool, overtaken);
    QFETCH(QList<QByteArray>, answers);
    BadgeFixture fixture;
    // Reads are counted from 0, so 1 means the second one; the fault then lasts for `count` reads.
    fixture.badge->setReadFault(1,
                                SimulatedBadge::ReadFault{std::chrono::milliseconds(delayMs),
                                                          reportSize, reportLimit, copies,
                                                          overtaken},
                                count);
    // A write command does not count as a read.
    fixture.write(SimulatedBadge::writeCommandReport(4000, 0));
    // The write above has length 0 and thus no data reports, so the first read must already be
    // taken as a command, not as data.
    for (int read = 0; read < 3; ++read)
        fixture.write(SimulatedBadge::readCommandReport(40, 20));
    QCOMPARE(fixture.answers(), answers);
}

void SimulatedBadgeTest::failingWrites()
{
    BadgeFixture fixture;
    // Counts write attempts from 0 since the start, not from this call: the second write returns
    // 5, and the later call with 2 makes the third return -1.
    fixture.badge->failWritesFrom(1, 5);
    const QByteArray read = SimulatedBadge::commandReport(SimulatedBadge::ReadCommand, 0, 8);
    QCOMPARE(fixture.write(read), 9);
    QCOMPARE(fixture.write(read), 5);
    fixture.badge->failWritesFrom(2, -1);
    QCOMPARE(fixture.write(read), -1);
    // Only the first command reached the badge, and every attempt is logged.
    QCOMPARE(fixture.answers(), expectedAnswers(0, 8));
    QCOMPARE(fixture.badge->outputReports(), QList<QByteArray>({read, read, read}));
}

// Removal must fail both the connection already open and a new attempt to open the node. The
// refused open does not count as one, while closing the old connection still does, hence 1 and 1.
void SimulatedBadgeTest::removedBadgeRefusesReports()
{
    BadgeFixture fixture;
    fixture.backend.removeDevice(fixture.badge, SimulatedBackend::Notice::Later);
    std::uint8_t buffer[9];
    QCOMPARE(fixture.connection->read(buffer, 9, LongWait), -1);
    QCOMPARE(fixture.write(SimulatedBadge::commandReport(SimulatedBadge::ReadCommand, 0, 8)), -1);
    HidOpenFailure failure;
    QCOMPARE(fixture.backend.open("/dev/hidraw3", failure), nullptr);
    QCOMPARE(failure.error, ENOENT);
    fixture.connection.reset();
    QCOMPARE(fixture.badge->openCount(), 1);
    QCOMPARE(fixture.badge->closeCount(), 1);
}
