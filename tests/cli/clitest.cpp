#include "clitest.h"

#include "badgeheader.h"
#include "clifixture.h"
#include "simulatedbadge.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

Q_DECLARE_METATYPE(ScenarioBadge::Open)

namespace
{
const QString node = QStringLiteral("/dev/hidraw7");
const QString summary = QStringLiteral("ISO-8859-1, speed 1 to 8, brightness 1 to 8, 4 text slots "
                                       "of 256 bytes, 2 graphic slots of 512 bytes");

// A header with brightness 3 and flags 0x5A, message 2 "Hi" at speed 4 in "scroll up", and
// message 5 two columns wide.
QByteArray knownImage()
{
    QByteArray image = BadgeHeader::encode(2, 0x5A);
    image.append(SimulatedBadge::record(0, 0, 0));
    image.append(QByteArray(256 - 4, '\0'));
    image.append(SimulatedBadge::record(2, 3, 2, "Hi"));
    image.append(QByteArray(1032 - image.size(), '\0'));
    image.append(SimulatedBadge::record(2, 0, 5, QByteArray("\x41\x7F", 2)));
    return image;
}

QJsonObject messageOf(const QJsonObject& badge, int number)
{
    return badge.value(QStringLiteral("messages")).toArray().at(number - 1).toObject();
}
} // namespace

void CliTest::list_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<ScenarioBadge::Open>("open");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("ready") << CliFixture::standardSerial() << ScenarioBadge::Open::Ok
                           << node + ": " + summary + ": ready" << 0;
    QTest::newRow("bad descriptor")
        << CliFixture::standardSerial().left(7) << ScenarioBadge::Open::Ok
        << node + ": not a badge: its serial number holds 7 units, not 8" << 3;
    QTest::newRow("no access") << CliFixture::standardSerial() << ScenarioBadge::Open::Denied
                               << node + ": " + summary + ": no read/write access to " + node +
                                      "; install the udev rule 70-glowtag.rules (the glowtag "
                                      "package does, or \"make udev-rule\" in the source tree), "
                                      "then unplug the badge and plug it in again"
                               << 4;
    QTest::newRow("cannot be opened")
        << CliFixture::standardSerial() << ScenarioBadge::Open::Fails
        << node + ": " + summary + ": cannot be opened: Input/output error" << 3;
}

void CliTest::list()
{
    QFETCH(QString, serial);
    QFETCH(ScenarioBadge::Open, open);
    QFETCH(QString, line);
    QFETCH(int, exitCode);
    CliFixture fixture;
    fixture.addBadge(node, serial).open = open;
    // Another vendor's device is not listed.
    fixture.addBadge(QStringLiteral("/dev/hidraw8")).vendor = 0x1234;
    const CliRun run = fixture.run({QStringLiteral("list")});
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.out, line + '\n');
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.log.isEmpty());
}

void CliTest::dumpShowsTheBadge()
{
    CliFixture fixture;
    fixture.addBadge().memory = knownImage();
    const CliRun run = fixture.run({QStringLiteral("dump")});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    // The same reads as the window's readback.
    QCOMPARE(run.log.first(), CliFixture::logLine(node, SimulatedBadge::readCommandReport(0, 8)));
    QCOMPARE(run.log.size(), 1 + 6 + 1 + 1);
    QVERIFY(run.err.isEmpty());

    const QJsonObject badge = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(badge.value(QStringLiteral("brightness")).toInt(), 3);
    QCOMPARE(badge.value(QStringLiteral("headerFlags")).toInt(), 0x5A);
    const QJsonObject second = messageOf(badge, 2);
    QCOMPARE(second.value(QStringLiteral("text")).toString(), QStringLiteral("Hi"));
    QCOMPARE(second.value(QStringLiteral("speed")).toInt(), 4);
    QCOMPARE(second.value(QStringLiteral("mode")).toString(), QStringLiteral("scroll up"));
    const QJsonObject fifth = messageOf(badge, 5);
    QCOMPARE(fifth.value(QStringLiteral("mode")).toString(), QStringLiteral("freeze"));
    // 0x41 lights the top and bottom rows; the blank column typing leaves is added back.
    const QStringList rows{"##.", ".#.", ".#.", ".#.", ".#.", ".#.", "##."};
    QCOMPARE(fifth.value(QStringLiteral("graphic")).toVariant().toStringList(), rows);
}

