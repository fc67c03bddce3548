#include "badgeinusetest.h"

#include "clifixture.h"
#include "nodelock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QThread>

namespace
{
// A badge whose node is a file of the fixture's folder, so that its lock is a real flock.
QString addLockableBadge(CliFixture& fixture, const QString& name = QStringLiteral("hidraw7"))
{
    if (!fixture.writeFile(name, {}))
        return QString();
    const QString path = fixture.filePath(name);
    fixture.addBadge(path);
    return path;
}

// What the tool says of a badge this test process holds.
QString heldHere(const QString& path)
{
    return QStringLiteral("%1 is in use by another program (process %2): close it, or choose "
                          "another badge")
        .arg(path)
        .arg(QCoreApplication::applicationPid());
}

// Waits until the run under way has written its first output report.
bool untilWriting(const CliFixture& fixture)
{
    QElapsedTimer clock;
    clock.start();
    while (fixture.logSoFar().isEmpty()) {
        if (clock.elapsed() > CliFixture::DefaultTimeLimitMs)
            return false;
        QThread::msleep(2);
    }
    return true;
}

// `text` with %1 given as the node and %2 as the problem.
QString filled(QString text, const QString& node, const QString& problem)
{
    return text.replace(QStringLiteral("%1"), node).replace(QStringLiteral("%2"), problem);
}

const QByteArray nameTemplate = R"({"messages": [{"message": 1, "text": "{name}"}]})";
const QByteArray people = "name\nAda Lovelace\nAlan Turing\n";
} // namespace

void BadgeInUseTest::refusedWhileHeld_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // What standard output and standard error hold, %1 the node, %2 the holder's words.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("dump") << QStringList{"dump"} << 3 << ""
                          << "%1 is %2\n";
    QTest::newRow("dump --raw") << QStringList{"dump", "--raw", "image.bin"} << 3 << ""
                                << "%1 is %2\n";
    QTest::newRow("send") << QStringList{"send", "--text", "1=Hi"} << 3 << ""
                          << "%1 is %2\n";
    QTest::newRow("list") << QStringList{"list"} << 3
                          << "%1: ISO-8859-1, speed 1 to 8, brightness 1 to 8, 4 text slots of "
                             "256 bytes, 2 graphic slots of 512 bytes: %2\n"
                          << "";
    QTest::newRow("list --json") << QStringList{"list", "--json"} << 3
                                 << "\"problem\": \"%2\",\n        \"state\": \"in use\""
                                 << "";
}

void BadgeInUseTest::refusedWhileHeld()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    CliFixture fixture;
    const QString node = addLockableBadge(fixture);
    NodeLock held;
    QString holder;
    QVERIFY(held.take(node, holder));
    // The problem without the node, as list says it.
    const QString problem = heldHere(node).mid(node.size() + 4);

    const CliRun refused = fixture.run(arguments);
    QVERIFY2(refused.exitCode == exitCode, qPrintable(refused.err));
    QVERIFY2(refused.out.contains(filled(out, node, problem)), qPrintable(refused.out));
    QVERIFY2(err.isEmpty() ? refused.err.isEmpty()
                           : refused.err.endsWith(filled(err, node, problem)),
             qPrintable(refused.err));
    QVERIFY(refused.log.isEmpty());
    QVERIFY(!QFile::exists(fixture.filePath(QStringLiteral("image.bin"))));

    held = NodeLock();
    const CliRun taken = fixture.run(arguments);
    QVERIFY2(taken.exitCode == 0, qPrintable(taken.err));
}

// Two tools on one badge: the second is refused at once, naming the first and its command.
void BadgeInUseTest::secondToolNamesTheFirst()
{
    CliFixture first;
    const QString node = addLockableBadge(first);
    first.badge(node).writeIntervalUs = 20000;
    CliFixture second;
    second.addBadge(node);
    first.start({"send", "--text", "1=Hi"});
    QVERIFY(untilWriting(first));

    const CliRun refused = second.run({"dump"});
    QVERIFY2(refused.exitCode == 3, qPrintable(refused.err));
    QVERIFY2(refused.err.endsWith(QStringLiteral("%1 is in use by glowtag-cli send (process %2): "
                                                 "close it, or choose another badge\n")
                                      .arg(node)
                                      .arg(first.processId())),
             qPrintable(refused.err));
    QVERIFY(refused.log.isEmpty());

    const CliRun sent = first.finish();
    QVERIFY2(sent.exitCode == 0, qPrintable(sent.err));
    const CliRun dumped = second.run({"dump"});
    QVERIFY2(dumped.exitCode == 0, qPrintable(dumped.err));
}

void BadgeInUseTest::waitWaitsUntilFree_data()
{
    QTest::addColumn<bool>("released");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("let go meanwhile") << true << 0;
    QTest::newRow("held throughout") << false << 3;
}

// A badge in use is said once and waited for, as one not plugged in yet is.
void BadgeInUseTest::waitWaitsUntilFree()
{
    QFETCH(bool, released);
    QFETCH(int, exitCode);
    CliFixture fixture;
    const QString node = addLockableBadge(fixture);
    NodeLock held;
    QString holder;
    QVERIFY(held.take(node, holder));
    fixture.start({"wait", "--timeout", "3"});
    QThread::msleep(1500);
    if (released)
        held = NodeLock();
    const CliRun waited = fixture.finish();
    QVERIFY2(waited.exitCode == exitCode, qPrintable(waited.err));
    QCOMPARE(waited.err.count(heldHere(node) + QStringLiteral("; waiting until it is free\n")), 1);
    QCOMPARE(waited.err.contains(node + QStringLiteral(" was still in use after 3 s")), !released);
}

// A badge in use at the desk is named once and taken up once free; the other badge goes on
// meanwhile.
void BadgeInUseTest::batchTakesItUpWhenFree()
{
    CliFixture fixture;
    const QString busy = addLockableBadge(fixture);
    const QString free = addLockableBadge(fixture, QStringLiteral("hidraw8"));
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), nameTemplate));
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), people));
    NodeLock held;
    QString holder;
    QVERIFY(held.take(busy, holder));
    fixture.start({"batch", "t.json", "p.csv", "--log", "batch.log"});
    QFile log(fixture.filePath(QStringLiteral("batch.log")));
    QElapsedTimer clock;
    clock.start();
    while (!(log.open(QIODevice::ReadOnly) && log.readAll().contains("\"done\"")) &&
           clock.elapsed() < CliFixture::DefaultTimeLimitMs) {
        log.close();
        QThread::msleep(10);
    }
    log.close();
    QThread::msleep(1200);
    held = NodeLock();

    const CliRun desk = fixture.finish();
    QVERIFY2(desk.exitCode == 0, qPrintable(desk.err));
    QCOMPARE(desk.err.count(heldHere(busy) + QLatin1Char('\n')), 1);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray lines = log.readAll();
    QVERIFY2(lines.contains(("\"device\":\"" + free + "\"").toUtf8()), lines.constData());
    QVERIFY2(lines.contains(("\"device\":\"" + busy + "\"").toUtf8()), lines.constData());
    QCOMPARE(lines.count("\"done\""), 2);
}
