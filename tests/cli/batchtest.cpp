/*
 * Drives the tool's batch command against simulated badges and checks what it prints, what it logs
 * and what it leaves on a badge. The process tests write a template and a table into the folder of
 * a CliFixture, schedule badges on nodes from nodeOf(), run or interrupt the tool, then read the
 * log with events() and the badges with holdsRow(). Both rely on the shared names and companies
 * lists, where row N is entry N - 1. holdsRow() starts a run of its own and resets the badge's
 * schedule, so it comes after the checks on the batch run it follows. The remaining tests call
 * BatchRows, BatchLogHistory, CsvTable and DeskStatus directly, with no process at all.
 */
#include "batchtest.h"

#include "batchloghistory.h"
#include "batchrows.h"
#include "clifixture.h"
#include "csvtable.h"
#include "deskstatus.h"
#include "glyphsource.h"
#include "simulatedbadge.h"
#include "usualbadge.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <functional>

#include <sys/mount.h>
#include <sys/stat.h>

namespace
{
// The sequence "]}" occurs once, at the very end. The picture desk in desk_data() replaces it to
// append a message 5, so a second "]}" here would be replaced too and break that template.
const QByteArray nameTemplate = R"({"brightness": 2, "messages": [
    {"message": 1, "text": "{name}"},
    {"message": 2, "text": "{company}", "mode": "freeze"}]})";

// Two of the companies hold a comma and are quoted, so a parser that split them at the comma would
// put the wrong text in message 2.
const QByteArray people = "name,company\r\n"
                          "Ada Lovelace,\"ACME, Inc.\"\r\n"
                          "Alan Turing,Bletchley\r\n"
                          "Grace Hopper,\"Navy, Reserve\"\r\n";

// What each attendee is to leave on a badge: message 1 and 2 as the template fills them. The
// first three are the rows of `people`.
const QStringList names{"Ada Lovelace", "Alan Turing", "Grace Hopper",
                        "\u00C9milie du Ch\u00E2telet"};
// Runs parallel to names: entry N - 1 of both belongs to row N. The fourth pair is not in
// `people`; it serves the lists in other encodings, which need letters beyond ASCII.
const QStringList companies{"ACME, Inc.", "Bletchley", "Navy, Reserve", "Acad\u00E9mie"};

// Index 0 is /dev/hidraw7, index 3 is /dev/hidraw10 and index 4 is /dev/hidraw11. The expected
// logs and messages spell these paths out, so the 7 cannot change here alone.
QString nodeOf(int index)
{
    return QStringLiteral("/dev/hidraw%1").arg(7 + index);
}

// The top row of the logo a desk left for `company` in logos/, as dump shows a picture cut as it
// is; empty when there is none.
QString logoRow(const CliFixture& fixture, const QString& company)
{
    // A missing file gives a null image of width 0, so the loop below does not run and the result
    // is the empty string a badge without a picture shows.
    const QImage logo(fixture.filePath(QStringLiteral("logos/%1.png").arg(company)));
    QString dots;
    // Dark pixels are the lit dots. The two logos made in desk_data() come out as "###" (3 wide,
    // black) and "#.#.#" (5 wide, odd columns white).
    for (int x = 0; x < logo.width(); ++x)
        dots += qGray(logo.pixel(x, 0)) < 128 ? u'#' : u'.';
    return dots;
}

// The badge's messages as dump shows them, and whether they are exactly row `row`'s: the two
// texts (the name as `written`), message 2 in "freeze", brightness 2, message 5 the row's logo
// when the desk has one, every other message empty.
bool holdsRow(CliFixture& fixture, const QString& node, int row, QString& why,
              const QStringList& written = names)
{
    // Plugged in for the dump, whatever the desk did with it.
    ScenarioBadge& badge = fixture.badge(node);
    // This changes the fixture's own badge, not a copy: a later run in the same fixture finds it
    // plugged in from the start and staying, unless the test sets a schedule again.
    badge.appearAfterMs = badge.goneAfterMs = badge.backAfterMs = -1;
    // The pace set to make an upload last would slow the dump just as much.
    badge.writeIntervalUs = 0;
    const CliRun dump = fixture.run({"dump", "--device", node});
    const QJsonObject dumped = QJsonDocument::fromJson(dump.out.toUtf8()).object();
    const QJsonArray messages = dumped.value(QStringLiteral("messages")).toArray();
    // Becomes one "content/speed/mode" string per message in the order dumped, such as "Ada
    // Lovelace/1/move", so that a single list comparison covers content, speed, mode and the
    // number of messages.
    QStringList found;
    for (const QJsonValue& message : messages) {
        const QJsonObject object = message.toObject();
        // A message dumped as a picture has no text string, and its first row of dots stands in
        // for it. at(0) on an absent graphic gives an undefined value, which reads as an empty
        // string.
        const QJsonValue text = object.value(QStringLiteral("text"));
        const QJsonArray graphic = object.value(QStringLiteral("graphic")).toArray();
        found << QStringLiteral("%1/%2/%3")
                     .arg(text.isString() ? text.toString() : graphic.at(0).toString())
                     .arg(object.value(QStringLiteral("speed")).toInt())
                     .arg(object.value(QStringLiteral("mode")).toString());
    }
    // Six entries in message order. Rows count from 1 and the lists from 0, hence row - 1.
    // Messages the template leaves out are expected empty with speed 1 and mode "move", so
    // leftovers of an earlier use make the comparison fail.
    const QStringList expected{written.value(row - 1) + "/1/move",
                               companies.value(row - 1) + "/1/freeze",
                               "/1/move",
                               "/1/move",
                               logoRow(fixture, companies.value(row - 1)) + "/1/move",
                               "/1/move"};
    // Filled in on success as well, because signalsWithBadgesInHand() also needs the text when a
    // badge holds its row although it should not.
    why = node + QStringLiteral(": ") + found.join(QStringLiteral(" | "));
    return dumped.value(QStringLiteral("brightness")).toInt() == 2 && found == expected;
}

// "row device result" for each line of the log, and what the closest characters changed; "cut"
// for a line cut off.
QStringList events(const CliFixture& fixture, const QString& name = QStringLiteral("batch.log"))
{
    // A log that cannot be opened gives an empty list, which then differs from any expected list
    // that has lines.
    QFile log(fixture.filePath(name));
    QStringList lines;
    if (!log.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : log.readAll().split('\n')) {
        // Skips the empty piece after the last line break, and also the blank lines that
        // logOnAFullDisk() pads its log with.
        if (line.isEmpty())
            continue;
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        // Bytes that do not parse give a null document, whose object is empty. That makes a torn
        // line visible as "cut" instead of dropping it.
        if (event.isEmpty()) {
            lines << QStringLiteral("cut");
            continue;
        }
        QStringList changes;
        for (const QJsonValue& change : event.value(QStringLiteral("transliterated")).toArray())
            changes << QStringLiteral(" ") + change.toString();
        // A refused row has no device, so the middle word is empty and two spaces remain: "4
        // refused". Device and result go in through one arg() call, which does not search the
        // inserted text for further place marks.
        lines << QStringLiteral("%1 %2 %3")
                         .arg(event.value(QStringLiteral("row")).toInt())
                         .arg(event.value(QStringLiteral("device")).toString(),
                              event.value(QStringLiteral("result")).toString()) +
                     changes.join(QString());
    }
    return lines;
}

// Standard output's JSON lines in short, "event row node" or "result row device", each line's
// time left out: "arrived /dev/hidraw7 | writing 1 /dev/hidraw7 | done 1 /dev/hidraw7".
QString eventsOf(const QString& out)
{
    QStringList told;
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
        // A line with an "event" key is told by that name, any other by its result, so both kinds
        // can stand in one sequence.
        QStringList words{event.contains(QStringLiteral("event"))
                              ? event.value(QStringLiteral("event")).toString()
                              : event.value(QStringLiteral("result")).toString()};
        if (event.contains(QStringLiteral("row")))
            words << QString::number(event.value(QStringLiteral("row")).toInt());
        // The words come in a fixed order, row, then node, then device, whatever the order of the
        // keys in the JSON line.
        for (const char* node : {"node", "device"}) {
            if (event.contains(QLatin1String(node)))
                words << event.value(QLatin1String(node)).toString();
        }
        told << words.join(QLatin1Char(' '));
    }
    // One string rather than a list, so that desk() can look for a run of several events: a match
    // proves their order and that nothing came in between.
    return told.join(QStringLiteral(" | "));
}

// `lines` of events() row by row: each row's lines in the order written, whichever of the badges
// worked on side by side ended first.
QStringList byRow(QStringList lines)
{
    // Compares the number before the first space as a number, so row 2 sorts before row 10. The
    // sort has to be stable, or "half-written" and the later "done" of one row could change
    // places. A "cut" line has no number and counts as 0, so it moves to the front.
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char(' '), 0, 0).toInt() <
               b.section(QLatin1Char(' '), 0, 0).toInt();
    });
    return lines;
}

// The times of the log that are not the local time of "<+0530>-5:30", to the millisecond.
QStringList loggedTimes(const CliFixture& fixture)
{
    // Returns the offending times rather than a yes or no, so that a failure can print them. An
    // unreadable log yields one entry, since an empty list means success.
    QFile log(fixture.filePath(QStringLiteral("batch.log")));
    QStringList wrong;
    if (!log.open(QIODevice::ReadOnly))
        return {QStringLiteral("no log")};
    // The sign in a POSIX zone is the reverse of the usual one: "<+0530>-5:30" lies ahead of UTC,
    // so the log has to show +05:30.
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}\+05:30$)"));
    for (const QByteArray& line : log.readAll().split('\n')) {
        // A line that is no JSON object, or has no time, yields an empty string here. It fails the
        // form and is reported as well.
        const QString time =
            QJsonDocument::fromJson(line).object().value(QStringLiteral("time")).toString();
        if (!line.isEmpty() && !form.match(time).hasMatch())
            wrong << time;
    }
    return wrong;
}