void CliTest::sendThenDumpGivesTheSameJson()
{
    CliFixture fixture;
    fixture.addBadge().memory = knownImage();
    const CliRun first =
        fixture.run({QStringLiteral("dump"), QStringLiteral("-o"), QStringLiteral("backup.json")});
    QVERIFY2(first.exitCode == 0, qPrintable(first.err));
    fixture.setMemory(node, QByteArray());

    const CliRun sent = fixture.run(
        {QStringLiteral("send"), QStringLiteral("backup.json"), QStringLiteral("--verify")});
    QVERIFY2(sent.exitCode == 0, qPrintable(sent.err));
    QCOMPARE(sent.memory.value(node).left(knownImage().size()), knownImage());
    const CliRun second = fixture.run({QStringLiteral("dump")});
    QFile backup(fixture.filePath(QStringLiteral("backup.json")));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(second.out.toUtf8(), backup.readAll());
}

void CliTest::sendDrawsTextAsTypingDoes()
{
    CliFixture fixture;
    fixture.addBadge();
    const QByteArray json = R"({"brightness": 2, "messages": [
        {"message": 1, "speed": 3, "mode": "flash then move", "text": "AB"},
        {"message": 5, "text": "A1"}]})";
    const CliRun run = fixture.run({QStringLiteral("send"), QStringLiteral("-")}, json);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QByteArray memory = run.memory.value(node);
    QCOMPARE(memory.left(8), BadgeHeader::encode(1, 0));
    QCOMPARE(memory.mid(8, 6), QByteArray("\x02\x00\x02\x01"
                                          "AB",
                                          6));
    QCOMPARE(memory.mid(1032, 13),
             QByteArray("\x09\x00\x00\x00\x3F\x44\x44\x44\x3F\x00\x21\x7F\x01", 13));
    // A header and six records, each a command and its data reports.
    QCOMPARE(run.log.size(), 2 + 2 + 2 + 2 + 2 + 3 + 2);
}

void CliTest::verifyCatchesADroppedWrite()
{
    CliFixture fixture;
    // The badge takes the header and message 1's command, and drops every report after.
    fixture.addBadge().dropWritesFrom = 3;
    const QByteArray json = R"({"messages": [{"message": 1, "text": "lost"}]})";
    const CliRun run = fixture.run(
        {QStringLiteral("send"), QStringLiteral("-"), QStringLiteral("--verify")}, json);
    QCOMPARE(run.exitCode, 1);
    // The badge answers no read after the drop either, so verify cannot read back.
    QVERIFY2(run.err.contains(QStringLiteral(": verify: ")), qPrintable(run.err));
}

void CliTest::refusedInputWritesNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");

    QTest::newRow("character outside the code page")
        << QByteArray(R"({"messages": [{"message": 2, "text": "ab€c"}]})")
        << "message 2, character 3: '€' is not in ISO-8859-1";
    QTest::newRow("text too long") << QByteArray(R"({"messages": [{"message": 1, "text": ")" +
                                                 QByteArray(253, 'x') + R"("}]})")
                                   << "message 1: 253 characters, the badge holds at most 252";
    QTest::newRow("speed out of range")
        << QByteArray(R"({"messages": [{"message": 3, "speed": 9}]})")
        << "message 3: speed 9 is out of range 1 to 8";
    QTest::newRow("speed beyond every whole number")
        << QByteArray(R"({"messages": [{"message": 3, "speed": 1e60}]})")
        << "message 3: speed 1e+60 is out of range 1 to 8";
    QTest::newRow("brightness out of range")
        << QByteArray(R"({"brightness": 0})") << "badge: brightness 0 is out of range 1 to 8";
    QTest::newRow("unknown mode") << QByteArray(R"({"messages": [{"mode": "spin"}]})")
                                  << "message 1: unknown mode \"spin\"";
    QTest::newRow("graphic too wide") << QByteArray(R"({"messages": [{"message": 6, "text": ")" +
                                                    QByteArray(200, 'W') + R"("}]})")
                                      << "the text is wider than the 508 columns the badge holds";
    QTest::newRow("malformed JSON") << QByteArray("{\n  \"messages\": [\n") << "line 3, column 1";
}

