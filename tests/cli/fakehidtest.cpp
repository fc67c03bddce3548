/*
 * Runs a probe program against one simulated badge and compares its printed lines, the logged
 * reports, the badge memory and the exit code with what is expected. A table row holds both the
 * scenario and the expected outcome; the test copies the scenario into the fixture's badge before
 * it starts the probe. A second test runs the probe twice on one fixture to show that memory
 * written by the first run reaches the second.
 */
#include "fakehidtest.h"

#include "clifixture.h"
#include "simulatedbadge.h"

#include <QTest>

// Lets the enum travel in a QVariant, which the column in probe_data and the QFETCH in probe both
// need. The macro has to stand at global scope, so it cannot move into the namespace below.
Q_DECLARE_METATYPE(ScenarioBadge::Open)

namespace
{

const QString path = QStringLiteral("/dev/hidraw7");
const QByteArray image = QByteArray::fromHex("aa55025a00000000");
const QByteArray newHeader = QByteArray::fromHex("aa55070000000000");
const QString readLine = QStringLiteral("/dev/hidraw7 00 55 AA 01 00 00 00 08 00");

CliRun runProbe(CliFixture& fixture, const QStringList& arguments)
{
    return fixture.runProgram(QStringLiteral(GLOWTAG_FAKEHID_PROBE), arguments);
}

} // namespace

void FakeHidTest::probe_data()
{
    QTest::addColumn<ScenarioBadge::Open>("open");
    QTest::addColumn<int>("appearAfterMs");
    QTest::addColumn<int>("goneAfterMs");
    QTest::addColumn<int>("dropWritesFrom");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("exitCode");

    const QString listed = QStringLiteral("device /dev/hidraw7 04d9:e002");
    const QString opened = QStringLiteral("open /dev/hidraw7 ok");
    const QString oldHeader = QStringLiteral("header /dev/hidraw7 aa 55 02 5a 00 00 00 00");
    // The write command, the data, then the read that checks them. Reports count from 0, so
    // dropWritesFrom 1 lets the command through and loses the data. Dropped reports are still
    // logged, and the unanswered read is expected three times in all.
    const QStringList writeAndRead{
        CliFixture::logLine(path, SimulatedBadge::writeCommandReport(0, 8)),
        CliFixture::logLine(path, SimulatedBadge::dataReport(newHeader)), readLine};
    const QStringList writing{QStringLiteral("--write"), QString::fromLatin1(newHeader.toHex())};
    const auto ok = ScenarioBadge::Open::Ok;

    // A -1 switches that part of the scenario off: the badge is there from the start, stays, and
    // drops nothing.
    QTest::newRow("reads the header")
        << ok << -1 << -1 << -1 << QStringList{} << QStringList{listed, opened, oldHeader}
        << QStringList{readLine} << image << 0;
    // A failed open comes before any report, so the log stays empty, and the probe still exits
    // with 0.
    QTest::newRow("denied") << ScenarioBadge::Open::Denied << -1 << -1 << -1 << QStringList{}
                            << QStringList{listed, "open /dev/hidraw7 failed: EACCES", "no badge"}
                            << QStringList{} << image << 0;
    QTest::newRow("fails") << ScenarioBadge::Open::Fails << -1 << -1 << -1 << QStringList{}
                           << QStringList{listed, "open /dev/hidraw7 failed: EIO", "no badge"}
                           << QStringList{} << image << 0;
    QTest::newRow("appears") << ok << 500 << -1 << -1 << QStringList{"--wait"}
                             << QStringList{"arrived /dev/hidraw7", opened, oldHeader}
                             << QStringList{readLine} << image << 0;
    QTest::newRow("goes") << ok << -1 << 500 << -1 << QStringList{"--wait-gone"}
                          << QStringList{listed, "gone /dev/hidraw7", "no badge"} << QStringList{}
                          << image << 0;
    QTest::newRow("writes") << ok << -1 << -1 << -1 << writing
                            << QStringList{listed, opened,
                                           "header /dev/hidraw7 aa 55 07 00 00 00 00 00"}
                            << writeAndRead << newHeader << 0;
    // Every report from the data on is dropped, so the read commands go unanswered too.
    QTest::newRow("drops writes") << ok << -1 << -1 << 1 << writing
                                  << QStringList{listed, opened, "header /dev/hidraw7 failed"}
                                  << writeAndRead + QStringList{readLine, readLine} << image << 2;
}

void FakeHidTest::probe()
{
    QFETCH(ScenarioBadge::Open, open);
    QFETCH(int, appearAfterMs);
    QFETCH(int, goneAfterMs);
    QFETCH(int, dropWritesFrom);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, out);
    QFETCH(QStringList, log);
    QFETCH(QByteArray, header);
    QFETCH(int, exitCode);

    CliFixture fixture;
    ScenarioBadge& badge = fixture.addBadge(path);
    badge.memory = image;
    badge.open = open;
    badge.appearAfterMs = appearAfterMs;
    badge.goneAfterMs = goneAfterMs;
    badge.dropWritesFrom = dropWritesFrom;

    const CliRun run = runProbe(fixture, arguments);
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.exitCode, exitCode);
    // The output ends in a newline, which would otherwise leave an empty last entry in the list.
    QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), out);
    QCOMPARE(run.log, log);
    const QByteArray memory = run.memory.value(path);
    QCOMPARE(memory.size(), SimulatedBadge::MemorySize);
    QCOMPARE(memory.left(header.size()), header);
}

void FakeHidTest::badgeKeepsMemoryBetweenRuns()
{
    CliFixture fixture;
    fixture.addBadge(path).memory = image;
    QVERIFY(runProbe(fixture, {"--write", QString::fromLatin1(newHeader.toHex())}).finished);
    const CliRun second = runProbe(fixture, {});
    QVERIFY2(second.finished, qPrintable(second.err));
    QVERIFY(second.out.contains(QStringLiteral("header /dev/hidraw7 aa 55 07 00 00 00 00 00")));
    // The log belongs to one run: the first run's write reports must not show up here.
    QCOMPARE(second.log, QStringList{readLine});
}