// A log line as the tool writes it for `row` done on `device`, line break included.
QByteArray doneLine(int row, const QString& device)
{
    // QJsonObject keeps its keys sorted, so the line runs device, fields, result, row, time
    // whatever the order here. cutInItsTime() needs the time to be last, and logLines_data() has a
    // case where keys in another order are refused.
    const QJsonObject event{
        {QStringLiteral("device"), device},
        {QStringLiteral("fields"),
         QJsonObject{{QStringLiteral("company"), companies.value(row - 1)},
                     {QStringLiteral("name"), names.value(row - 1)}}},
        {QStringLiteral("result"), QStringLiteral("done")},
        {QStringLiteral("row"), row},
        {QStringLiteral("time"), QStringLiteral("2027-01-12T09:14:03.120+05:30")}};
    return QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
}

// The line cut off in its time, as a crash in the middle of its write leaves it.
QByteArray cutInItsTime(const QByteArray& line)
{
    // The search text is 6 characters long, and 9 keeps `"time":"2`, one digit into the value. The
    // row number before it is therefore complete, which is why the tool can still name the row of
    // the lost record.
    return line.left(line.indexOf("\"time\"") + 9);
}

// Starts the batch and waits until it writes the badge, long after it has opened its log.
void startUntilWriting(CliFixture& fixture, const QStringList& arguments)
{
    // Needs a badge with a writeIntervalUs large enough that the upload is still running when the
    // caller acts; the callers use 5000, or 5 ms per report.
    fixture.start(arguments);
    QElapsedTimer clock;
    clock.start();
    // Polls for the report that carries the header of an upload. When the time limit passes the
    // loop just ends, so a tool that never writes fails the caller's next checks instead of
    // hanging the program.
    while (!fixture.logSoFar().join(QLatin1Char('\n')).contains(QStringLiteral(" 00 55 AA 02 ")) &&
           clock.elapsed() < CliFixture::DefaultTimeLimitMs)
        QThread::msleep(2);
}

using Desk = std::function<void(CliFixture&)>;

// `count` badges plugged one after another, each held a while; of ISO-8859-`codePage`, or the
// usual badge for 0.
Desk oneAfterAnother(int count, int codePage = 0)
{
    // Captures by value, because the returned function runs in desk(), long after the arguments of
    // this call are gone.
    return [count, codePage](CliFixture& fixture) {
        for (int index = 0; index < count; ++index) {
            ScenarioBadge& badge =
                codePage == 0
                    ? fixture.addBadge(nodeOf(index))
                    : fixture.addBadge(nodeOf(index),
                                       SimulatedBadge::descriptor(
                                           static_cast<std::uint16_t>(codePage), 8, 8, 256, 512));
            // Badge 0 is there from the start, badge 1 from 2000 to 3500 ms, badge 2 from 4000 to
            // 5500 ms. The 500 ms gaps mean that no two are plugged at once, so rows go to badges
            // in order; an upload must fit into the 1500 ms.
            badge.appearAfterMs = index == 0 ? -1 : 2000 * index;
            badge.goneAfterMs = 2000 * index + 1500;
        }
    };
}

// Names that ISO-8859-1 lacks a letter or a mark of, and one that no Latin page holds.
const QStringList foreignNames{"\u0141ukasz Nowak", "O\u2019Brien", "Dvo\u0159\u00E1k",
                               "\u738B\u82B3"};

QByteArray encoded(const QString& text, QStringConverter::Encoding encoding)
{
    // The encoder writes no byte order mark unless told to. The lists made here are read without
    // --encoding, so the mark is what tells their encoding.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}
} // namespace

// Lets a test table carry a std::function, for addColumn() and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace that holds Desk.
Q_DECLARE_METATYPE(Desk)

