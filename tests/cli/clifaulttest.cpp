#include "clifaulttest.h"

#include "clifixture.h"
#include "reportchannel.h"
#include "sampleimages.h"
#include "simulatedbadge.h"

#include <QTest>

#include <memory>
#include <vector>

namespace
{
const QString node = QStringLiteral("/dev/hidraw7");

// Every run here waits out whole answer waits of 1000 ms, some many of them.
constexpr int TimeLimitMs = 120000;

ScenarioBadge& addBadge(CliFixture& fixture, const QByteArray& image)
{
    ScenarioBadge& badge = fixture.addBadge(node, SampleImages::serialNumber());
    badge.memory = image;
    return badge;
}

int readCommands(const CliRun& run)
{
    // The command's marks and number, as the log shows them.
    const QString read = node + QStringLiteral(" 00 55 AA 01 ");
    int count = 0;
    for (const QString& line : run.log)
        count += line.startsWith(read);
    return count;
}

// A faulty run gives exactly the clean run's JSON, or fails with exit 1 and nothing written.
bool exactOrFailed(const CliRun& run, const CliRun& clean, bool mustRecover, QByteArray& why)
{
    if (!run.finished)
        why = "did not finish: " + run.err.toUtf8();
    else if (run.exitCode == 0 && run.out != clean.out)
        why = "other content:\n" + run.out.toUtf8();
    else if (run.exitCode != 0 && (mustRecover || run.exitCode != 1 || !run.out.isEmpty()))
        why = "exit " + QByteArray::number(run.exitCode) + ": " + run.err.toUtf8();
    return why.isEmpty();
}
} // namespace

void CliFaultTest::answerFaultAtEveryRead_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("intervalUs");
    QTest::addColumn<bool>("mustRecover");
    // Later than the wait after the time-out, so that it comes while another command waits.
    QTest::newRow("late by 2.5 waits") << ReportChannel::TimeoutMs * 5 / 2 << 1 << 0 << true;
    QTest::newRow("sent twice") << 0 << 2 << 0 << true;
    // The copy is still on its way when the answer is complete.
    QTest::newRow("sent twice, one report per ms") << 0 << 2 << 1000 << true;
    // A full-speed device may poll its endpoint at any interval up to 255 ms.
    QTest::newRow("sent twice, 25 ms per report") << 0 << 2 << 25000 << true;
    QTest::newRow("sent twice, 40 ms per report") << 0 << 2 << 40000 << true;
    // Later than the resynchronising waits: the badge's reports run into the reads after it,
    // which may fail but never take them for their own.
    QTest::newRow("late by 3.01 waits, 25 ms per report")
        << ReportChannel::TimeoutMs * 301 / 100 << 1 << 25000 << false;
    QTest::newRow("late by 3.5 waits, 25 ms per report")
        << ReportChannel::TimeoutMs * 7 / 2 << 1 << 25000 << false;
}

// Each read in turn, every run side by side, since most of their time is spent waiting.
void CliFaultTest::answerFaultAtEveryRead()
{
    QFETCH(int, delayMs);
    QFETCH(int, copies);
    QFETCH(int, intervalUs);
    QFETCH(bool, mustRecover);
    CliFixture cleanFixture;
    addBadge(cleanFixture, SampleImages::mixed());
    const CliRun clean = cleanFixture.run({QStringLiteral("dump")});
    QVERIFY2(clean.exitCode == 0, qPrintable(clean.err));
    const int reads = readCommands(clean);
    QVERIFY(reads > 7);

    std::vector<std::unique_ptr<CliFixture>> fixtures;
    for (int read = 0; read < reads; ++read) {
        auto& fixture = fixtures.emplace_back(std::make_unique<CliFixture>());
        ScenarioBadge& badge = addBadge(*fixture, SampleImages::mixed());
        badge.faultyRead = read;
        badge.faultyReadDelayMs = delayMs;
        badge.faultyReadCopies = copies;
        badge.reportIntervalUs = intervalUs;
        fixture->setTimeLimit(TimeLimitMs);
        fixture->start({QStringLiteral("dump")});
    }
    for (int read = 0; read < reads; ++read) {
        QByteArray why;
        QVERIFY2(exactOrFailed(fixtures[static_cast<std::size_t>(read)]->finish(), clean,
                               mustRecover, why),
                 "fault at read " + QByteArray::number(read) + ": " + why);
    }
}

void CliFaultTest::everyAnswerLate_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("mustRecover");
    // Each read's retry takes the answer to the attempt before it, which holds the same bytes;
    // a read split at a block boundary never gets its second part in time.
    QTest::newRow("no message longer than 4 bytes: no read is split")
        << SampleImages::shortMessages() << true;
    QTest::newRow("longer messages") << SampleImages::mixed() << false;
}

void CliFaultTest::everyAnswerLate()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, mustRecover);
    CliFixture cleanFixture;
    addBadge(cleanFixture, image);
    const CliRun clean = cleanFixture.run({QStringLiteral("dump")});
    QVERIFY2(clean.exitCode == 0, qPrintable(clean.err));

    CliFixture fixture;
    addBadge(fixture, image).answerDelayMs = ReportChannel::TimeoutMs * 6 / 5;
    fixture.setTimeLimit(TimeLimitMs);
    QByteArray why;
    QVERIFY2(exactOrFailed(fixture.run({QStringLiteral("dump")}), clean, mustRecover, why), why);
}

void CliFaultTest::verifyAfterALateAnswer()
{
    // Every message whole, so that only the header is read before the upload.
    QByteArray file = R"({"brightness": 5, "messages": [)";
    for (int message = 1; message <= 6; ++message)
        file += QByteArray(message > 1 ? "," : "") +
                R"({"speed": 2, "mode": "freeze", "text": "M)" + QByteArray::number(message) +
                R"("})";
    file += "]}";
    CliFixture cleanFixture;
    addBadge(cleanFixture, SampleImages::mixed());
    const CliRun clean = cleanFixture.run({QStringLiteral("send"), QStringLiteral("-")}, file);
    QVERIFY2(clean.exitCode == 0, qPrintable(clean.err));

    CliFixture fixture;
    ScenarioBadge& badge = addBadge(fixture, SampleImages::mixed());
    // The header's retry is answered 1.3 waits from the start, and the look for a report too many
    // ends at 1.75: verify reads the header from then until 2.05, and the first answer, which
    // holds the header as it was, comes at 1.9.
    badge.answerDelayMs = ReportChannel::TimeoutMs * 3 / 10;
    badge.faultyRead = 0;
    badge.faultyReadDelayMs = ReportChannel::TimeoutMs * 19 / 10;
    badge.faultyReadOvertaken = true;
    const CliRun run = fixture.run(
        {QStringLiteral("send"), QStringLiteral("-"), QStringLiteral("--verify")}, file);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("verified: every byte written reads back the same")),
             qPrintable(run.err));
    QCOMPARE(run.memory.value(node), clean.memory.value(node));
}