void CliTest::refusedInputWritesNothing()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    CliFixture fixture;
    fixture.addBadge();
    const CliRun run = fixture.run({QStringLiteral("send"), QStringLiteral("-")}, json);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(error), qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.log.isEmpty());
}

// A badge whose slots cannot hold even an empty record takes nothing, rather than a header
// followed by a failed upload.
void CliTest::slotsTooSmallTakeNothing()
{
    CliFixture fixture;
    fixture.addBadge(node, SimulatedBadge::descriptor(1, 8, 8, 256, 2));
    const CliRun run = fixture.run({QStringLiteral("send"), QStringLiteral("-")}, "{}");
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(
                 QStringLiteral("message 5: the badge's slot of 2 bytes cannot hold a message")),
             qPrintable(run.err));
    QVERIFY(run.log.isEmpty());
}

void CliTest::rawImageRoundTrip()
{
    CliFixture fixture;
    QByteArray image = knownImage();
    image.append(QByteArray(2056 - image.size(), '\x33'));
    fixture.addBadge().memory = image;
    const CliRun dumped =
        fixture.run({QStringLiteral("dump"), QStringLiteral("--raw"), QStringLiteral("image.bin")});
    QVERIFY2(dumped.exitCode == 0, qPrintable(dumped.err));
    fixture.setMemory(node, QByteArray());
    const CliRun sent = fixture.run({QStringLiteral("send"), QStringLiteral("--raw"),
                                     QStringLiteral("image.bin"), QStringLiteral("--verify")});
    QVERIFY2(sent.exitCode == 0, qPrintable(sent.err));
    QCOMPARE(sent.memory.value(node).left(2056), image);
}

void CliTest::wait_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("appearAfterMs");
    QTest::addColumn<int>("goneAfterMs");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("badge there already") << QStringList{"wait"} << -1 << -1 << 0;
    QTest::newRow("badge arrives") << QStringList{"wait", "--timeout", "20"} << 500 << -1 << 0;
    QTest::newRow("badge goes") << QStringList{"wait", "--gone", "--timeout", "20"} << -1 << 500
                                << 0;
    QTest::newRow("time-out") << QStringList{"wait", "--gone", "--timeout", "0.3"} << -1 << -1 << 3;
}

void CliTest::wait()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, appearAfterMs);
    QFETCH(int, goneAfterMs);
    QFETCH(int, exitCode);
    CliFixture fixture;
    ScenarioBadge& badge = fixture.addBadge();
    badge.appearAfterMs = appearAfterMs;
    badge.goneAfterMs = goneAfterMs;
    const CliRun run = fixture.run(arguments);
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.out.isEmpty());
}

void CliTest::noBadge()
{
    CliFixture fixture;
    const CliRun run = fixture.run({QStringLiteral("dump")});
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.err, QStringLiteral("glowtag-cli: no badge is plugged in\n"));
    const CliRun denied = [] {
        CliFixture other;
        other.addBadge().open = ScenarioBadge::Open::Denied;
        return other.run({QStringLiteral("send"), QStringLiteral("-")}, "{}");
    }();
    QCOMPARE(denied.exitCode, 4);
}