void BatchTest::desk_data()
{
    // QTest matches the values of a row to the columns by position, so each newRow() below has to
    // give its values in exactly the order of these addColumn() calls.
    QTest::addColumn<Desk>("desk");
    // The number of attendees desk() writes into the table itself. It has no effect when the list
    // column brings a table, and those cases give 0.
    QTest::addColumn<int>("rows");
    // Which attendee each badge holds at the end (0: none, left as it was; -1: not a report
    // sent).
    QTest::addColumn<QList<int>>("held");
    // In the form of events() after byRow(): grouped by row, and in the order written within a
    // row. Two badges finishing in either order give the same list.
    QTest::addColumn<QStringList>("log");
    // The list, when not the first `rows` of `people`, and the options.
    QTest::addColumn<QByteArray>("list");
    // Appended after the usual arguments of the batch command.
    QTest::addColumn<QStringList>("options");
    // The names in the table, and as a badge holds them; empty for the usual ones.
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("written");
    // Lines standard error or standard output hold, or a run of eventsOf(standard output).
    QTest::addColumn<QStringList>("said");
    // Said exactly once on standard error, when given.
    QTest::addColumn<QString>("once");
    const QString adaDone = QStringLiteral("row 1 (Ada Lovelace) done: take the badge away");

    // One badge at a time, with a 500 ms gap after each is taken away. The third has no
    // goneAfterMs and stays to the end.
    QTest::newRow("badge after badge")
        << Desk([](CliFixture& fixture) {
               fixture.addBadge(nodeOf(0)).goneAfterMs = 1500;
               fixture.addBadge(nodeOf(1)).appearAfterMs = 2000;
               fixture.badge(nodeOf(1)).goneAfterMs = 3500;
               fixture.addBadge(nodeOf(2)).appearAfterMs = 4000;
           })
        << 3 << QList<int>{1, 2, 3}
        << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done", "3 /dev/hidraw9 done"}
        << QByteArray() << QStringList{} << QStringList{} << QStringList{} << QStringList{adaDone}
        << QString();
    // A row counts as done only after a complete upload, so row 1 is expected twice in the log:
    // half-written on the first badge, done on the second.
    QTest::newRow("pulled mid-upload, the row goes to the next badge")
        << Desk([](CliFixture& fixture) {
               ScenarioBadge& slow = fixture.addBadge(nodeOf(0));
               // About 20 output reports to write at 60 ms each, after a short readback.
               slow.writeIntervalUs = 60000;
               // 20 reports at 60 ms take 1200 ms, so at 1000 ms the upload has begun and cannot
               // have ended.
               slow.goneAfterMs = 1000;
               fixture.addBadge(nodeOf(1)).appearAfterMs = 1500;
           })
        << 1 << QList<int>{0, 1}
        << QStringList{"1 /dev/hidraw7 half-written", "1 /dev/hidraw8 done"} << QByteArray()
        << QStringList{} << QStringList{} << QStringList{} << QStringList{adaDone} << QString();
    // Coming back at 1500 ms, the badge is expected to be logged as skipped for the row it already
    // holds. Row 2 must wait for the other badge at 3000 ms rather than overwrite it.
    QTest::newRow("the same badge plugged again is left as it is")
        << Desk([](CliFixture& fixture) {
               ScenarioBadge& again = fixture.addBadge(nodeOf(0));
               again.goneAfterMs = 1000;
               again.backAfterMs = 1500;
               fixture.addBadge(nodeOf(1)).appearAfterMs = 3000;
           })
        << 2 << QList<int>{1, 2}
        << QStringList{"1 /dev/hidraw7 done", "1 /dev/hidraw7 skipped", "2 /dev/hidraw8 done"}
        << QByteArray() << QStringList{} << QStringList{} << QStringList{} << QStringList{adaDone}
        << QString();
    // Neither badge leaves, so both rows are in work side by side and which ends first is open.
    // The sorting by row in desk() makes the expected log independent of that.
    QTest::newRow("two badges at once, a row each") << Desk([](CliFixture& fixture) {
        fixture.addBadge(nodeOf(0));
        fixture.addBadge(nodeOf(1));
    }) << 2 << QList<int>{1, 2} << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done"}
                                                    << QByteArray() << QStringList{}
                                                    << QStringList{} << QStringList{}
                                                    << QStringList{adaDone} << QString();
    QTest::newRow("a reused badge keeps nothing of before")
        << Desk([](CliFixture& fixture) {
               // Last year's messages in every slot, brightness 5.
               QByteArray memory("\xAA\x55\x04\x00\x00\x00\x00\x00", 8);
               // Four slots of 256 bytes and two of 512 follow the 8 bytes of header, 2056 in all.
               // Each record is filled up with zeros to its slot's full size, so that the next one
               // starts at its proper place.
               for (int slot = 0; slot < 6; ++slot) {
                   // The length is given because the record holds a zero byte, where a plain C
                   // string would end.
                   QByteArray record("\x03\x02\x03\x00OLD", 7);
                   memory.append(record).append(QByteArray((slot < 4 ? 256 : 512) - 7, '\0'));
               }
               // holdsRow() expects messages 3, 4 and 6 to be empty, so an "OLD" left in a slot
               // the template does not name fails the test.
               fixture.addBadge(nodeOf(0)).memory = memory;
           })
        << 1 << QList<int>{1} << QStringList{"1 /dev/hidraw7 done"} << QByteArray() << QStringList{}
        << QStringList{} << QStringList{} << QStringList{adaDone} << QString();
    // Only the characters the page lacks are changed, each named; a name with no closest form
    // is refused as without --transliterate.
    const QStringList transliterate{"--transliterate", "--skip-refused"};
    QTest::newRow("closest characters on ISO-8859-1")
        << oneAfterAnother(3, 1) << 4 << QList<int>{1, 2, 3}
        << QStringList{"1 /dev/hidraw7 done message 1: '\u0141' written as 'L'",
                       "2 /dev/hidraw8 done message 1: '\u2019' written as '''",
                       "3 /dev/hidraw9 done message 1: '\u0159' written as 'r'", "4  refused"}
        << QByteArray() << transliterate << foreignNames
        << QStringList{"Lukasz Nowak", "O'Brien", "Dvor\u00E1k"}
        << QStringList{"batch: 3 of 3 rows done in this run, 0 left, 3 transliterated"}
        << QString();
    QTest::newRow("closest characters on ISO-8859-2")
        << oneAfterAnother(3, 2) << 4 << QList<int>{1, 2, 3}
        << QStringList{"1 /dev/hidraw7 done",
                       "2 /dev/hidraw8 done message 1: '\u2019' written as '''",
                       "3 /dev/hidraw9 done", "4  refused"}
        << QByteArray() << transliterate << foreignNames
        << QStringList{"\u0141ukasz Nowak", "O'Brien", "Dvo\u0159\u00E1k"}
        << QStringList{"row 2 (O\u2019Brien): message 1: '\u2019' written as '''"} << QString();
    // The expected text is in the last column, which desk() counts. A prompt repeated while the
    // desk waits would make the count 2 and fail.
    QTest::newRow("plug in the next badge is said once the last one is taken away")
        << oneAfterAnother(2) << 2 << QList<int>{1, 2}
        << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done"} << QByteArray()
        << QStringList{} << QStringList{} << QStringList{} << QStringList{}
        << QStringLiteral("plug in a badge for row 2 (Alan Turing)");
    // The first text is matched against eventsOf(), so an extra or missing event within the run
    // fails. The second is compared with the raw output and stops at "time", whose value differs
    // from run to run.
    QTest::newRow("--json tells of the desk's events in order")
        << oneAfterAnother(2) << 2 << QList<int>{1, 2}
        << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done"} << QByteArray()
        << QStringList{"--json"} << QStringList{} << QStringList{}
        << QStringList{"arrived /dev/hidraw7 | writing 1 /dev/hidraw7 | done 1 /dev/hidraw7 | "
                       "taken away /dev/hidraw7 | waiting 2 | arrived /dev/hidraw8 | writing 2 "
                       "/dev/hidraw8 | done 2 /dev/hidraw8",
                       "{\"codePage\":\"ISO-8859-1\",\"event\":\"arrived\",\"graphicColumns\":508,"
                       "\"maxBrightness\":8,\"maxSpeed\":8,\"node\":\"/dev/hidraw7\","
                       "\"textLength\":252,\"time\":"}
        << QString();
    // Badges and rows cross over here: the ISO-8859-1 badge cannot hold the first letter of row 1
    // and gets row 2, while row 1 waits for the ISO-8859-2 badge. held counts by badge, hence {2,
    // 1}; the log is sorted by row.
    QTest::newRow("a row waits for a badge of a code page that holds it")
        << Desk([](CliFixture& fixture) {
               fixture.addBadge(nodeOf(0), SimulatedBadge::descriptor(1, 8, 8, 256, 512))
                   .goneAfterMs = 1500;
               ScenarioBadge& polish =
                   fixture.addBadge(nodeOf(1), SimulatedBadge::descriptor(2, 8, 8, 256, 512));
               // Plugged 500 ms after the first badge has gone, so row 1 has to wait through a
               // time with no badge at all.
               polish.appearAfterMs = 2000;
           })
        << 2 << QList<int>{2, 1} << QStringList{"1 /dev/hidraw8 done", "2 /dev/hidraw7 done"}
        << QByteArray() << QStringList{"--codepage", "2"} << QStringList{foreignNames[0], names[1]}
        << QStringList{foreignNames[0], names[1]}
        << QStringList{"row 1 (\u0141ukasz Nowak) waits for a badge that can hold it: message 1, "
                       "character 1: '\u0141' is not in ISO-8859-1"}
        << QString();
    // Rows 1 and 2 done before, on a badge since lost.
    const Desk doneThenLost = [](CliFixture& fixture) {
        // The log names nodeOf(0), but no such badge is added. The desk has just nodeOf(1), so a
        // new line for row 1 or 2 must name /dev/hidraw8.
        fixture.writeFile(QStringLiteral("batch.log"),
                          doneLine(1, nodeOf(0)) + doneLine(2, nodeOf(0)));
        fixture.addBadge(nodeOf(1));
    };
    // Row 3 has no line in the log, yet the run is expected to write row 1 alone and to count "1
    // of 1": --again limits the run to the row it names. The old line of row 1 stays, and the new
    // one follows it.
    QTest::newRow("--again by number writes a row done before once more")
        << doneThenLost << 3 << QList<int>{0, 1}
        << QStringList{"1 /dev/hidraw7 done", "1 /dev/hidraw8 done", "2 /dev/hidraw7 done"}
        << QByteArray() << QStringList{"--again", "1", "--json"} << QStringList{} << QStringList{}
        << QStringList{"\"detail\":\"again\",\"device\":\"/dev/hidraw8\"",
                       "batch: 1 of 1 rows done in this run, 0 left"}
        << QString();
    // The name in the list is "Alan Turing", so the match has to ignore case. As with a number,
    // row 3 is left alone.
    QTest::newRow("--again by name, in any case")
        << doneThenLost << 3 << QList<int>{0, 2}
        << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw7 done", "2 /dev/hidraw8 done"}
        << QByteArray() << QStringList{"--again", "alan TURING"} << QStringList{} << QStringList{}
        << QStringList{} << QString();
    // With semicolons between the fields, the comma in "ACME, Inc." needs no quotes and must stay
    // in the text.
    QTest::newRow("a semicolon list")
        << oneAfterAnother(2) << 0 << QList<int>{1, 2}
        << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done"}
        << QByteArray("name;company\r\nAda Lovelace;ACME, Inc.\r\nAlan Turing;Bletchley\r\n")
        << QStringList{} << QStringList{} << QStringList{} << QStringList{} << QString();
    // The second row of this list is the fourth entry of names and companies. The cases that use
    // it therefore expect 4 in held but row 2 in the log.
    const QString accented =
        "name,company\r\nAda Lovelace,\"ACME, Inc.\"\r\n" + names[3] + "," + companies[3] + "\r\n";
    QTest::newRow("a UTF-16 list") << oneAfterAnother(2) << 0 << QList<int>{1, 4}
                                   << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done"}
                                   << encoded(accented, QStringConverter::Utf16LE) << QStringList{}
                                   << QStringList{} << QStringList{} << QStringList{} << QString();
    // Replacing commas with tabs also hits the one inside "ACME, Inc.", so the second replace()
    // puts that one back. The accented letters used here have the same bytes in Latin-1 and
    // Windows-1252, so toLatin1() yields a valid list. The copy of accented is needed because
    // replace() changes its string in place.
    QTest::newRow("a Windows-1252 list with --encoding, tab given")
        << oneAfterAnother(2) << 0 << QList<int>{1, 4}
        << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done"}
        << QString(accented).replace(u',', u'\t').replace("ACME\t", "ACME,").toLatin1()
        << QStringList{"--encoding", "windows-1252", "--separator", "tab"} << QStringList{}
        << QStringList{} << QStringList{} << QString();
    // Differences in case and outer spaces do not stop a column from filling a placeholder, but
    // the tool has to say which column it took.
    QTest::newRow("headers in another case and with spaces")
        << oneAfterAnother(1) << 0 << QList<int>{1} << QStringList{"1 /dev/hidraw7 done"}
        << QByteArray("Name ,COMPANY\r\nAda Lovelace,\"ACME, Inc.\"\r\n") << QStringList{}
        << QStringList{} << QStringList{}
        << QStringList{"column \"Name \" taken for {name}",
                       "column \"COMPANY\" taken for {company}"}
        << QString();
    // Skipped rows keep their number: ",,," is row 2, so Alan Turing is row 3 in the log though he
    // gets the second badge. The last row holds only spaces and commas and counts as empty too,
    // which makes two rows and two columns skipped.
    QTest::newRow("empty trailing columns and rows skipped")
        << oneAfterAnother(2) << 0 << QList<int>{1, 2}
        << QStringList{"1 /dev/hidraw7 done", "3 /dev/hidraw8 done"}
        << QByteArray("name,company,,\r\nAda Lovelace,\"ACME, Inc.\",,\r\n,,,\r\n"
                      "Alan Turing,Bletchley,,\r\n , ,,\r\n")
        << QStringList{} << QStringList{} << QStringList{}
        << QStringList{"batch: 2 of 2 rows done in this run, 0 left; 2 empty rows and 2 empty "
                       "columns skipped"}
        << QString();
    QTest::newRow("a picture per row, each badge its own") << Desk([](CliFixture& fixture) {
        oneAfterAnother(2)(fixture);
        // Saving a picture does not create its folder, so the folder has to exist before the loop.
        QVERIFY(QDir(fixture.filePath({})).mkdir(QStringLiteral("logos")));
        // Lit, then lit and dark in turn: told apart in the first row of dots.
        for (int index = 0; index < 2; ++index) {
            // The widths differ as well, 3 and 5 dots, so a badge given the other row's picture
            // cannot pass.
            QImage logo(3 + 2 * index, 7, QImage::Format_RGB32);
            for (int x = 0; x < logo.width(); ++x)
                for (int y = 0; y < logo.height(); ++y)
                    logo.setPixel(x, y, index == 1 && x % 2 == 1 ? 0xFFFFFFFF : 0xFF000000);
            // The file is named by the company as it stands, "ACME, Inc..png" for the first. Both
            // the template's placeholder and logoRow() build the same name.
            QVERIFY(logo.save(fixture.filePath("logos/" + companies[index] + ".png")));
        }
        // Overwrites the template that desk() wrote just before it called this function. The new
        // text closes the list and the object again after adding message 5.
        QVERIFY(fixture.writeFile(
            QStringLiteral("t.json"),
            QByteArray(nameTemplate)
                .replace("]}", R"(, {"message": 5, "image": "logos/{company}.png"}]})")));
    }) << 2 << QList<int>{1, 2} << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done"}
                                                           << QByteArray() << QStringList{}
                                                           << QStringList{} << QStringList{}
                                                           << QStringList{} << QString();
    // Rows 1 and 3 are equal in all fields. The tool must name them, once in words and once as
    // JSON, but still write both, so the first and third badge end up with the same content.
    QTest::newRow("the same row twice is named, and each gets a badge")
        << oneAfterAnother(3) << 0 << QList<int>{1, 2, 1}
        << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done", "3 /dev/hidraw9 done"}
        << QByteArray("name,company\r\nAda Lovelace,\"ACME, Inc.\"\r\nAlan Turing,Bletchley\r\n"
                      "Ada Lovelace,\"ACME, Inc.\"\r\n")
        << QStringList{"--json"} << QStringList{} << QStringList{}
        << QStringList{"rows 1 and 3 are the same: Ada Lovelace; each gets a badge",
                       "\"result\":\"same rows\",\"rows\":[1,3]"}
        << QString();
    QTest::newRow("four badges at once, one pulled mid-upload")
        << Desk([](CliFixture& fixture) {
               // A readback of about 8 output reports, then an upload of about 20, 30 ms each.
               for (int index = 0; index < 4; ++index)
                   fixture.addBadge(nodeOf(index)).writeIntervalUs = 30000;
               // The readback takes about 8 x 30 = 240 ms and the upload another 600 ms, so it
               // runs from about 240 to 840 ms, and 550 ms falls in its middle.
               fixture.badge(nodeOf(1)).goneAfterMs = 550;
               // Comes after the other uploads should have ended, when row 2 is the one left. That
               // is why held ends in 2 and its entry for the pulled badge is 0.
               fixture.addBadge(nodeOf(4)).appearAfterMs = 1200;
           })
        << 4 << QList<int>{1, 0, 3, 4, 2}
        << QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 half-written", "2 /dev/hidraw11 done",
                       "3 /dev/hidraw9 done", "4 /dev/hidraw10 done"}
        << QByteArray() << QStringList{} << QStringList{} << QStringList{} << QStringList{adaDone}
        << QString();
    // The first two badges stay plugged for the whole run. The -1 in held checks that not even a
    // readback was sent to them, and the last column that the complaint about the first is not
    // repeated.
    QTest::newRow("unusable badges plugged first are named once and skipped")
        << Desk([](CliFixture& fixture) {
               fixture.addBadge(nodeOf(0), SimulatedBadge::descriptor(16, 8, 8, 256, 512));
               fixture.addBadge(nodeOf(1)).open = ScenarioBadge::Open::Denied;
               fixture.addBadge(nodeOf(2)).goneAfterMs = 1500;
               fixture.addBadge(nodeOf(3)).appearAfterMs = 2000;
           })
        << 2 << QList<int>{-1, -1, 1, 2}
        << QStringList{"1 /dev/hidraw9 done", "2 /dev/hidraw10 done"} << QByteArray()
        << QStringList{} << QStringList{} << QStringList{} << QStringList{adaDone}
        << "/dev/hidraw7 is not usable: it names code page 16, not one of ISO-8859-1 to 15; "
           "unplug it";
}

