#include "batchtest.h"

#include "batchrows.h"
#include "glyphsource.h"
#include "usualbadge.h"

#include "clifixture.h"
#include "csvtable.h"
#include "simulatedbadge.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <functional>

namespace
{
const QByteArray nameTemplate = R"({"brightness": 2, "messages": [
    {"message": 1, "text": "{name}"},
    {"message": 2, "text": "{company}", "mode": "freeze"}]})";

const QByteArray people = "name,company\r\n"
                          "Ada Lovelace,\"ACME, Inc.\"\r\n"
                          "Alan Turing,Bletchley\r\n"
                          "Grace Hopper,\"Navy, Reserve\"\r\n";

// What each row is to leave on a badge: message 1 and 2 as the template fills them.
const QStringList names{"Ada Lovelace", "Alan Turing", "Grace Hopper", "Edsger Dijkstra"};
const QStringList companies{"ACME, Inc.", "Bletchley", "Navy, Reserve", "Eindhoven"};

QString nodeOf(int index)
{
    return QStringLiteral("/dev/hidraw%1").arg(7 + index);
}

// The badge's messages as dump shows them, and whether they are exactly row `row`'s: the two
// texts, message 2 in "freeze", brightness 2, every other message empty.
bool holdsRow(CliFixture& fixture, const QString& node, int row, QString& why)
{
    // Plugged in for the dump, whatever the desk did with it.
    ScenarioBadge& badge = fixture.badge(node);
    badge.appearAfterMs = badge.goneAfterMs = badge.backAfterMs = -1;
    badge.writeIntervalUs = 0;
    const CliRun dump = fixture.run({"dump", "--device", node});
    const QJsonObject dumped = QJsonDocument::fromJson(dump.out.toUtf8()).object();
    const QJsonArray messages = dumped.value(QStringLiteral("messages")).toArray();
    QStringList found;
    for (const QJsonValue& message : messages) {
        const QJsonObject object = message.toObject();
        const QJsonValue text = object.value(QStringLiteral("text"));
        const QJsonArray graphic = object.value(QStringLiteral("graphic")).toArray();
        found << QStringLiteral("%1/%2/%3")
                     .arg(text.isString() ? text.toString() : graphic.at(0).toString())
                     .arg(object.value(QStringLiteral("speed")).toInt())
                     .arg(object.value(QStringLiteral("mode")).toString());
    }
    const QStringList expected{names.value(row - 1) + "/1/move",
                               companies.value(row - 1) + "/1/freeze",
                               "/1/move",
                               "/1/move",
                               "/1/move",
                               "/1/move"};
    why = node + QStringLiteral(": ") + found.join(QStringLiteral(" | "));
    return dumped.value(QStringLiteral("brightness")).toInt() == 2 && found == expected;
}

// "row device result" for each line of the log, row by row: each row's lines in the order
// written, whichever of the badges worked on side by side ended first.
QStringList events(const CliFixture& fixture)
{
    QFile log(fixture.filePath(QStringLiteral("batch.log")));
    QStringList lines;
    if (!log.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : log.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        lines << QStringLiteral("%1 %2 %3")
                     .arg(event.value(QStringLiteral("row")).toInt())
                     .arg(event.value(QStringLiteral("device")).toString(),
                          event.value(QStringLiteral("result")).toString());
    }
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char(' '), 0, 0).toInt() <
               b.section(QLatin1Char(' '), 0, 0).toInt();
    });
    return lines;
}

using Desk = std::function<void(CliFixture&)>;
} // namespace

Q_DECLARE_METATYPE(Desk)