// Runs one case of desk_data(): write the template, let the desk add its badges, write the table,
// run the tool, then check exit code, times, messages, log and badges. The badges come last
// because holdsRow() resets their schedule and runs the tool again; the checks on sent reports use
// the log kept from the batch run.
void BatchTest::desk()
{
    QFETCH(Desk, desk);
    QFETCH(int, rows);
    QFETCH(QList<int>, held);
    QFETCH(QStringList, log);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, options);
    QFETCH(QStringList, given);
    QFETCH(QStringList, written);
    QFETCH(QStringList, said);
    // An empty given replaces both lists, so a case that sets written has to set given too.
    if (given.isEmpty())
        given = written = names;
    QFETCH(QString, once);
    CliFixture fixture;
    // A desk may bring a template of its own.
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), nameTemplate));
    desk(fixture);
    // Unless given, the first `rows` rows.
    QByteArray table = list.isEmpty() ? QByteArray("name,company\r\n") : list;
    // Companies are quoted because some hold a comma; names go in bare, so a name given by a case
    // must hold no comma or quote. With a list of its own the loop does not run.
    for (int row = 1; list.isEmpty() && row <= rows; ++row)
        table += QStringLiteral("%1,\"%2\"\r\n")
                     .arg(given.value(row - 1), companies.value(row - 1))
                     .toUtf8();
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), table));
    // A zone half an hour off UTC's hours, so that the offset's minutes count too.
    const QByteArray zone = qgetenv("TZ");
    // Set before the tool starts, so that the new process inherits it.
    qputenv("TZ", "<+0530>-5:30");
    // A failed QVERIFY returns from the function at once. The guard puts the zone back on that
    // path too, so the following tests do not run in this one.
    const auto restoreZone = qScopeGuard([&zone] { qputenv("TZ", zone); });
    const CliRun run =
        fixture.run(QStringList{"batch", "t.json", "p.csv", "--log", "batch.log"} + options);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(loggedTimes(fixture).isEmpty(), qPrintable(loggedTimes(fixture).join(", ")));
    // A text may turn up on standard error, in the raw JSON, or in the short form of eventsOf();
    // one of the three is enough.
    for (const QString& words : said)
        QVERIFY2(run.err.contains(words) || run.out.contains(words) ||
                     eventsOf(run.out).contains(words),
                 qPrintable(words + "\n" + run.err + run.out));
    QVERIFY2(byRow(events(fixture)) == log,
             qPrintable(events(fixture).join(", ") + "\n" + run.err));
    for (int index = 0; index < held.size(); ++index) {
        if (held[index] == -1) {
            // The space ends the node's name, so that a shorter name does not match a longer one
            // that begins the same way, as /dev/hidraw1 and /dev/hidraw10 do.
            const QString sentTo = nodeOf(index) + QLatin1Char(' ');
            QVERIFY2(
                std::none_of(run.log.begin(), run.log.end(),
                             [&sentTo](const QString& line) { return line.startsWith(sentTo); }),
                qPrintable(sentTo + QStringLiteral("was sent reports")));
        }
        // For 0 the content is not looked at: such a badge is either half-written or absent from
        // the desk.
        if (held[index] <= 0)
            continue;
        QString why;
        QVERIFY2(holdsRow(fixture, nodeOf(index), held[index], why, written), qPrintable(why));
    }
    QVERIFY2(once.isEmpty() || run.err.count(once) == 1, qPrintable(run.err));
}

// Stops a batch with one SIGINT while it writes row 1, then runs the same command again on the
// same log. Together the two runs have to finish the list without writing a row twice.
void BatchTest::interruptThenResume()
{
    CliFixture fixture;
    ScenarioBadge& first = fixture.addBadge(nodeOf(0));
    // At 5 ms per report the upload is long enough for the signal to arrive while it is still
    // under way.
    first.writeIntervalUs = 5000;
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), nameTemplate));
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), people));
    const QStringList batch{"batch", "t.json", "p.csv", "--log", "batch.log"};
    startUntilWriting(fixture, batch);
    // Sent once startUntilWriting() has seen the upload begin. The tool is expected to finish this
    // badge and then end by the signal itself, so the check below looks at the signal and not at
    // an exit code.
    fixture.signal(SIGINT);
    const CliRun stopped = fixture.finish();
    // The badge in hand is finished and logged; nothing else starts.
    QVERIFY2(stopped.signal == SIGINT, qPrintable(stopped.err));
    QCOMPARE(events(fixture), QStringList{"1 /dev/hidraw7 done"});
    QString why;
    QVERIFY2(holdsRow(fixture, nodeOf(0), 1, why), qPrintable(why));

    // Again with the same log: the first badge is still there and already holds row 1.
    fixture.badge(nodeOf(0)).writeIntervalUs = 0;
    // The first badge stays plugged throughout. The two new ones arrive 500 ms apart and take rows
    // 2 and 3 in that order.
    fixture.addBadge(nodeOf(1)).appearAfterMs = 500;
    fixture.addBadge(nodeOf(2)).appearAfterMs = 1000;
    const CliRun resumed = fixture.run(batch);
    QVERIFY2(resumed.exitCode == 0, qPrintable(resumed.err));
    QVERIFY2(resumed.err.contains(QStringLiteral("resuming: 1 row done before; next is row 2 "
                                                 "(Alan Turing)")),
             qPrintable(resumed.err));
    // The second run adds to the log of the first: the line at the top is from before the signal.
    // The first badge gives a "skipped" line and no new row.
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

// Starts two uploads side by side and sends one or two signals into the middle of both. Two badges
// are needed to see that a signal reaches each upload and not just one of them.
void BatchTest::signalsWithBadgesInHand()
{
    QFETCH(int, signalCount);
    QFETCH(QString, result);
    CliFixture fixture;
    // 20 ms per report keeps both uploads going well past the second signal, which follows the
    // first by about 20 ms.
    for (int index = 0; index < 2; ++index)
        fixture.addBadge(nodeOf(index)).writeIntervalUs = 20000;
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), nameTemplate));
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), people));
    fixture.start({"batch", "t.json", "p.csv", "--log", "batch.log"});
    // Both headers written: both uploads are under way.
    const auto writing = [&fixture](int index) {
        // Takes the reports sent so far afresh on each call; the result is true once this badge's
        // own header is among them.
        const QStringList sent = fixture.logSoFar();
        return std::any_of(sent.begin(), sent.end(), [index](const QString& line) {
            return line.startsWith(nodeOf(index)) && line.contains(QStringLiteral(" 00 55 AA 02 "));
        });
    };
    QElapsedTimer clock;
    clock.start();
    // Waiting for one header would not do: the other badge might still be in its readback, and its
    // result would then be a different one.
    while (!(writing(0) && writing(1)) && clock.elapsed() < CliFixture::DefaultTimeLimitMs)
        QThread::msleep(2);
    for (int sent = 0; sent < signalCount; ++sent) {
        fixture.signal(SIGINT);
        // Pending signals of the same number are merged into one, so two sent back to back could
        // reach the tool as a single SIGINT. The pause lets the first be handled.
        QThread::msleep(20);
    }
    const CliRun stopped = fixture.finish();
    QVERIFY2(stopped.signal == SIGINT, qPrintable(stopped.err));
    // Nothing is taken after the first signal: row 3 stays to do.
    QCOMPARE(byRow(events(fixture)),
             (QStringList{"1 /dev/hidraw7 " + result, "2 /dev/hidraw8 " + result}));
    for (int index = 0; index < 2; ++index) {
        QString why;
        // One signal must leave both rows complete. After two the badge must not hold its row, so
        // the same comparison expects false there.
        QVERIFY2(holdsRow(fixture, nodeOf(index), index + 1, why) == (signalCount == 1),
                 qPrintable(why));
    }
}

// Told without a clock: the picture is gone after the first row, and every later row, fitted or
// cut, still has it.
void BatchTest::eachPictureIsReadOnce()
{
    // Works on BatchRows directly: content() builds row 1 while the picture exists, then the later
    // rows after it has been deleted.
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QVERIFY(picture.save(logo));
    // The same file is named twice, once as it is and once with "fit", because both forms have to
    // survive the deletion.
    const QByteArray templateJson(R"({"messages": [{"message": 1, "text": "{first}"},
        {"message": 5, "image": "logo.png"},
        {"message": 6, "image": "logo.png", "fit": true}]})");
    BatchRows rows;
    QString error;
    // No badge.json is ever written. The template comes in as bytes, and its path serves to find
    // logo.png in the same folder.
    QVERIFY2(rows.read(templateJson, dir.filePath(QStringLiteral("badge.json")),
                       "first\nAda\nAlan\nGrace\n", QStringLiteral("people.csv"), {}, error),
             qPrintable(error));
    const BadgeDescriptor descriptor = usualBadge(UsualCodePage);
    GlyphSource fonts;
    BadgeContent first;
    QVERIFY2(rows.content(1, descriptor, fonts, {}, first, error), qPrintable(error));
    // Messages count from 1 and the list from 0, so these are messages 5 and 6. Without this check
    // the comparisons below would also pass if both pictures had come out empty.
    QVERIFY(!first.messages[4].payload.isEmpty() && !first.messages[5].payload.isEmpty());
    QVERIFY(QFile::remove(logo));
    for (int row = 2; row <= rows.count(); ++row) {
        BadgeContent content;
        QVERIFY2(rows.content(row, descriptor, fonts, {}, content, error), qPrintable(error));
        // Equal to row 1 in full, so a later row may not fall back to an empty or different
        // picture.
        QCOMPARE(content.messages[4], first.messages[4]);
        QCOMPARE(content.messages[5], first.messages[5]);
    }
}

void BatchTest::oneBatchPerLog_data()
{
    // The log the second run is given, in its own folder; empty: the first run's by its path.
    QTest::addColumn<QString>("log");
    // What it says; %1 stands for the first run's process.
    QTest::addColumn<QString>("error");
    // The path in this message is that of a temporary folder, so the expected text begins after
    // it.
    QTest::newRow("the same log") << QString()
                                  << "is in use by another glowtag-cli batch "
                                     "(process %1)";
    // The lock has to belong to the file behind the link, or a second name would let two batches
    // share a log. The message still uses the name the user gave.
    QTest::newRow("a symbolic link to it is followed")
        << "link.log"
        << "the log link.log is in use by another glowtag-cli batch (process %1)";
    // This text has no %1, so filling in the process number leaves it as it is.
    QTest::newRow("a FIFO") << "fifo"
                            << "the log fifo is not a regular file";
}

// Keeps one batch writing, starts a second one that is given the same log, a link to it or a FIFO,
// and checks that the second stops with exit 2 before it sends a report. The first must end as if
// nothing had happened.
void BatchTest::oneBatchPerLog()
{
    QFETCH(QString, log);
    QFETCH(QString, error);
    const QByteArray table = "name,company\nAda Lovelace,\"ACME, Inc.\"\n";
    CliFixture first;
    // The first batch has to be running still when the second starts, so its badge is slowed to 5
    // ms per report.
    first.addBadge(nodeOf(0)).writeIntervalUs = 5000;
    QVERIFY(first.writeFile(QStringLiteral("t.json"), nameTemplate));
    QVERIFY(first.writeFile(QStringLiteral("p.csv"), table));
    startUntilWriting(first, {"batch", "t.json", "p.csv", "--log", "shared.log"});

    // A second desk with a badge of its own, which it would write if it went on.
    CliFixture second;
    // The node has the same name as in the first fixture but is a separate badge. With it plugged
    // in, an empty report log means that the tool held back, not that it lacked a badge.
    second.addBadge(nodeOf(0));
    QVERIFY(second.writeFile(QStringLiteral("t.json"), nameTemplate));
    QVERIFY(second.writeFile(QStringLiteral("p.csv"), table));
    QVERIFY(QFile::link(first.filePath(QStringLiteral("shared.log")),
                        second.filePath(QStringLiteral("link.log"))));
    // Made for every case though just one uses it, like the link above.
    QCOMPARE(::mkfifo(qPrintable(second.filePath(QStringLiteral("fifo"))), 0600), 0);
    const QString given = log.isEmpty() ? first.filePath(QStringLiteral("shared.log")) : log;
    const CliRun refused = second.run({"batch", "t.json", "p.csv", "--log", given});
    QVERIFY2(refused.exitCode == 2, qPrintable(refused.err));
    // The number has to be that of the first run's process, which is still alive at this point.
    QVERIFY2(refused.err.contains(error.arg(first.processId())), qPrintable(refused.err));
    QVERIFY(refused.log.isEmpty());

    const CliRun held = first.finish();
    QVERIFY2(held.exitCode == 0, qPrintable(held.err));
    // A single line: the second batch added nothing to the log it was refused.
    QCOMPARE(events(first, QStringLiteral("shared.log")), QStringList{"1 /dev/hidraw7 done"});
}