void BatchTest::desk_data()
{
    QTest::addColumn<Desk>("desk");
    QTest::addColumn<int>("rows");
    // Which row each badge holds at the end (0: none, left as it was; -1: not a report sent).
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<QStringList>("log");
    // Said exactly once on standard error, when given.
    QTest::addColumn<QString>("once");

    QTest::newRow("badge after badge")
        << Desk([](CliFixture& fixture) {
               fixture.addBadge(nodeOf(0)).goneAfterMs = 1500;
               fixture.addBadge(nodeOf(1)).appearAfterMs = 2000;
               fixture.badge(nodeOf(1)).goneAfterMs = 3500;
               fixture.addBadge(nodeOf(2)).appearAfterMs = 4000;
           })
        << 3 << QList<int>{1, 2, 3}
        << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done", "3 /dev/hidraw9 done"}
        << QString();
    QTest::newRow("pulled mid-upload, the row goes to the next badge")
        << Desk([](CliFixture& fixture) {
               ScenarioBadge& slow = fixture.addBadge(nodeOf(0));
               // About 20 output reports to write at 60 ms each, after a short readback.
               slow.writeIntervalUs = 60000;
               slow.goneAfterMs = 1000;
               fixture.addBadge(nodeOf(1)).appearAfterMs = 1500;
           })
        << 1 << QList<int>{0, 1}
        << QStringList{"1 /dev/hidraw7 half-written", "1 /dev/hidraw8 done"} << QString();
    QTest::newRow("the same badge plugged again is left as it is")
        << Desk([](CliFixture& fixture) {
               ScenarioBadge& again = fixture.addBadge(nodeOf(0));
               again.goneAfterMs = 1000;
               again.backAfterMs = 1500;
               fixture.addBadge(nodeOf(1)).appearAfterMs = 3000;
           })
        << 2 << QList<int>{1, 2}
        << QStringList{"1 /dev/hidraw7 done", "1 /dev/hidraw7 skipped", "2 /dev/hidraw8 done"}
        << QString();
    QTest::newRow("two badges at once, a row each") << Desk([](CliFixture& fixture) {
        fixture.addBadge(nodeOf(0));
        fixture.addBadge(nodeOf(1));
    }) << 2 << QList<int>{1, 2} << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done"}
                                                    << QString();
    QTest::newRow("a reused badge keeps nothing of before") << Desk([](CliFixture& fixture) {
        // Last year's messages in every slot, brightness 5.
        QByteArray memory("\xAA\x55\x04\x00\x00\x00\x00\x00", 8);
        for (int slot = 0; slot < 6; ++slot) {
            QByteArray record("\x03\x02\x03\x00OLD", 7);
            memory.append(record).append(QByteArray((slot < 4 ? 256 : 512) - 7, '\0'));
        }
        fixture.addBadge(nodeOf(0)).memory = memory;
    }) << 1 << QList<int>{1} << QStringList{"1 /dev/hidraw7 done"}
                                                            << QString();
    QTest::newRow("four badges at once, one pulled mid-upload")
        << Desk([](CliFixture& fixture) {
               // A readback of about 8 output reports, then an upload of about 20, 30 ms each.
               for (int index = 0; index < 4; ++index)
                   fixture.addBadge(nodeOf(index)).writeIntervalUs = 30000;
               fixture.badge(nodeOf(1)).goneAfterMs = 550;
               fixture.addBadge(nodeOf(4)).appearAfterMs = 1200;
           })
        << 4 << QList<int>{1, 0, 3, 4, 2}
        << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 half-written", "2 /dev/hidraw11 done",
                       "3 /dev/hidraw9 done", "4 /dev/hidraw10 done"}
        << QString();
    QTest::newRow("unusable badges plugged first are named once and skipped")
        << Desk([](CliFixture& fixture) {
               fixture.addBadge(nodeOf(0), SimulatedBadge::descriptor(16, 8, 8, 256, 512));
               fixture.addBadge(nodeOf(1)).open = ScenarioBadge::Open::Denied;
               fixture.addBadge(nodeOf(2)).goneAfterMs = 1500;
               fixture.addBadge(nodeOf(3)).appearAfterMs = 2000;
           })
        << 2 << QList<int>{-1, -1, 1, 2}
        << QStringList{"1 /dev/hidraw9 done", "2 /dev/hidraw10 done"}
        << "/dev/hidraw7 is not usable: it names code page 16, not one of ISO-8859-1 to 15; "
           "unplug it";
}