// Resumes twice from a damaged log. The first time its last line is cut within a record, the
// second time it merely lacks its line break; the two must be treated differently, and no byte
// already in the log may change.
void BatchTest::cutLogThenTwoResumes()
{
    CliFixture fixture;
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), nameTemplate));
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), people));
    // Row 2's line was being written when the machine went down; its badge is gone.
    const QByteArray torn = doneLine(1, nodeOf(0)) + cutInItsTime(doneLine(2, nodeOf(1)));
    QVERIFY(fixture.writeFile(QStringLiteral("batch.log"), torn));
    fixture.addBadge(nodeOf(2)).writeIntervalUs = 5000;
    const QStringList batch{"batch", "t.json", "p.csv", "--log", "batch.log"};
    startUntilWriting(fixture, batch);
    fixture.signal(SIGINT);
    const CliRun first = fixture.finish();
    QVERIFY2(first.signal == SIGINT, qPrintable(first.err));
    // Expected in both runs, since the cut line stays in the log.
    const QString cutNotice =
        QStringLiteral("line 2 of the log was cut: row 2's record is lost; check that badge");
    QVERIFY2(first.err.contains(cutNotice), qPrintable(first.err));
    QCOMPARE(events(fixture), (QStringList{"1 /dev/hidraw7 done", "cut", "2 /dev/hidraw9 done"}));
    QFile log(fixture.filePath(QStringLiteral("batch.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The old bytes have to be followed by a line break before anything new. Written straight on,
    // the next record would become part of the cut line and be lost with it.
    QVERIFY(log.readAll().startsWith(torn + '\n'));
    log.close();
    QString why;
    QVERIFY2(holdsRow(fixture, nodeOf(2), 2, why), qPrintable(why));

    // Cut again, just before the line break: the next line must not be glued to it.
    QVERIFY(log.resize(log.size() - 1));
    // Kept for the comparison after the second run, as the log must again begin with exactly these
    // bytes.
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray tornTwice = log.readAll();
    log.close();
    fixture.badge(nodeOf(2)).writeIntervalUs = 0;
    fixture.addBadge(nodeOf(3)).appearAfterMs = 500;
    const CliRun second = fixture.run(batch);
    QVERIFY2(second.exitCode == 0, qPrintable(second.err));
    // Two rows count as done: a record that lacks nothing but its line break is complete.
    QVERIFY2(second.err.contains(QStringLiteral("resuming: 2 rows done before; next is row 3 "
                                                "(Grace Hopper)")),
             qPrintable(second.err));
    QCOMPARE(second.err.count(QStringLiteral("was cut")), 1);
    QVERIFY2(second.err.contains(cutNotice), qPrintable(second.err));
    // The badge that took row 2 is still plugged and is skipped, so row 3 goes to the badge that
    // arrives at 500 ms.
    QCOMPARE(events(fixture), (QStringList{"1 /dev/hidraw7 done", "cut", "2 /dev/hidraw9 done",
                                           "2 /dev/hidraw9 skipped", "3 /dev/hidraw10 done"}));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().startsWith(tornTwice + '\n'));
    QVERIFY2(holdsRow(fixture, nodeOf(2), 2, why), qPrintable(why));
    QVERIFY2(holdsRow(fixture, nodeOf(3), 3, why), qPrintable(why));
}

// Puts the log on a tiny file system of its own and fills it, so that the line recording a
// finished badge cannot be written. A row without its line must not be announced as done, and must
// be done again once there is room.
void BatchTest::logOnAFullDisk()
{
    CliFixture fixture;
    const QString disk = fixture.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    // Mounting needs rights a test run often lacks; the test is then skipped, not failed.
    if (::mount("tmpfs", qPrintable(disk), "tmpfs", 0, "size=64k") != 0)
        QSKIP("mounting a tmpfs is not allowed here");
    // MNT_DETACH takes the mount away even if a file on it is still open. The guard is declared
    // after the fixture and so runs before the fixture is destroyed.
    const auto unmount = qScopeGuard([&disk] { ::umount2(qPrintable(disk), MNT_DETACH); });
    // Row 1 done, padded to a whole page, so that the next line needs a page the disk lacks.
    constexpr int pageSize = 4096;
    QByteArray log = doneLine(1, nodeOf(0));
    // The padding is blank lines, which the tool and events() both pass over. It brings the file
    // to exactly 4096 bytes, so the next byte appended needs a new page.
    log.append(pageSize - log.size(), '\n');
    QVERIFY(fixture.writeFile(QStringLiteral("disk/batch.log"), log));
    QFile filler(fixture.filePath(QStringLiteral("disk/filler")));
    // Without a buffer, write() tells at once that the disk is full. With one, it would accept the
    // data and fail later.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // Writes whole pages until one does not fit, which is the point where the log cannot grow
    // either.
    while (filler.write(QByteArray(pageSize, 'x')) == pageSize) {
    }
    filler.close();
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), nameTemplate));
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), people));
    // Row 1 is done in the prepared log, so this badge gets row 2.
    fixture.addBadge(nodeOf(1));
    // Plugged once the first is in hand: the run stops before taking it.
    fixture.addBadge(nodeOf(2)).appearAfterMs = 1500;
    const QStringList batch{"batch", "t.json", "p.csv", "--log", "disk/batch.log"};
    const CliRun full = fixture.run(batch);
    // Row 2's badge is written, but not done without its line; the next badge is not touched.
    QVERIFY2(full.exitCode == 5, qPrintable(full.err));
    // The message must give both the cause and the row whose record is missing, as the badge
    // itself is already written.
    QVERIFY2(full.err.contains(QStringLiteral("No space left on device; the \"done\" line of "
                                              "row 2 (Alan Turing) is missing from the log")),
             qPrintable(full.err));
    QVERIFY2(!full.err.contains(QStringLiteral("(Alan Turing) done")), qPrintable(full.err));
    QVERIFY(full.log.filter(nodeOf(2) + QLatin1Char(' ')).isEmpty());
    QString why;
    QVERIFY2(holdsRow(fixture, nodeOf(1), 2, why), qPrintable(why));

    // Room again: row 2 is done anew, then row 3.
    QVERIFY(filler.remove());
    // The log has no line for row 2, so the same badge is written again, although it already holds
    // that row.
    const CliRun resumed = fixture.run(batch);
    QVERIFY2(resumed.exitCode == 0, qPrintable(resumed.err));
    // There is no "cut" entry between the lines, so the failed write left no fragment behind.
    QCOMPARE(events(fixture, QStringLiteral("disk/batch.log")),
             (QStringList{"1 /dev/hidraw7 done", "2 /dev/hidraw8 done", "3 /dev/hidraw9 done"}));
    QVERIFY2(holdsRow(fixture, nodeOf(1), 2, why), qPrintable(why));
    QVERIFY2(holdsRow(fixture, nodeOf(2), 3, why), qPrintable(why));
}

void BatchTest::logLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("done");
    // "line N, row R" for each line cut off.
    QTest::addColumn<QStringList>("cuts");
    // True when the bytes do not end in a line break, so that one has to be written before the
    // next record. For a refused log neither this nor done is compared.
    QTest::addColumn<bool>("needsLineBreak");
    // Empty when the log is taken.
    QTest::addColumn<QString>("error");
    const QByteArray first = doneLine(1, nodeOf(0));
    const QByteArray second = doneLine(2, nodeOf(1));
    const QByteArray cut = cutInItsTime(second);
    const QString none;
    const QString notALogLine = QStringLiteral("line 2: not a log line of glowtag-cli batch");
    QTest::newRow("whole lines") << first + "\n" + second << QList<int>{1, 2} << QStringList()
                                 << false << none;
    // The later line of a row decides: row 2 was done, then half-written again, and is no longer
    // done.
    QTest::newRow("done, then half-written again")
        << first + second +
               R"({"result":"half-written","row":2})"
               "\n"
        << QList<int>{1} << QStringList() << false << none;
    // chopped(1) takes off the line break alone. The record still counts as done and is no cut.
    QTest::newRow("whole but for its line break")
        << first + second.chopped(1) << QList<int>{1, 2} << QStringList() << true << none;
    // The row number comes before the time and is whole, so the cut can be put down to row 2.
    QTest::newRow("cut in its time")
        << first + cut << QList<int>{1} << QStringList{"line 2, row 2"} << true << none;
    // The digits might go on.
    const QByteArray rowNumber = second.left(second.indexOf("\"row\":") + 7);
    // The bytes end in `"row":2`, which could be the start of 20 or 21. The row is therefore given
    // as 0, not known.
    QTest::newRow("cut in its row number")
        << first + rowNumber << QList<int>{1} << QStringList{"line 2, row 0"} << true << none;
    // Later runs go on after a cut line; each cut is told, none is done.
    QTest::newRow("cut twice, in the middle")
        << first + cut + "\n" + second + "\n" + rowNumber + "\n" + doneLine(3, nodeOf(2))
        << QList<int>{1, 2, 3} << QStringList{"line 2, row 2", "line 5, row 0"} << false << none;
    // Stops after two of the four digits of an escape, inside a string.
    const QByteArray escaped = R"({"detail":"\u00)";
    // Ends with the first byte of a two-byte UTF-8 character. Invalid UTF-8 is accepted here
    // because a cut can leave it.
    const QByteArray character = "{\"fields\":{\"name\":\"\xc5";
    QTest::newRow("cut in an escape, then in a character")
        << escaped + "\n" + character + "\n"
        << QList<int>{} << QStringList{"line 1, row 0", "line 2, row 0"} << false << none;
    // "resu" is the beginning of a key that may follow "fields", so the line can still be a cut
    // one.
    QTest::newRow("cut in a key") << first + R"({"fields":{"name":"Ada"},"resu)" << QList<int>{1}
                                  << QStringList{"line 2, row 0"} << true << none;
    QTest::newRow("cut, then blank lines")
        << first + "{\n\r\n  \n"
        << QList<int>{1} << QStringList{"line 2, row 0"} << false << none;
    // A crash may leave the file longer than its data: zeros where a line was to go.
    const QByteArray zeros("\0\0\0\n\r\n", 6);
    // The line of zeros is one cut with no row known. The record after it is whole and counts.
    QTest::newRow("zeros") << first + zeros + second << QList<int>{1, 2}
                           << QStringList{"line 2, row 0"} << false << none;
    // Zeros directly after the cut text belong to the same line: one cut, and its row can still be
    // read.
    QTest::newRow("cut, then zeros")
        << first + cut + zeros << QList<int>{1} << QStringList{"line 2, row 2"} << false << none;
    // What no cut leaves: garbage, a fault before the end, anything but an object.
    QTest::newRow("garbage in the middle")
        << first + "not a line\n" + second << QList<int>{} << QStringList() << false << notALogLine;
    // After a whole key a colon must follow. A cut can leave out the rest of a line but cannot
    // take something from its middle.
    QTest::newRow("no colon") << first + R"({"row" 1)" << QList<int>{} << QStringList() << true
                              << notALogLine;
    QTest::newRow("a key not quoted")
        << first + "{row" << QList<int>{} << QStringList() << true << notALogLine;
    QTest::newRow("a line after a whole object")
        << first + R"({"row":2} {)" << QList<int>{} << QStringList() << true << notALogLine;
    // The same byte was accepted inside a string above. Outside one, a log line has no place for
    // it.
    QTest::newRow("a character cut outside a string")
        << first + "{\"row\":2,\xc5" << QList<int>{} << QStringList() << true << notALogLine;
    // A log line as far as it goes, or something else cut off: a message file's first line.
    QTest::newRow("an unknown key") << first + R"({"brightness": 2, "messages": [)" << QList<int>{}
                                    << QStringList() << true << notALogLine;
    // The tool writes its keys in sorted order, so "device" after "row" cannot come from a line of
    // its own.
    QTest::newRow("keys out of order") << first + R"({"row":2,"device":"/dev)" << QList<int>{}
                                       << QStringList() << true << notALogLine;
    // The value of "fields" is an object in a log line, so a string there means the file is
    // something else.
    QTest::newRow("a value of the wrong type")
        << first + R"({"device":"/dev/hidraw8","fields":"A)" << QList<int>{} << QStringList()
        << true << notALogLine;
    QTest::newRow("an array") << first + "[{\"row\":2" << QList<int>{} << QStringList() << true
                              << notALogLine;
    QTest::newRow("an empty object") << first + "{}\n"
                                     << QList<int>{} << QStringList() << false << notALogLine;
}

// Compares the refusal first, an empty one meaning that the log was taken. After a refusal the
// history has no meaning and is not looked at.
void BatchTest::logLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, done);
    QFETCH(QStringList, cuts);
    QFETCH(bool, needsLineBreak);
    QFETCH(QString, error);
    BatchLogHistory history;
    QString refusal;
    const bool taken = BatchLogHistory::read(bytes, history, refusal);
    QCOMPARE(refusal, error);
    if (!taken)
        return;
    // The order in which values() returns the rows is not one to rely on, so they are sorted
    // before the comparison.
    QList<int> found = history.done.values();
    std::sort(found.begin(), found.end());
    QCOMPARE(found, done);
    QStringList cutFound;
    for (const BatchLogHistory::CutLine& line : history.cutLines)
        cutFound << QStringLiteral("line %1, row %2").arg(line.line).arg(line.row);
    QCOMPARE(cutFound, cuts);
    QCOMPARE(history.needsLineBreak, needsLineBreak);
}

// Cases that end before a badge gets a report: bad templates, lists and options, and dry runs. The
// error column may hold several lines, which refusedBeforeAnything() looks for one by one, in any
// order and on either output.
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
    // The first name passes with an L. The second has no closest form and stays refused, and one
    // refused row is enough for exit 2.
    QTest::newRow("checked with the closest characters")
        << nameTemplate << QByteArray("name,company\n\xC5\x81ukasz,B\n\xE7\x8E\x8B,C\n")
        << QStringList{"--dry-run", "--codepage", "1", "--transliterate"} << 2
        << "batch: 1 of 2 rows can be written, 1 refused, 1 transliterated";
    const QByteArray twoAdas("name,company\nAda,A\nAlan,B\nAda,C\n");
    // The match ignores case and finds two rows. The tool has to ask for a number, as picking one
    // could write the wrong attendee's badge.
    QTest::newRow("--again naming two rows")
        << nameTemplate << twoAdas << QStringList{"--again", "ada"} << 2
        << "--again: \"ada\" names rows 1 and 3; give the row's number";
    QTest::newRow("--again naming no row")
        << nameTemplate << twoAdas << QStringList{"--again", "Grace"} << 2
        << "--again: no row of the list is \"Grace\"";
    // The list has three rows, so 4 is neither a row number nor a name in it.
    QTest::newRow("--again beyond the last row")
        << nameTemplate << twoAdas << QStringList{"--again", "4"} << 2
        << "--again: no row of the list is \"4\"";
    QTest::newRow("an unknown placeholder")
        << QByteArray(R"({"messages": [{"text": "{first}"}]})") << QByteArray("name\nAda\n")
        << QStringList{} << 2 << "t.json: message 1: no column \"first\"; the columns are name";
    // Positions in the messages count from 1: the brace is the first character of the text.
    QTest::newRow("an unclosed brace")
        << QByteArray(R"({"messages": [{"text": "{name"}]})") << QByteArray("name\nAda\n")
        << QStringList{} << 2 << "t.json: message 1: '{' at character 1 is not closed";
    // Many thousand columns are checked in one pass, not a search per name.
    QStringList wide;
    // The template uses the first and the last of these columns, so a lookup that stopped early
    // would not find both.
    for (int column = 0; column < 100000; ++column)
        wide << QStringLiteral("c%1").arg(column);
    const QByteArray wideHeader = wide.join(u',').toUtf8();
    const QByteArray wideRow = QStringList(wide.size(), QStringLiteral("v")).join(u',').toUtf8();
    const QByteArray wideTemplate = R"({"messages": [{"text": "{c0} {c99999}"}]})";
    QTest::newRow("100,000 columns") << wideTemplate << wideHeader + "\n" + wideRow + "\n"
                                     << QStringList{"--dry-run", "--codepage", "1"} << 0
                                     << "batch: 1 of 1 row can be written, 0 refused";
    // The first and the last column share a name, the pair furthest apart, and the error has to
    // give the second one's number, 100001.
    QTest::newRow("100,000 columns, the first repeated last")
        << wideTemplate << wideHeader + ",c0\n" + wideRow + ",v\n"
        << QStringList{} << 2 << "p.csv: header, column 100001: \"c0\" is there twice";
    // User data is quoted only so far: a field of a hundred thousand letters would bury the error.
    const QByteArray longField(100000, 'x');
    // What a quoted text of more than 60 characters is cut to: its first 60 and an ellipsis.
    const QString cut = QString(60, u'x') + u'\u2026';
    // The expected text ends after "message 1: ". It is the shortened name before it that matters
    // here.
    QTest::newRow("a long field quoted at 60 characters")
        << nameTemplate << "name,company\n" + longField + ",A\n"
        << QStringList{} << 2 << "row 1 (" + cut + "): message 1: ";
    QTest::newRow("a long column name quoted at 60 characters")
        << nameTemplate << "name," + longField + "," + longField + "\nA,B,C\n"
        << QStringList{} << 2 << "p.csv: header, column 3: \"" + cut + "\" is there twice";
    QTest::newRow("not UTF-8, the fix named")
        << nameTemplate << QByteArray("name,company\nAda,A\nZo\xEB,B\n") << QStringList{} << 2
        << "p.csv: the list is not valid UTF-8 (line 3): save it as UTF-8, or give --encoding";
    // The byte 81 has no character in Windows-1252. As an encoding was given, the advice differs
    // from that of the case above.
    QTest::newRow("not valid in the encoding given")
        << nameTemplate << QByteArray("name,company\nA\x81,B\n")
        << QStringList{"--encoding", "windows-1252"} << 2
        << "p.csv: the list is not valid windows-1252 (line 2): save it as UTF-8, or give the "
           "--encoding it is saved in";
    QTest::newRow("an encoding the system cannot read")
        << nameTemplate << QByteArray("name,company\nAda,A\n")
        << QStringList{"--encoding", "UTF-8//IGNORE"} << 2
        << "--encoding: the system cannot read \"UTF-8//IGNORE\"";
    QTest::newRow("a separator there is none of")
        << nameTemplate << QByteArray("name,company\nAda,A\n") << QStringList{"--separator", "|"}
        << 2 << "--separator must be \",\", \";\" or tab, not \"|\"";
    // Ignoring case and outer spaces, both headers answer to {name}. The tool refuses rather than
    // take the first.
    QTest::newRow("two columns a placeholder could be")
        << nameTemplate << QByteArray("Name,name ,company\nA,B,C\n") << QStringList{} << 2
        << "t.json: message 1: {name} could be column \"Name\" or \"name \"; rename one";
    // An unnamed last column is left out if its fields are empty too. Here one holds an x, which
    // would be lost unnoticed.
    QTest::newRow("a last column with no name but fields")
        << nameTemplate << QByteArray("name,company,\nAda,A,x\n") << QStringList{} << 2
        << "p.csv: header, column 3: a column needs a name";
    QTest::newRow("empty rows are no rows")
        << nameTemplate << QByteArray("name,company\nAda,A\n,\n")
        << QStringList{"--dry-run", "--codepage", "1"} << 0
        << "batch: 1 of 1 row can be written, 0 refused; 1 empty row skipped";
    // Skipping refused rows leaves nothing to do here, and that has to end as an error, not as a
    // batch finished with 0 rows.
    QTest::newRow("every row refused, even when skipping")
        << nameTemplate << QByteArray("name,company\n\xC5\x81ukasz,B\n")
        << QStringList{"--skip-refused"} << 2
        << "nothing was written: the badge takes none of the rows";
    QTest::newRow("a short row") << nameTemplate << QByteArray("name,company\nAda\n")
                                 << QStringList{} << 2
                                 << "p.csv: row 1: 1 fields, the header has 2";
    // Every picture a row names is looked at before the start: one line per row, none written.
    const QByteArray logoTemplate = R"({"messages": [{"message": 1, "text": "{name}"},
        {"message": 5, "image": "logos/{company}.png"}]})";
    QTest::newRow("a missing logo")
        << logoTemplate << QByteArray("name,company\nAda,ACME\n") << QStringList{} << 2
        << "row 1 (Ada): message 5: the picture \"<folder>/logos/ACME.png\" is missing";
    // A field that becomes part of a file name could otherwise point the tool at a picture
    // anywhere on the disk.
    QTest::newRow("a value that would lead out of the folder")
        << logoTemplate << QByteArray("name,company\nAda,../../etc/passwd\n") << QStringList{} << 2
        << "row 1 (Ada): message 5: the picture's name cannot take \"../../etc/passwd\" from "
           "column \"company\": a value there may hold no \"/\", \"..\" or NUL";
    // Without a badge, the limits of one described by its units, or the usual one of a code
    // page: each said, and with --json a line per row and a summary.
    const QString fortyFour = QString(44, u'x');
    // The text slots of this badge are 24 units and its graphic slots 512. The expected limits are
    // 20 and 508, so 4 of a slot do not count towards its content.
    QTest::newRow("a badge's units: 20 characters refuse a name of 44")
        << nameTemplate << "name,company\nAda,A\n" + fortyFour.toUtf8() + ",B\n"
        << QStringList{"--dry-run", "--badge", "0xAA55, 1, 8, 8, 4, 24, 2, 512"} << 2
        << "row 2 (" + fortyFour +
               "): message 1: 44 characters, the badge holds at most 20\n"
               "batch: 1 of 2 rows can be written, 1 refused; checked against ISO-8859-1, 20 "
               "characters per text, 508 columns per graphic";
    // The same description with 3 in place of 4 as the fifth number, which the message calls the
    // text slots.
    QTest::newRow("a badge's units that describe none")
        << nameTemplate << QByteArray("name,company\nAda,A\n")
        << QStringList{"--dry-run", "--badge", "0xAA55,1,8,8,3,24,2,512"} << 2
        << "--badge describes no badge that can be written: 3 text slots, not 4";
    // Three JSON lines, each looked for by itself. They stop at a comma because the time follows,
    // sorted last among the keys, and its value is not known beforehand.
    QTest::newRow("a dry run as JSON")
        << nameTemplate << QByteArray("name,company\nAda,A\n\xC5\x81ukasz,B\n")
        << QStringList{"--dry-run", "--codepage", "1", "--json"} << 2
        << "{\"fields\":{\"company\":\"A\",\"name\":\"Ada\"},\"result\":\"can be written\","
           "\"row\":1,\n"
           "{\"detail\":\"message 1, character 1: '\u0141' is not in ISO-8859-1 (column "
           "\\\"name\\\")\",\"fields\":{\"company\":\"B\",\"name\":\"\u0141ukasz\"},"
           "\"result\":\"refused\",\"row\":2,\n"
           "{\"canBeWritten\":1,\"detail\":\"1 of 2 rows can be written, 1 refused; checked "
           "against ISO-8859-1, 252 characters per text, 508 columns per graphic\",\"limits\":"
           "{\"codePage\":\"ISO-8859-1\",\"graphicColumns\":508,\"maxBrightness\":8,"
           "\"maxSpeed\":8,\"textLength\":252},\"refused\":1,\"result\":\"checked\",\"rows\":2,";
    // The log named is the template. Its first line is not a log line, so the tool refuses instead
    // of appending records to a file that serves another purpose.
    QTest::newRow("a log whose first line is not one")
        << nameTemplate << QByteArray("name,company\nAda,A\n") << QStringList{"--log", "t.json"}
        << 2 << "t.json, line 1: not a log line of glowtag-cli batch";
}