void BatchTest::desk()
{
    QFETCH(Desk, desk);
    QFETCH(int, rows);
    QFETCH(QList<int>, held);
    QFETCH(QStringList, log);
    QFETCH(QString, once);
    CliFixture fixture;
    desk(fixture);
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), nameTemplate));
    const QList<QByteArray> lines = people.split('\n');
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), people));
    // Only the first `rows` rows.
    QByteArray table = "name,company\r\n";
    for (int row = 1; row <= rows; ++row)
        table += QStringLiteral("%1,\"%2\"\r\n").arg(names[row - 1], companies[row - 1]).toUtf8();
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), table));
    const CliRun run = fixture.run({"batch", "t.json", "p.csv", "--log", "batch.log"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(events(fixture) == log, qPrintable(events(fixture).join(", ") + "\n" + run.err));
    for (int index = 0; index < held.size(); ++index) {
        if (held[index] == -1) {
            const QString sentTo = nodeOf(index) + QLatin1Char(' ');
            QVERIFY2(
                std::none_of(run.log.begin(), run.log.end(),
                             [&sentTo](const QString& line) { return line.startsWith(sentTo); }),
                qPrintable(sentTo + QStringLiteral("was sent reports")));
        }
        if (held[index] <= 0)
            continue;
        QString why;
        QVERIFY2(holdsRow(fixture, nodeOf(index), held[index], why), qPrintable(why));
    }
    QVERIFY2(run.err.contains(QStringLiteral("row 1 (Ada Lovelace) done: take the badge away")),
             qPrintable(run.err));
    QVERIFY2(once.isEmpty() || run.err.count(once) == 1, qPrintable(run.err));
}

void BatchTest::interruptThenResume()
{
    CliFixture fixture;
    ScenarioBadge& first = fixture.addBadge(nodeOf(0));
    first.writeIntervalUs = 5000;
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), nameTemplate));
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), people));
    const QStringList batch{"batch", "t.json", "p.csv", "--log", "batch.log"};
    fixture.start(batch);
    QElapsedTimer clock;
    clock.start();
    while (!fixture.logSoFar().join(QLatin1Char('\n')).contains(QStringLiteral(" 00 55 AA 02 ")) &&
           clock.elapsed() < CliFixture::DefaultTimeLimitMs)
        QThread::msleep(2);
    fixture.signal(SIGINT);
    const CliRun stopped = fixture.finish();
    // The badge in hand is finished and logged; nothing else starts.
    QVERIFY2(stopped.exitCode == 130, qPrintable(stopped.err));
    QCOMPARE(events(fixture), QStringList{"1 /dev/hidraw7 done"});
    QString why;
    QVERIFY2(holdsRow(fixture, nodeOf(0), 1, why), qPrintable(why));

    // Again with the same log: the first badge is still there and already holds row 1.
    fixture.badge(nodeOf(0)).writeIntervalUs = 0;
    fixture.addBadge(nodeOf(1)).appearAfterMs = 500;
    fixture.addBadge(nodeOf(2)).appearAfterMs = 1000;
    const CliRun resumed = fixture.run(batch);
    QVERIFY2(resumed.exitCode == 0, qPrintable(resumed.err));
    QVERIFY2(resumed.err.contains(QStringLiteral("resuming: 1 row done before; next is row 2 "
                                                 "(Alan Turing)")),
             qPrintable(resumed.err));
    QCOMPARE(events(fixture), (QStringList{"1 /dev/hidraw7 done", "1 /dev/hidraw7 skipped",
                                           "2 /dev/hidraw8 done", "3 /dev/hidraw9 done"}));
    QVERIFY2(holdsRow(fixture, nodeOf(1), 2, why), qPrintable(why));
    QVERIFY2(holdsRow(fixture, nodeOf(2), 3, why), qPrintable(why));
}

void BatchTest::signalsWithBadgesInHand_data()
{
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<QString>("result");
    QTest::newRow("the first lets every badge in hand finish") << 1 << "done";
    QTest::newRow("a second stops each between records") << 2 << "half-written";
}

void BatchTest::signalsWithBadgesInHand()
{
    QFETCH(int, signalCount);
    QFETCH(QString, result);
    CliFixture fixture;
    for (int index = 0; index < 2; ++index)
        fixture.addBadge(nodeOf(index)).writeIntervalUs = 20000;
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), nameTemplate));
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), people));
    fixture.start({"batch", "t.json", "p.csv", "--log", "batch.log"});
    // Both headers written: both uploads are under way.
    const auto writing = [&fixture](int index) {
        const QStringList sent = fixture.logSoFar();
        return std::any_of(sent.begin(), sent.end(), [index](const QString& line) {
            return line.startsWith(nodeOf(index)) && line.contains(QStringLiteral(" 00 55 AA 02 "));
        });
    };
    QElapsedTimer clock;
    clock.start();
    while (!(writing(0) && writing(1)) && clock.elapsed() < CliFixture::DefaultTimeLimitMs)
        QThread::msleep(2);
    for (int sent = 0; sent < signalCount; ++sent) {
        fixture.signal(SIGINT);
        QThread::msleep(20);
    }
    const CliRun stopped = fixture.finish();
    QVERIFY2(stopped.exitCode == 130, qPrintable(stopped.err));
    // Nothing is taken after the first signal: row 3 stays to do.
    QCOMPARE(events(fixture),
             (QStringList{"1 /dev/hidraw7 " + result, "2 /dev/hidraw8 " + result}));
    for (int index = 0; index < 2; ++index) {
        QString why;
        QVERIFY2(holdsRow(fixture, nodeOf(index), index + 1, why) == (signalCount == 1),
                 qPrintable(why));
    }
}