// A usable badge is plugged in for every case, dry runs included, so the empty report log at the
// end shows that the tool chose not to touch it.
void BatchTest::refusedBeforeAnything()
{
    QFETCH(QByteArray, templateJson);
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    CliFixture fixture;
    // Where an error names a file of the run's folder.
    error.replace(QStringLiteral("<folder>"), fixture.filePath({}));
    fixture.addBadge();
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), templateJson));
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), csv));
    const CliRun run = fixture.run(QStringList{"batch", "t.json", "p.csv"} + options);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err));
    // Each line of `error` on standard error, or standard output for JSON.
    for (const QString& line : error.split(u'\n'))
        QVERIFY2(run.err.contains(line) || run.out.contains(line),
                 qPrintable(line + "\n" + run.err + run.out));
    QVERIFY(run.log.isEmpty());
}

// Tables as bytes, and the cells they are to give. The first inner list is the header, which
// CsvTable keeps apart from the rows.
void BatchTest::csv_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QStringList>>("rows");
    // A doubled quote inside quotes stands for one quote, and a line break inside quotes belongs
    // to the field, so these four lines of text are a header and two rows.
    QTest::newRow("quotes, commas and line breaks")
        << QByteArray("a,b\n\"x, y\",\"say \"\"hi\"\"\"\n\"two\nlines\",z\n")
        << QList<QStringList>{{"a", "b"}, {"x, y", "say \"hi\""}, {"two\nlines", "z"}};
    // The string is split after the mark because the compiler would otherwise read the letter a as
    // a further digit of \xBF.
    QTest::newRow("CRLF and a byte order mark") << QByteArray("\xEF\xBB\xBF"
                                                              "a,b\r\n1,2\r\n")
                                                << QList<QStringList>{{"a", "b"}, {"1", "2"}};
    QTest::newRow("spaces kept, no last line break")
        << QByteArray("a,b\n x , y") << QList<QStringList>{{"a", "b"}, {" x ", " y"}};
    // The header decides the separator for the whole table, so the comma in "1,5" is part of the
    // field.
    QTest::newRow("semicolons, the one the header holds")
        << QByteArray("a;b\n1,5;2\n") << QList<QStringList>{{"a", "b"}, {"1,5", "2"}};
    // The header holds two semicolons and one tab, but the semicolons are in quotes, so the tab
    // wins.
    QTest::newRow("tabs, separators in quotes not counted")
        << QByteArray("\"a;b;c\"\td\n1\t2\n") << QList<QStringList>{{"a;b;c", "d"}, {"1", "2"}};
    // One of each in the header is a tie, and the comma takes it.
    QTest::newRow("as many commas as semicolons: commas")
        << QByteArray("a,b;c\n1,2;3\n") << QList<QStringList>{{"a", "b;c"}, {"1", "2;3"}};
    // The second field lies beyond 16 bits and takes two UTF-16 units, which must come out as one
    // character.
    QTest::newRow("UTF-16 big-endian with a mark")
        << encoded("a,b\n\u00E9,\U0001F600\n", QStringConverter::Utf16BE)
        << QList<QStringList>{{"a", "b"}, {"\u00E9", "\U0001F600"}};
    // The UTF-32 little-endian mark, FF FE 00 00, begins with that of UTF-16 little-endian, FF FE.
    // A reader that looked for the shorter one first would take this list for UTF-16.
    QTest::newRow("UTF-32 little-endian with a mark")
        << encoded("a\n\u00E9\n", QStringConverter::Utf32LE)
        << QList<QStringList>{{"a"}, {"\u00E9"}};
    // The second column has a blank header and a blank field and is dropped, which leaves the row
    // with one empty field. The row itself stays.
    QTest::newRow("a blank column at the end left out, a blank row kept")
        << QByteArray("a, \n,\n") << QList<QStringList>{{"a"}, {""}};
    QTest::newRow("UTF-8 letters")
        << QByteArray("n\nZo\xC3\xAB\n") << QList<QStringList>{{"n"}, {"Zo\u00EB"}};
    // A blank line is a row, so that the rows keep the numbers the spreadsheet shows; blank
    // lines before the header are none.
    QTest::newRow("blank lines of one column, LF")
        << QByteArray("\nn\nAda\n\nAlan\n") << QList<QStringList>{{"n"}, {"Ada"}, {""}, {"Alan"}};
    // A blank line is filled up to the width of the header with empty fields. That holds for the
    // one at the end too, so it counts as a row.
    QTest::newRow("blank lines of two columns, CRLF")
        << QByteArray("a,b\r\n1,2\r\n\r\n3,4\r\n\r\n")
        << QList<QStringList>{{"a", "b"}, {"1", "2"}, {"", ""}, {"3", "4"}, {"", ""}};
}

void BatchTest::csv()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QStringList>, rows);
    CsvTable table;
    QString error;
    // No options are given, so the parser has to find encoding and separator from the bytes alone.
    QVERIFY2(CsvTable::parse(bytes, {}, table, error), qPrintable(error));
    // The header is put back in front, so that one comparison covers it and the rows.
    QCOMPARE(QList<QStringList>{table.header} + table.rows, rows);
}

// A line, a width in columns, and what of the line is shown. Columns count characters as seen,
// neither bytes nor UTF-16 units.
void BatchTest::statusCut_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII cut") << "3 done, 2 left" << 6 << "3 done";
    QTest::newRow("exactly as wide") << "3 done" << 6 << "3 done";
    QTest::newRow("narrower") << "3 done" << 80 << "3 done";
    // A width of 0 means unknown, and the line is shown in full, not cut to nothing.
    QTest::newRow("no width known") << "3 done" << 0 << "3 done";
    QTest::newRow("two-byte characters count once")
        << "\u0141ukasz \u00C9mile" << 8 << "\u0141ukasz \u00C9";
    // Four columns give five code points: the mark takes no column of its own, and dropping it
    // would change the last letter.
    QTest::newRow("a combining mark stays with its letter")
        << "Cafe\u0301 Bar" << 4 << "Cafe\u0301";
    // The third column is a character of two UTF-16 units. Cutting after three units would leave
    // half of it.
    QTest::newRow("a character beyond 16 bits is never split")
        << "ab\U0001F600cd" << 3 << "ab\U0001F600";
    // The other side of the same limit: with two columns the character is left out as a whole.
    QTest::newRow("cut before a four-byte character") << "ab\U0001F600cd" << 2 << "ab";
}

void BatchTest::statusCut()
{
    QFETCH(QString, line);
    QFETCH(int, columns);
    QFETCH(QString, shown);
    QCOMPARE(DeskStatus::cut(line, columns), shown);
}