// Told without a clock: the picture is gone after the first row, and every later row, fitted or
// cut, still has it.
void BatchTest::eachPictureIsReadOnce()
{
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QVERIFY(picture.save(logo));
    const QByteArray templateJson(R"({"messages": [{"message": 1, "text": "{first}"},
        {"message": 5, "image": "logo.png"},
        {"message": 6, "image": "logo.png", "fit": true}]})");
    BatchRows rows;
    QString error;
    QVERIFY2(rows.read(templateJson, dir.filePath(QStringLiteral("badge.json")),
                       "first\nAda\nAlan\nGrace\n", QStringLiteral("people.csv"), error),
             qPrintable(error));
    const BadgeDescriptor descriptor = usualBadge(UsualCodePage);
    GlyphSource fonts;
    BadgeContent first;
    QVERIFY2(rows.content(1, descriptor, fonts, {}, first, error), qPrintable(error));
    QVERIFY(!first.messages[4].payload.isEmpty() && !first.messages[5].payload.isEmpty());
    QVERIFY(QFile::remove(logo));
    for (int row = 2; row <= rows.count(); ++row) {
        BadgeContent content;
        QVERIFY2(rows.content(row, descriptor, fonts, {}, content, error), qPrintable(error));
        QCOMPARE(content.messages[4], first.messages[4]);
        QCOMPARE(content.messages[5], first.messages[5]);
    }
}

void BatchTest::refusedBeforeAnything_data()
{
    QTest::addColumn<QByteArray>("templateJson");
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    QTest::newRow("a character the badge lacks")
        << nameTemplate << QByteArray("name,company\nAda,A\n\xC5\x81ukasz,B\n") << QStringList{}
        << 2
        << "row 2 (\u0141ukasz): message 1, character 1: '\u0141' is not in ISO-8859-1 "
           "(column \"name\")";
    // A line break would move the badge's text; a mark the page lacks is composed.
    QTest::newRow("a control character in a field")
        << nameTemplate << QByteArray("name,company\nAda,\"A\r\nB\"\n") << QStringList{} << 2
        << "row 1 (Ada): message 2, character 2: U+000D is not in ISO-8859-1 (column \"company\")";
    QTest::newRow("a combining mark composed")
        << nameTemplate << QByteArray("name,company\nCafe\xCC\x81,A\n")
        << QStringList{"--dry-run", "--codepage", "1"} << 0
        << "batch: 1 of 1 row can be written, 0 refused";
    QTest::newRow("checked without a badge")
        << nameTemplate << QByteArray("name,company\nAda,A\n\xC5\x81ukasz,B\n")
        << QStringList{"--dry-run", "--codepage", "2"} << 0
        << "batch: 2 of 2 rows can be written, 0 refused";
    QTest::newRow("an unknown placeholder")
        << QByteArray(R"({"messages": [{"text": "{first}"}]})") << QByteArray("name\nAda\n")
        << QStringList{} << 2 << "t.json: message 1: no column \"first\"; the columns are name";
    QTest::newRow("an unclosed brace")
        << QByteArray(R"({"messages": [{"text": "{name"}]})") << QByteArray("name\nAda\n")
        << QStringList{} << 2 << "t.json: message 1: '{' at character 1 is not closed";
    QTest::newRow("every row refused, even when skipping")
        << nameTemplate << QByteArray("name,company\n\xC5\x81ukasz,B\n")
        << QStringList{"--skip-refused"} << 2
        << "nothing was written: the badge takes none of the rows";
    QTest::newRow("a short row") << nameTemplate << QByteArray("name,company\nAda\n")
                                 << QStringList{} << 2
                                 << "p.csv: row 1: 1 fields, the header has 2";
}

void BatchTest::refusedBeforeAnything()
{
    QFETCH(QByteArray, templateJson);
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    CliFixture fixture;
    fixture.addBadge();
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), templateJson));
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), csv));
    const CliRun run = fixture.run(QStringList{"batch", "t.json", "p.csv"} + options);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err));
    QVERIFY2(run.err.contains(error), qPrintable(run.err));
    QVERIFY(run.log.isEmpty());
}

void BatchTest::csv_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("quotes, commas and line breaks")
        << QByteArray("a,b\n\"x, y\",\"say \"\"hi\"\"\"\n\"two\nlines\",z\n")
        << QList<QStringList>{{"a", "b"}, {"x, y", "say \"hi\""}, {"two\nlines", "z"}};
    QTest::newRow("CRLF and a byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                              "a,b\r\n1,2\r\n")
                                                << QList<QStringList>{{"a", "b"}, {"1", "2"}};
    QTest::newRow("spaces kept, no last line break")
        << QByteArray("a,b\n x , y") << QList<QStringList>{{"a", "b"}, {" x ", " y"}};
    QTest::newRow("UTF-8 letters")
        << QByteArray("n\nZo\xC3\xAB\n") << QList<QStringList>{{"n"}, {"Zo\u00EB"}};
}

void BatchTest::csv()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QStringList>, rows);
    CsvTable table;
    QString error;
    QVERIFY2(CsvTable::parse(bytes, table, error), qPrintable(error));
    QCOMPARE(QList<QStringList>{table.header} + table.rows, rows);
}
