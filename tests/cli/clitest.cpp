/*
 * Runs glowtag-cli against simulated badges and checks what its caller sees: stdout, stderr, the
 * exit code, the reports sent and the bytes the badge ends up holding. A test builds a CliFixture,
 * plugs badges in with addBadge(), gives them memory or faults, writes input files, and reads the
 * outcome from the CliRun that run() returns. Badge memory and files last from one run to the
 * next, so a test can dump, wipe with setMemory() and send back. Tests that act while the tool is
 * still working use start(), logSoFar() and finish() in that order.
 */
#include "clitest.h"

#include "badgedescriptor.h"
#include "badgeheader.h"
#include "clifixture.h"
#include "simulatedbadge.h"
#include "uploadreport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// QTest carries column values in QVariant, so the enum has to be a metatype before list_data() can
// add it and list() can fetch it. The macro must stand at global scope, outside the anonymous
// namespace.
Q_DECLARE_METATYPE(ScenarioBadge::Open)

namespace
{
// The node a badge gets when addBadge() is called without one. Tests look up memory and log lines
// under this name, so it has to stay equal to the fixture's default.
const QString node = QStringLiteral("/dev/hidraw7");
// What list prints for a badge with CliFixture::standardSerial(). The slot sizes give the
// addresses used throughout: the header takes bytes 0 to 7, the text slots start at 8, 264, 520
// and 776, the graphic slots at 1032 and 1544, and memory ends at 2056.
const QString summary = QStringLiteral("ISO-8859-1, speed 1 to 8, brightness 1 to 8, 4 text slots "
                                       "of 256 bytes, 2 graphic slots of 512 bytes");

// A header with brightness 3 and flags 0x5A, message 2 "Hi" at speed 4 in "scroll up", and
// message 5 two columns wide.
QByteArray knownImage()
{
    // Brightness and speed are stored one lower than a user sees them: 2 here is brightness 3, and
    // the 3 in message 2's record below is speed 4.
    QByteArray image = BadgeHeader::encode(2, 0x5A);
    image.append(SimulatedBadge::record(0, 0, 0));
    // A record starts with four bytes: the length, low byte first, then speed and mode. Together
    // with 252 zeros the empty record fills message 1's 256 bytes, which puts message 2 at address
    // 264.
    image.append(QByteArray(256 - 4, '\0'));
    image.append(SimulatedBadge::record(2, 3, 2, "Hi"));
    image.append(QByteArray(1032 - image.size(), '\0'));
    // The padding above ends at 1032, so this record lands in the first graphic slot. The length
    // is given to QByteArray explicitly and counts columns, one byte each.
    image.append(SimulatedBadge::record(2, 0, 5, QByteArray("\x41\x7F", 2)));
    return image;
}

// Takes the message number as users count it, from 1, and relies on dump listing the messages in
// order without gaps. A missing entry gives an empty object, so the comparison in the calling test
// fails rather than the program crashing.
QJsonObject messageOf(const QJsonObject& badge, int number)
{
    return badge.value(QStringLiteral("messages")).toArray().at(number - 1).toObject();
}
} // namespace

// Each row is one state a badge can be in, with the exact line and exit code list must give. The
// two rows that cannot be opened still show the summary, since that comes from the serial number
// and not from an open device.
void CliTest::list_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<ScenarioBadge::Open>("open");
    QTest::addColumn<QString>("line");
    // The codes used across these tests: 0 for success, 1 for a transfer or verify that failed, 2
    // for refused input or arguments, 3 for no usable badge or a time-out, 4 for no access rights,
    // 5 for output that could not be written.
    QTest::addColumn<int>("exitCode");

    QTest::newRow("ready") << CliFixture::standardSerial() << ScenarioBadge::Open::Ok
                           << node + ": " + summary + ": ready" << 0;
    // Cutting the serial to 7 characters leaves the descriptor one unit short of the 8 it needs,
    // so there is no summary to print and the line goes straight to the reason.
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

// Compares stdout as a whole, so an extra line for the second device would fail the test just as a
// wrong line for the first would. The empty log shows that listing sends the badge no reports,
// whatever state it is in.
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

// Reads a badge with known contents and checks both the read commands that went out and the JSON
// that came back. Messages 2 and 5 are the ones that hold something, one text and one graphic.
void CliTest::dumpShowsTheBadge()
{
    CliFixture fixture;
    fixture.addBadge().memory = knownImage();
    const CliRun run = fixture.run({QStringLiteral("dump")});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.err));
    // The same reads as the window's readback.
    QCOMPARE(run.log.first(), CliFixture::logLine(node, SimulatedBadge::readCommandReport(0, 8)));
    // One read for the header, one for the start of each of the six records, and one more each for
    // the contents of messages 2 and 5. A change in how the readback splits its reads changes this
    // sum.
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
    // 0x41 lights the top and bottom rows; the columns are exactly those the badge stores.
    const QStringList rows{"##", ".#", ".#", ".#", ".#", ".#", "##"};
    // The top row is bit 6 and the bottom row bit 0. 0x41 is bits 6 and 0, so the first column is
    // lit in rows 1 and 7 only; 0x7F lights all seven rows of the second column.
    QCOMPARE(fifth.value(QStringLiteral("graphic")).toVariant().toStringList(), rows);
}

// Goes around the whole loop: dump to a file, wipe the messages, send the file, dump again.
// Comparing memory catches a loss in the send, and comparing the two JSON texts byte for byte
// catches a dump that depends on anything but the badge's contents.
void CliTest::sendThenDumpGivesTheSameJson()
{
    CliFixture fixture;
    fixture.addBadge().memory = knownImage();
    const CliRun first =
        fixture.run({QStringLiteral("dump"), QStringLiteral("-o"), QStringLiteral("backup.json")});
    QVERIFY2(first.exitCode == 0, qPrintable(first.err));
    // The messages are gone; the header, and with it the badge's flags, stays.
    fixture.setMemory(node, knownImage().left(8));

    const CliRun sent = fixture.run(
        {QStringLiteral("send"), QStringLiteral("backup.json"), QStringLiteral("--verify")});
    QVERIFY2(sent.exitCode == 0, qPrintable(sent.err));
    // Memory is compared only as far as knownImage() reaches, 1038 bytes; the badge's memory goes
    // on beyond that.
    QCOMPARE(sent.memory.value(node).left(knownImage().size()), knownImage());
    const CliRun second = fixture.run({QStringLiteral("dump")});
    QFile backup(fixture.filePath(QStringLiteral("backup.json")));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(second.out.toUtf8(), backup.readAll());
}

// Badges holding anything a readback takes as it is, graphics ending in dark columns among it:
// dump, send and dump again store every record exactly as before.
void CliTest::randomBadgesRoundTrip()
{
    // A fixed seed gives the same sequence of numbers on every run, so a failure can be repeated.
    QRandomGenerator random(20261216);
    const auto randomBytes = [&random](int count, const QByteArray& alphabet) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes.append(alphabet.at(random.bounded(alphabet.size())));
        return bytes;
    };
    // The characters ISO-8859-1 prints: 0x20 to 0x7E and 0xA0 to 0xFF. Control characters stay out
    // because dump may drop them with a warning, as dumpNamesWhatItLeavesOut() shows, and the
    // record would then not come back the same.
    QByteArray latin1;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte < 0x7F || byte >= 0xA0)
            latin1.append(static_cast<char>(byte));
    }
    QByteArray columns;
    for (int column = 0; column < 0x80; ++column)
        columns.append(static_cast<char>(column));
    // Adds 64 dark columns to the 128 possible ones, so 65 of 192 choices are dark. About a third
    // of the non-empty graphics therefore end in a dark column, which a send that trims trailing
    // columns would shorten.
    columns.append(QByteArray(64, '\0'));

    for (int round = 0; round < 4; ++round) {
        QByteArray image = BadgeHeader::encode(static_cast<std::uint8_t>(random.bounded(8)),
                                               static_cast<std::uint8_t>(random.bounded(256)));
        QList<QPair<int, QByteArray>> records;
        for (int slot = 0; slot < 6; ++slot) {
            const bool text = slot < 4;
            // bounded() excludes its limit, so lengths run from 0 to 252 for a text and 0 to 508
            // for a graphic. With the 4 bytes in front, the longest records fill their slots of
            // 256 and 512 bytes exactly.
            const int length = random.bounded(text ? 253 : 509);
            const QByteArray record =
                SimulatedBadge::record(length, random.bounded(8), random.bounded(6),
                                       randomBytes(length, text ? latin1 : columns));
            records.append({text ? 8 + 256 * slot : 1032 + 512 * (slot - 4), record});
        }
        // The image gets its full size before the records go in: replace() then swaps equal
        // numbers of bytes at fixed addresses and shifts nothing behind them.
        image.append(QByteArray(2056 - image.size(), '\0'));
        for (const auto& [address, record] : records)
            image.replace(address, record.size(), record);
        CliFixture fixture;
        fixture.addBadge().memory = image;
        const CliRun first = fixture.run(
            {QStringLiteral("dump"), QStringLiteral("-o"), QStringLiteral("badge.json")});
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        // Keeps the header but no messages, so a record found afterwards can only have come from
        // the file.
        fixture.setMemory(node, image.left(8));
        const CliRun sent = fixture.run({QStringLiteral("send"), QStringLiteral("badge.json")});
        QVERIFY2(sent.exitCode == 0, qPrintable(sent.err));
        const QByteArray memory = sent.memory.value(node);
        QCOMPARE(memory.left(8), image.left(8));
        // Only the record itself has to come back, its four leading bytes and its contents. What
        // follows it in the slot is not part of the message.
        for (const auto& [address, record] : records)
            QCOMPARE(memory.mid(address, record.size()), record);
    }
}

// Texts whose characters could be reordered, split or joined by Unicode normalization on the way
// through JSON. Each row names the code page, which textRoundTrip() puts into the badge's
// descriptor.
void CliTest::textRoundTrip_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("text");
    // Beh, shadda, fatha, alef and kaf, shadda, kasra: NFC's canonical order would swap the
    // marks.
    QTest::newRow("Arabic marks, ISO-8859-6") << 6 << QByteArray("\xC8\xF1\xEE\xC7 \xE3\xF1\xF0");
    // Mai tho above sara u, and sara am.
    QTest::newRow("Thai marks, ISO-8859-11") << 11 << QByteArray("\xA1\xE9\xD8\xB9\xE9\xD3");
    // The accented letters are single characters in this code page. If they were split into a
    // letter and a combining accent, the accent would have no byte to go back to.
    QTest::newRow("Greek tonos, ISO-8859-7") << 7 << QByteArray("\xB4\xB5\xA2\xDC\xFE");
    // A lambda called on the spot builds the 128 bytes 0x80 to 0xFF. They include 0x80 to 0x9F,
    // which randomBadgesRoundTrip() leaves out.
    QTest::newRow("every byte above DEL, ISO-8859-1") << 1 << [] {
        QByteArray bytes;
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            bytes.append(static_cast<char>(byte));
        return bytes;
    }();
}

// dump, then send of what it wrote, stores the text bytes exactly as before.
void CliTest::textRoundTrip()
{
    QFETCH(int, codePage);
    QFETCH(QByteArray, text);
    QByteArray image = BadgeHeader::encode(0, 0);
    image.append(SimulatedBadge::record(static_cast<int>(text.size()), 0, 0, text));
    CliFixture fixture;
    fixture
        .addBadge(node,
                  SimulatedBadge::descriptor(static_cast<std::uint16_t>(codePage), 8, 8, 256, 512))
        .memory = image;
    const CliRun dumped =
        fixture.run({QStringLiteral("dump"), QStringLiteral("-o"), QStringLiteral("badge.json")});
    QVERIFY2(dumped.exitCode == 0, qPrintable(dumped.err));
    // The header stays because it holds the brightness and flags, which the send keeps; the text
    // has to come from the file alone.
    fixture.setMemory(node, image.left(8));
    const CliRun sent = fixture.run({QStringLiteral("send"), QStringLiteral("badge.json")});
    QVERIFY2(sent.exitCode == 0, qPrintable(sent.err));
    // Starts at message 1's record and covers its 4 leading bytes and the text. Hex with spaces
    // makes a failure readable, as raw control bytes or accents would not be.
    QCOMPARE(sent.memory.value(node).mid(8, 4 + text.size()).toHex(' '), image.mid(8).toHex(' '));
}

// A byte no file can carry is left out of the file, and said: never lost unsaid.
void CliTest::dumpNamesWhatItLeavesOut()
{
    // The literal is split because "\x01B" would be read as one escape, B being a hex digit. The
    // text is the three bytes A, 0x01 and B.
    const QByteArray text("A\x01"
                          "B",
                          3);
    QByteArray image = BadgeHeader::encode(0, 0);
    image.append(SimulatedBadge::record(static_cast<int>(text.size()), 0, 0, text));
    CliFixture fixture;
    fixture.addBadge(node).memory = image;
    const CliRun dumped =
        fixture.run({QStringLiteral("dump"), QStringLiteral("-o"), QStringLiteral("badge.json")});
    // Leaving a character out is a warning and not a failure: the exit code stays 0 and the file
    // is still written.
    QVERIFY2(dumped.exitCode == 0, qPrintable(dumped.err));
    QVERIFY2(dumped.err.contains(node + QStringLiteral(": warning: message 1: U+0001 is not in "
                                                       "ISO-8859-1: left out")),
             qPrintable(dumped.err));
    QFile file(fixture.filePath(QStringLiteral("badge.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"text\": \"AB\""));
}

// A message file is laid over what the badge already holds: a key that is absent keeps the stored
// value, and a message that is absent keeps its whole record. The expected bytes below check both,
// slot by slot.
void CliTest::sendChangesOnlyWhatTheFileNames()
{
    CliFixture fixture;
    fixture.addBadge().memory = knownImage();
    // No brightness, message 5 without speed and mode, messages 2, 3, 4 and 6 left out.
    const QByteArray json = R"({"messages": [
        {"message": 1, "speed": 3, "mode": "flash then move", "text": "AB"},
        {"message": 5, "text": "A1"}]})";
    // The file name "-" stands for standard input, which the fixture fills with the JSON.
    const CliRun run = fixture.run({QStringLiteral("send"), QStringLiteral("-")}, json);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY(run.err.isEmpty());
    const QByteArray memory = run.memory.value(node);
    // Brightness 3 and the flags 0x5A as the badge held them.
    QCOMPARE(memory.left(8), QByteArray("\xAA\x55\x02\x5A\x00\x00\x00\x00", 8));
    // Length 2, speed 3 stored as 2, then mode 1 for "flash then move". "AB" is a literal of its
    // own, since A and B would otherwise be taken into the hex escape before them.
    QCOMPARE(memory.mid(8, 6), QByteArray("\x02\x00\x02\x01"
                                          "AB",
                                          6));
    // Message 2 as it was: "Hi" at speed 4 in "scroll up".
    QCOMPARE(memory.mid(264, 6), QByteArray("\x02\x00\x03\x02Hi", 6));
    // "A1" drawn with the built-in font, its last separator left out, at the speed and mode
    // ("freeze") message 5 had.
    QCOMPARE(memory.mid(1032, 13),
             QByteArray("\x09\x00\x00\x05\x3F\x44\x44\x44\x3F\x00\x21\x7F\x01", 13));
    // Message 6 held nothing and still does.
    QCOMPARE(memory.mid(1544, 4), QByteArray(4, '\0'));
}

// Both rows let the badge fail just after message 1's write has been announced. The expected texts
// say what was sent and that it was not verified, not that the badge holds it for certain.
void CliTest::verifyCatchesADroppedWrite_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Counts the reports the badge takes before it starts dropping them, read commands included.
    // The message file needs 3 more than the raw image because its send reads the header first, so
    // a change in the number of reads or writes ahead of message 1 changes these values.
    QTest::addColumn<int>("dropWritesFrom");
    QTest::addColumn<QString>("err");
    // A blank badge: its header is read three times. Then it takes the header and message 1's
    // command, and drops every report after.
    QTest::newRow("message file")
        << QStringList{"send", "-", "--verify"} << 3 + 3
        << ": verify: reading the header back failed; the badge holds -, but it was not verified\n";
    // The header and message 1's command, then nothing.
    QTest::newRow("raw image")
        << QStringList{"send", "--raw", "m.bin", "--verify"} << 3
        << "verify: reading the badge back failed; the badge holds m.bin, but it was not "
           "verified\n";
}

// Both inputs are supplied for either row: m.bin for the raw image and the JSON on standard input
// for the message file. The command uses the one its arguments name.
void CliTest::verifyCatchesADroppedWrite()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, dropWritesFrom);
    QFETCH(QString, err);
    CliFixture fixture;
    fixture.addBadge().dropWritesFrom = dropWritesFrom;
    QVERIFY(fixture.writeFile(QStringLiteral("m.bin"), QByteArray(2056, '\x33')));
    const QByteArray json = R"({"messages": [{"message": 1, "text": "lost"}]})";
    const CliRun run = fixture.run(arguments, json);
    QCOMPARE(run.exitCode, 1);
    // The badge answers no read after the drop either, so verify cannot read back.
    QVERIFY2(run.err.endsWith(err), qPrintable(run.err));
}

// A badge that does not answer before anything is written is left as it was, and said to be.
void CliTest::readFailingBeforeWritingWritesNothing()
{
    CliFixture fixture;
    ScenarioBadge& badge = fixture.addBadge();
    badge.memory = knownImage();
    // The badge takes reports but answers none, so the first read runs out of time. A send has to
    // read first in order to keep what the file does not name, which is why it can stop here with
    // the badge untouched.
    badge.silent = true;
    const CliRun run =
        fixture.run({QStringLiteral("send"), QStringLiteral("-"), QStringLiteral("--verify")},
                    R"({"messages": [{"message": 1, "text": "A"}]})");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("glowtag-cli: /dev/hidraw7: reading the badge failed; nothing "
                                     "was written to the badge\n"));
    // In the log, a command shows as 00 55 AA and then 01 for a read or 02 for a write. Read
    // commands may well be in the log here; a write must not be.
    const QString write = QStringLiteral(" 00 55 AA 02 ");
    for (const QString& line : run.log)
        QVERIFY2(!line.contains(write), qPrintable(line));
}

void CliTest::verifyCatchesAChangedByte()
{
    CliFixture fixture;
    ScenarioBadge& badge = fixture.addBadge();
    badge.memory = knownImage();
    // Message 1's first character is stored with one bit changed.
    badge.faultyCell = 12;
    const CliRun run =
        fixture.run({QStringLiteral("send"), QStringLiteral("-"), QStringLiteral("--verify")},
                    R"({"messages": [{"message": 1, "text": "A"}]})");
    QCOMPARE(run.exitCode, 1);
    // The message counts bytes from 1 within the record, so the fifth byte is the first character.
    // "A" is 0x41, and with its lowest bit flipped it reads back as 0x40. The address lets the
    // reader find the same cell in a raw dump.
    QVERIFY2(run.err.contains(QStringLiteral(": verify: message 1 differs at byte 5 (address 12): "
                                             "wrote 0x41, read 0x40")),
             qPrintable(run.err));
}

// Every row pairs one bad input with the words that must name the fault and, where there is one,
// its place. The limits quoted are those of the standard badge.
void CliTest::refusedInputWritesNothing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");

    // The position counts characters, not bytes: the euro sign is the third character, although
    // UTF-8 takes three bytes for it.
    QTest::newRow("character outside the code page")
        << QByteArray(R"({"messages": [{"message": 2, "text": "ab€c"}]})")
        << "message 2, character 3: '€' is not in ISO-8859-1";
    // The raw string passes the backslashes on, so it is the JSON parser that turns \r into
    // U+000D. It is the fourth character, after "Ada".
    QTest::newRow("control character")
        << QByteArray(R"({"messages": [{"message": 3, "text": "Ada\r\nLovelace"}]})")
        << "message 3, character 4: U+000D is not in ISO-8859-1";
    // One character too many: a 256-byte slot less the 4 bytes that start the record leaves 252.
    QTest::newRow("text too long") << QByteArray(R"({"messages": [{"message": 1, "text": ")" +
                                                 QByteArray(253, 'x') + R"("}]})")
                                   << "message 1: 253 characters, the badge holds at most 252";
    QTest::newRow("speed out of range")
        << QByteArray(R"({"messages": [{"message": 3, "speed": 9}]})")
        << "message 3: speed must be 1 to 8 on this badge, not 9";
    // Too large for any integer type, so it has to be compared with the limits before it is
    // converted. The message repeats the number as a floating-point value.
    QTest::newRow("speed beyond every whole number")
        << QByteArray(R"({"messages": [{"message": 3, "speed": 1e60}]})")
        << "message 3: speed must be 1 to 8 on this badge, not 1e+60";
    QTest::newRow("brightness out of range")
        << QByteArray(R"({"brightness": 9})") << "brightness must be 1 to 8 on this badge, not 9";
    // The entry gives no "message" number; as the first in the array it counts as message 1.
    QTest::newRow("unknown mode") << QByteArray(R"({"messages": [{"mode": "spin"}]})")
                                  << "message 1: unknown mode \"spin\"";
    // Typos and wrong types that once wiped the badge.
    QTest::newRow("key in the wrong case")
        << QByteArray(R"({"Messages": [{"text": "new"}]})") << "unknown key \"Messages\"";
    QTest::newRow("messages an object") << QByteArray(R"({"messages": {"text": "new"}})")
                                        << "\"messages\" must be an array, not an object";
    QTest::newRow("messages null")
        << QByteArray(R"({"messages": null})") << "\"messages\" must be an array, not null";
    QTest::newRow("misspelt key") << QByteArray(R"({"messages": [{"txt": "new"}]})")
                                  << "message 1: unknown key \"txt\"";
    QTest::newRow("text a number") << QByteArray(R"({"messages": [{"text": 7}]})")
                                   << "message 1: \"text\" must be a string, not 7";
    QTest::newRow("image on message 1") << QByteArray(R"({"messages": [{"image": "a.png"}]})")
                                        << "message 1: \"image\" is only for messages 5 and 6";
    QTest::newRow("speed a string") << QByteArray(R"({"messages": [{"speed": "3"}]})")
                                    << "message 1: \"speed\" must be a whole number, not a string";
    QTest::newRow("mode a number") << QByteArray(R"({"messages": [{"mode": 3}]})")
                                   << "message 1: \"mode\" must be a string, not 3";
    QTest::newRow("message given twice")
        << QByteArray(R"({"messages": [{"message": 2}, {"message": 2}]})")
        << "entry 2 of \"messages\": message 2 is given twice";
    // 200 letters go past 508 columns as soon as each takes three columns with its separator. 508
    // is the 512-byte slot less the 4 bytes that start the record.
    QTest::newRow("graphic too wide") << QByteArray(R"({"messages": [{"message": 6, "text": ")" +
                                                    QByteArray(200, 'W') + R"("}]})")
                                      << "the text is wider than the 508 columns the badge holds";
    // A parser that keeps one value per key would drop one of the two arrays without a word, and
    // its message with it. The repeat has to be noticed while the text is being parsed.
    QTest::newRow("messages given twice")
        << QByteArray(
               R"({"messages": [{"message": 1, "text": "one"}], "messages": [{"message": 2, "text": "two"}]})")
        << "\"messages\" is given twice";
    // The length is given because the bytes contain NULs: without it the array would end after the
    // opening brace. The first two bytes are the UTF-16 byte order mark.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE{\0}\0", 6)
                            << "the file is not UTF-8 (it looks like UTF-16); save it as UTF-8";
    QTest::newRow("malformed JSON") << QByteArray("{\n  \"messages\": [\n") << "line 3, column 1";
}

// A blank badge is plugged in because the limits and the code page come from it. The empty log
// shows that the input is checked before even a read command is sent, and stderr must hold a
// single line.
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
    // The last argument is the size of a graphic slot. Two bytes cannot take the 4 that start
    // every record, so message 5, the first graphic, is refused even though the file names no
    // message at all.
    fixture.addBadge(node, SimulatedBadge::descriptor(1, 8, 8, 256, 2));
    const CliRun run = fixture.run({QStringLiteral("send"), QStringLiteral("-")}, "{}");
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(
                 QStringLiteral("message 5: the badge's slot of 2 bytes cannot hold a message")),
             qPrintable(run.err));
    QVERIFY(run.log.isEmpty());
}

// Speed and brightness end where the window's controls end: at the badge's maximum, and never
// above what a byte stores.
void CliTest::limitsAreTheWindows()
{
    CliFixture fixture;
    // This badge claims maxima of 1000, but brightness and speed are each stored in one byte as
    // the value less 1. The highest value that fits is 256, stored as 0xFF.
    fixture.addBadge(node, SimulatedBadge::descriptor(1, 1000, 1000, 256, 512));
    const CliRun tooHigh =
        fixture.run({QStringLiteral("send"), QStringLiteral("-")}, R"({"brightness": 300})");
    QCOMPARE(tooHigh.exitCode, 2);
    QVERIFY2(
        tooHigh.err.contains(QStringLiteral("brightness must be 1 to 256 on this badge, not 300")),
        qPrintable(tooHigh.err));
    QVERIFY(tooHigh.log.isEmpty());
    const CliRun highest = fixture.run({QStringLiteral("send"), QStringLiteral("-")},
                                       R"({"brightness": 256, "messages": [{"speed": 256}]})");
    QVERIFY2(highest.exitCode == 0, qPrintable(highest.err));
    // Byte 2 of the header holds the brightness. The next line checks byte 10, the speed of
    // message 1: its slot starts at 8 and two length bytes come first.
    QCOMPARE(highest.memory.value(node).mid(2, 1), QByteArray("\xFF", 1));
    QCOMPARE(highest.memory.value(node).mid(10, 1), QByteArray("\xFF", 1));
}

// Code page 16 lies outside the range the tool can convert. list still shows the badge, with the
// reason, on standard output; the commands that would read or write it stop with the same exit
// code 3.
void CliTest::unusableCodePageWritesNothing()
{
    CliFixture fixture;
    fixture.addBadge(node, SimulatedBadge::descriptor(16, 8, 8, 256, 512)).memory = knownImage();
    const CliRun listed = fixture.run({QStringLiteral("list")});
    QCOMPARE(listed.exitCode, 3);
    QVERIFY2(listed.out.endsWith(QStringLiteral(
                 ": not usable: it names code page 16, not one of ISO-8859-1 to 15\n")),
             qPrintable(listed.out));
    for (const QStringList& arguments :
         {QStringList{"dump"}, QStringList{"send", "-"}, QStringList{"send", "--raw", "-"}}) {
        // All three commands get the same JSON on standard input. Even the raw send, which
        // converts no text, refuses the badge, and the empty log shows nothing was sent to it.
        const CliRun run = fixture.run(arguments, R"({"messages": [{"message": 2, "text": ""}]})");
        QCOMPARE(run.exitCode, 3);
        QVERIFY2(run.err.contains(QStringLiteral("not usable")), qPrintable(run.err));
        QVERIFY(run.log.isEmpty());
    }
}

// A badge whose code page the tool cannot use gives neither the code page that texts are checked
// against nor a row's badge; the usable badge beside it does.
void CliTest::unusableBadgeIsPassedOver()
{
    CliFixture fixture;
    // The unusable badge is added first and has the lower node number, so a tool that simply took
    // the first badge it found would pick the wrong one in both runs below.
    fixture.addBadge(node, SimulatedBadge::descriptor(16, 8, 8, 256, 512)).memory = knownImage();
    const QString usable = QStringLiteral("/dev/hidraw8");
    fixture.addBadge(usable).memory = knownImage();
    QVERIFY(fixture.writeFile(QStringLiteral("msgs.json"), R"({"messages": [{"text": "Ab"}]})"));
    QVERIFY(
        fixture.writeFile(QStringLiteral("badge.json"), R"({"messages": [{"text": "{first}"}]})"));
    QVERIFY(fixture.writeFile(QStringLiteral("people.csv"), "first\nAda\n"));

    // The preview gets no --device and must find a code page to check "Ab" against without
    // stumbling over the first badge.
    const CliRun preview = fixture.run({"preview", "msgs.json", "-o", "preview.gif"});
    QVERIFY2(preview.exitCode == 0, qPrintable(preview.err));
    const CliRun batch = fixture.run({"batch", "badge.json", "people.csv"});
    QVERIFY2(batch.exitCode == 0, qPrintable(batch.err));
    // The skipped badge is named on stderr while the batch still succeeds, so whoever runs it
    // learns why one badge was not used.
    QVERIFY2(batch.err.contains(node + QStringLiteral(" is not usable: ")), qPrintable(batch.err));
    QVERIFY2(batch.err.contains(QStringLiteral("row 1 (Ada) done")), qPrintable(batch.err));
    // The first badge must be exactly as before, and the second must have changed, since row 1
    // replaced its message 1 with "Ada".
    QCOMPARE(batch.memory.value(node).left(knownImage().size()), knownImage());
    QVERIFY(batch.memory.value(usable).left(knownImage().size()) != knownImage());
}

// The tool may read the fonts but must leave the folder as it found it: no repaired list, no
// removed font, no second folder. The damaged "Big" is there to tempt it into such a repair.
void CliTest::fontFolderStaysUntouched()
{
    CliFixture fixture;
    fixture.addBadge();
    // A list naming "Custom" and a damaged "Big", and "Custom.fnt" itself.
    const QByteArray list = "[Fonts]\r\nCount=2\r\n0=Custom\r\n1=Big\r\n";
    QVERIFY(QDir().mkpath(fixture.filePath(QStringLiteral("data/Glowtag"))));
    QVERIFY(fixture.writeFile(QStringLiteral("data/Glowtag/Fonts.ini"), list));
    QVERIFY(fixture.writeFile(QStringLiteral("data/Glowtag/Big.fnt"), "cut short"));
    QByteArray custom(4716, '\0');
    // The font file has 18 bytes per character code. For "I", code 73, byte 1316 gives the width
    // of one column and byte 1317 the column itself, fully lit.
    custom[18 * 'I' + 2] = 1;
    custom[18 * 'I' + 3] = 0x7F;
    QVERIFY(fixture.writeFile(QStringLiteral("data/Glowtag/Custom.fnt"), custom));
    // The file asks for "custom" while the list says "Custom": the name has to match whatever its
    // case.
    const CliRun run =
        fixture.run({QStringLiteral("send"), QStringLiteral("-")},
                    R"({"messages": [{"message": 6, "text": "II", "font": "custom"}]})");
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Three columns: a lit one for each "I" and the dark separator between them. The separator
    // after the last letter is not sent.
    QCOMPARE(run.memory.value(node).mid(1544, 7), QByteArray("\x03\x00\x00\x00\x7F\x00\x7F", 7));
    QDir folder(fixture.filePath(QStringLiteral("data/Glowtag")));
    QCOMPARE(folder.entryList(QDir::Files), (QStringList{"Big.fnt", "Custom.fnt", "Fonts.ini"}));
    QFile written(folder.filePath(QStringLiteral("Fonts.ini")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A byte comparison, so rewriting the list with the same entries but other line ends would
    // fail too.
    QCOMPARE(written.readAll(), list);
    // The upper-case folder is the one in use; a new lower-case one beside it would be a trace the
    // tool left behind.
    QVERIFY(!QDir(fixture.filePath(QStringLiteral("data"))).exists(QStringLiteral("glowtag")));
}

// The raw form has to carry every byte of the 2056, those between and behind the records included,
// which the JSON form has no place for.
void CliTest::rawImageRoundTrip()
{
    CliFixture fixture;
    QByteArray image = knownImage();
    // The fill starts behind message 5's record and runs over message 6's slot, whose length bytes
    // then read 0x3333, or 13107, far more than 508. A raw copy must pass such bytes on without
    // making sense of them.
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

// The rows cover both directions of wait and its time limit. The 20 seconds are only a ceiling:
// the badge comes or goes after half a second.
void CliTest::wait_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Milliseconds until the badge is plugged in; -1 means it is there from the start. In
    // goneAfterMs, -1 means it is never taken away.
    QTest::addColumn<int>("appearAfterMs");
    QTest::addColumn<int>("goneAfterMs");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("badge there already") << QStringList{"wait"} << -1 << -1 << 0;
    QTest::newRow("badge arrives") << QStringList{"wait", "--timeout", "20"} << 500 << -1 << 0;
    QTest::newRow("badge goes") << QStringList{"wait", "--gone", "--timeout", "20"} << -1 << 500
                                << 0;
    // The badge stays in, so --gone can end only by its one-second limit.
    QTest::newRow("time-out") << QStringList{"wait", "--gone", "--timeout", "1"} << -1 << -1 << 3;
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
    // A script's log says why it stopped waiting.
    QCOMPARE(run.err.isEmpty(), exitCode == 0);
}

// Covers the two reasons a command finds no badge to work with, and keeps them apart: 3 when none
// is plugged in, 4 when one is there but may not be opened.
void CliTest::noBadge()
{
    CliFixture fixture;
    const CliRun run = fixture.run({QStringLiteral("dump")});
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.err, QStringLiteral("glowtag-cli: no badge is plugged in\n"));
    // The lambda gives the second case a fixture of its own, which is gone again before the result
    // is checked.
    const CliRun denied = [] {
        CliFixture other;
        other.addBadge().open = ScenarioBadge::Open::Denied;
        return other.run({QStringLiteral("send"), QStringLiteral("-")}, "{}");
    }();
    QCOMPARE(denied.exitCode, 4);
}

void CliTest::checkOutRefusalIsSaid_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("dump") << QStringList{"dump"};
    QTest::newRow("send") << QStringList{"send", "--text", "1=Hi"};
}

// The badge opens again by the time the tool looks for why the check-out failed, as when the
// program that held it let go meanwhile: the refusal the check-out met is said all the same.
void CliTest::checkOutRefusalIsSaid()
{
    QFETCH(QStringList, arguments);
    CliFixture fixture;
    // Only the first open fails. If the tool opened the badge again to find the reason, that would
    // succeed and the reason would be lost.
    fixture.addBadge().open = ScenarioBadge::Open::FailsOnce;
    const CliRun run = fixture.run(arguments);
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.err, "glowtag-cli: " + node + ": cannot be opened: Input/output error\n");
    QVERIFY(run.log.isEmpty());
}

// Command lines that must end without a report to the badge, some with success and some with an
// error. The out column is how stdout must begin; the err column is a part of stderr, and an empty
// one means stderr must be empty.
void CliTest::edgeCasesWriteNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("badgePresent");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QByteArray json = R"({"messages": [{"message": 1, "text": "x"}]})";
    // A valid message file is waiting on standard input, so a send that carried on after showing
    // its help would be caught by the log.
    QTest::newRow("--help-all only shows the help")
        << QStringList{"send", "--help-all", "-"} << json << true << 0
        << "Usage: glowtag-cli send [options] FILE" << QString();
    QTest::newRow("--version") << QStringList{"--version"} << QByteArray() << true << 0
                               << "glowtag-cli " GLOWTAG_VERSION "\n"
                               << QString();
    QTest::newRow("--version of a command") << QStringList{"send", "--version", "-"} << json << true
                                            << 0 << "glowtag-cli " GLOWTAG_VERSION "\n"
                                            << QString();
    // Values just outside the range at either end, and others that parse as numbers but make no
    // usable time. 3000000 seconds would be 3000000000 milliseconds, more than a signed 32-bit
    // integer holds.
    for (const char* timeout : {"0.3", "86401", "3000000", "1e10", "inf", "nan", "-1", "soon"})
        QTest::addRow("--timeout %s", timeout)
            << QStringList{"wait", "--gone", "--timeout", timeout} << QByteArray() << true << 2
            << QString()
            << QStringLiteral("--timeout takes 1 to 86400 seconds, not \"%1\"").arg(timeout);
    // A device without an end cannot be checked by its size, so the tool has to stop reading once
    // it is past the limit.
    QTest::newRow("endless file") << QStringList{"send", "/dev/zero"} << QByteArray() << true << 2
                                  << QString() << "/dev/zero is larger than 1 MiB";
    QTest::newRow("endless raw image")
        << QStringList{"send", "--raw", "/dev/zero"} << QByteArray() << true << 2 << QString()
        << "/dev/zero is larger than 1 MiB";
    // One byte over the limit. The content is only spaces, so an error about the JSON instead of
    // the size would show that the check came too late.
    QTest::newRow("standard input beyond 1 MiB")
        << QStringList{"send", "-"} << QByteArray(1024 * 1024 + 1, ' ') << true << 2 << QString()
        << "standard input is larger than 1 MiB";
    QTest::newRow("missing file") << QStringList{"send", "gone.json"} << QByteArray() << true << 2
                                  << QString()
                                  << "cannot read gone.json: No such file or directory";
    // The JSON escapes become a real NUL and ESC in the mode's name. The error must show them
    // escaped again: printed raw, the one could cut the message short and the other could steer
    // the terminal.
    QTest::newRow("NUL in a message")
        << QStringList{"send", "-"} << QByteArray(R"({"messages": [{"mode": "a\u0000b\u001bc"}]})")
        << true << 2 << QString() << "unknown mode \"a\\u0000b\\u001bc\"";
    QTest::newRow("dump to -o and --raw at once")
        << QStringList{"dump", "-o", "x.json", "--raw", "x.bin"} << QByteArray() << true << 2
        << QString() << "dump writes JSON (-o) or memory bytes (--raw), not both";
    QTest::newRow("unknown option")
        << QStringList{"dump", "--json"} << QByteArray() << true << 2 << QString()
        << "Unknown option 'json'; try glowtag-cli dump --help";
    // The bare name is completed to a path under /dev before it is looked up, and the message
    // names the badge that is there.
    QTest::newRow("--device names a node that is not there")
        << QStringList{"dump", "--device", "hidraw0"} << QByteArray() << true << 3 << QString()
        << "/dev/hidraw0: no such device; the badge is /dev/hidraw7";
    QTest::newRow("--device takes a bare node name")
        << QStringList{"list", "--device", "hidraw7"} << QByteArray() << true << 0
        << "/dev/hidraw7: " << QString();
    QTest::newRow("list without a badge") << QStringList{"list"} << QByteArray() << false << 3
                                          << QString() << "glowtag-cli: no badge is plugged in\n";
}

void CliTest::edgeCasesWriteNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(bool, badgePresent);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    CliFixture fixture;
    if (badgePresent)
        fixture.addBadge().memory = knownImage();
    const CliRun run = fixture.run(arguments, input);
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.startsWith(out), qPrintable(run.out));
    // Every string contains the empty one, so the check below would pass for any stderr; a row
    // that expects silence needs this comparison.
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    QVERIFY(run.err.count('\n') <= 1);
    QVERIFY(run.log.isEmpty());
}

// A FIFO and a link to a device are written through, and stay what they were; a regular file
// is replaced.
void CliTest::outputsAreWrittenInPlace()
{
    CliFixture fixture;
    fixture.addBadge().memory = knownImage();
    const QString fifo = fixture.filePath(QStringLiteral("fifo"));
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    // The reading end has to be open before the tool starts, since opening a FIFO to write waits
    // for a reader. O_NONBLOCK lets this open return at once although there is no writer yet.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const CliRun toFifo = fixture.run({"dump", "-o", "fifo"});
    // Nobody reads while the tool runs, so the whole dump has to fit into the pipe's buffer. It
    // stays there after the tool exits because this end is still open, and one read then collects
    // it.
    QByteArray received(64 * 1024, '\0');
    const ssize_t got = ::read(reader, received.data(), static_cast<std::size_t>(received.size()));
    ::close(reader);
    QVERIFY2(toFifo.exitCode == 0, qPrintable(toFifo.err));
    const CliRun toStandardOutput = fixture.run({"dump"});
    QCOMPARE(received.left(static_cast<int>(got)), toStandardOutput.out.toUtf8());
    // Writing to a temporary file and renaming it over the target would leave a regular file here.
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());

    const QString link = fixture.filePath(QStringLiteral("null"));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
    const CliRun toLink = fixture.run({"dump", "--raw", "null"});
    // Replacing the target would turn the link into a file in the test folder and leave nothing at
    // the place it points to; the checks below make sure the link and its target are as before.
    QVERIFY2(toLink.exitCode == 0, qPrintable(toLink.err));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), QStringLiteral("/dev/null"));
}

// Each row is a shell script, because redirecting to /dev/full needs a shell. exec puts the tool
// in the shell's place, so the exit code is the tool's own.
void CliTest::failedOutputExitsFive_data()
{
    QTest::addColumn<QString>("script");
    // Standard output is a pipe nobody reads any more, as in `glowtag-cli dump | true`.
    QTest::addColumn<bool>("closedPipe");
    QTest::addColumn<QString>("err");

    // Has no system reason at the end, unlike the text for the closed pipe, so these rows match
    // whatever reason follows.
    const QString fullOutput = QStringLiteral("the result could not be written to standard output");
    const QString closed =
        QStringLiteral("the result could not be written to standard output: Broken pipe");
    // $0 is glowtag-cli.
    QTest::newRow("dump -o a full device")
        << R"(exec "$0" dump -o /dev/full)" << false
        << "the result could not be written to /dev/full: No space left on device";
    QTest::newRow("dump --raw to a full device") << R"(exec "$0" dump --raw /dev/full)" << false
                                                 << "the result could not be written to /dev/full";
    QTest::newRow("dump to a full standard output")
        << R"(exec "$0" dump > /dev/full)" << false << fullOutput;
    QTest::newRow("list to a full standard output")
        << R"(exec "$0" list > /dev/full)" << false << fullOutput;
    // By default, writing to a pipe without a reader kills a program with SIGPIPE. To report the
    // error and exit with 5, the tool must not die that way.
    QTest::newRow("dump to a closed pipe") << R"(exec "$0" dump)" << true << closed;
    QTest::newRow("dump --raw - to a closed pipe") << R"(exec "$0" dump --raw -)" << true << closed;
    QTest::newRow("list --json to a closed pipe") << R"(exec "$0" list --json)" << true << closed;
    QTest::newRow("preview to a closed pipe") << R"(exec "$0" preview m.json)" << true << closed;
    QTest::newRow("--help to a closed pipe") << R"(exec "$0" --help)" << true << closed;
    // The badge is written whole first: only the line that says so is lost.
    QTest::newRow("batch --json to a closed pipe")
        << R"(exec "$0" batch --json -q t.json p.csv)" << true
        << "the log lines could not be written to standard output: Broken pipe";
}

// The files for all rows are written each time, and each script uses those it names. One line on
// stderr is required, so the same failure must not be reported twice.
void CliTest::failedOutputExitsFive()
{
    QFETCH(QString, script);
    QFETCH(bool, closedPipe);
    QFETCH(QString, err);
    CliFixture fixture;
    fixture.addBadge().memory = knownImage();
    fixture.setOutputPipeClosed(closedPipe);
    QVERIFY(fixture.writeFile(QStringLiteral("m.json"), R"({"messages": [{"text": "Ada"}]})"));
    QVERIFY(fixture.writeFile(QStringLiteral("t.json"), R"({"messages": [{"text": "{name}"}]})"));
    QVERIFY(fixture.writeFile(QStringLiteral("p.csv"), "name\nAda\n"));
    // With sh -c, the first argument after the script becomes $0, which is how the scripts learn
    // the path of the tool.
    const CliRun run = fixture.runProgram(QStringLiteral("/bin/sh"),
                                          {"-c", script, QStringLiteral(GLOWTAG_CLI_PROGRAM)});
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    QVERIFY2(run.err.count(QLatin1Char('\n')) == 1, qPrintable(run.err));
    if (!script.contains(QLatin1String("batch")))
        return;
    // The pipe has to be open again, or this dump would fail for the same reason as the batch. It
    // shows that the badge received its message although the log line about it was lost.
    fixture.setOutputPipeClosed(false);
    const CliRun dumped = fixture.run({"dump"});
    QVERIFY2(dumped.out.contains(QStringLiteral(R"("text": "Ada")")), qPrintable(dumped.out));
}

// A picture beside the message file, far larger than the message: its top left is taken, with
// a note; the message file names it relative to its own folder.
void CliTest::pictureIsCutWithANote()
{
    CliFixture fixture;
    fixture.addBadge().memory = knownImage();
    QVERIFY(QDir().mkpath(fixture.filePath(QStringLiteral("pictures"))));
    QImage picture(2000, 30, QImage::Format_Mono);
    // A new QImage has undefined contents, so it has to be filled. In this picture a pixel value
    // of 1 leaves a dot dark and 0 lights it.
    picture.fill(1);
    // Column 0 lights the top row only, column 1 every row; the rest stays dark.
    picture.setPixel(0, 0, 0);
    for (int y = 0; y < 30; ++y)
        picture.setPixel(1, y, 0);
    QVERIFY(picture.save(fixture.filePath(QStringLiteral("pictures/wide.png"))));
    QVERIFY(fixture.writeFile(QStringLiteral("pictures/m.json"),
                              R"({"messages": [{"message": 6, "image": "wide.png"}]})"));
    const CliRun run = fixture.run({"send", "pictures/m.json"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("is 2000 x 30 pixels; only its left 508 columns and "
                                             "its top 7 rows are used")),
             qPrintable(run.err));
    // The 508 columns that fit, less the one trailing dark column that no upload sends.
    const QByteArray memory = run.memory.value(node);
    // The length bytes FB 01 are 0x01FB, or 507: the 508 columns that fit less one. Column 0 is
    // 0x40, the top row alone, and column 1 is 0x7F, all seven rows.
    QCOMPARE(memory.mid(1544, 6), QByteArray("\xFB\x01\x00\x00\x40\x7F", 6));
    // The remaining 505 columns are dark but still part of the message: only one trailing column
    // is dropped, not the whole dark stretch.
    QCOMPARE(memory.mid(1550, 505), QByteArray(505, '\0'));

    // The name is looked up next to bad.json and finds an existing file that is not a picture, so
    // this tests the format check and not a missing file.
    QVERIFY(fixture.writeFile(QStringLiteral("pictures/bad.json"),
                              R"({"messages": [{"message": 6, "image": "m.json"}]})"));
    const CliRun refused = fixture.run({"send", "pictures/bad.json"});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains(QStringLiteral("m.json\" is not in a supported format")),
             qPrintable(refused.err));
    QVERIFY(refused.log.isEmpty());
}

// The file is checked against the badge before anything is read, and put in again over what was
// read: a picture that becomes unreadable in between stops the send before anything is written.
void CliTest::pictureUnreadableAfterTheCheckWritesNothing()
{
    CliFixture fixture;
    ScenarioBadge& badge = fixture.addBadge();
    badge.memory = knownImage();
    // Slow answers leave time to take the picture away while the badge is read.
    badge.answerDelayMs = 200;
    QImage picture(3, 7, QImage::Format_Mono);
    picture.fill(0);
    QVERIFY(picture.save(fixture.filePath(QStringLiteral("logo.png"))));
    QVERIFY(fixture.writeFile(QStringLiteral("m.json"),
                              R"({"messages": [{"message": 6, "image": "logo.png"}]})"));
    // start() returns while the tool is still running, which gives the test the chance to step in
    // between its check and its write.
    fixture.start({"send", "m.json"});
    // The first read command: the check has passed, the readback is under way.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.logSoFar().isEmpty(), CliFixture::DefaultTimeLimitMs);
    QVERIFY(QFile::remove(fixture.filePath(QStringLiteral("logo.png"))));
    const CliRun run = fixture.finish();
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("logo.png")), qPrintable(run.err));
    // Every report must be a read command, which is stricter than looking for writes alone: a data
    // report of a write would be caught as well.
    const QString readCommand = QStringLiteral(" 00 55 AA 01 ");
    for (const QString& line : run.log)
        QVERIFY2(line.contains(readCommand), qPrintable(line));
    QCOMPARE(run.memory.value(node).left(knownImage().size()), knownImage());
}

// SIGINT, SIGTERM and SIGHUP during send: before the first write they end it with nothing written;
// once writing has begun the upload is let finish, and a second signal ends it after the transfer
// under way. Each time the tool then dies by the signal, so that its shell stops too, and what
// stderr says the badge holds is what it holds. A signal its caller ignores stops nothing.
void CliTest::signalsDuringSend_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<int>("signalCount");
    // Each phase with a message file, and writing a raw image.
    QTest::addColumn<bool>("raw");
    // A bash script that runs send where it says %1, for the caller's part; none: run directly.
    QTest::addColumn<QString>("caller");
    // Whether the caller set the signal aside, so that send goes on as though none came.
    QTest::addColumn<bool>("ignored");
    QTest::newRow("SIGINT while reading") << SIGINT << "reading" << 1 << false << "" << false;
    QTest::newRow("SIGTERM while reading") << SIGTERM << "reading" << 1 << false << "" << false;
    QTest::newRow("SIGHUP while reading") << SIGHUP << "reading" << 1 << false << "" << false;
    QTest::newRow("SIGINT while writing") << SIGINT << "writing" << 1 << false << "" << false;
    QTest::newRow("SIGTERM while writing") << SIGTERM << "writing" << 1 << false << "" << false;
    QTest::newRow("SIGHUP while writing") << SIGHUP << "writing" << 1 << false << "" << false;
    QTest::newRow("SIGTERM twice while writing")
        << SIGTERM << "writing" << 2 << false << "" << false;
    QTest::newRow("SIGINT while verifying") << SIGINT << "verifying" << 1 << false << "" << false;
    QTest::newRow("SIGINT while writing raw") << SIGINT << "writing" << 1 << true << "" << false;
    QTest::newRow("SIGINT twice while writing raw")
        << SIGINT << "writing" << 2 << true << "" << false;
    QTest::newRow("SIGHUP while verifying raw")
        << SIGHUP << "verifying" << 1 << true << "" << false;
    // A signal that is ignored stays ignored across exec, so the tool starts with SIGINT set aside
    // and must not install a handler over that. The nohup row does the same with SIGHUP.
    QTest::newRow("SIGINT ignored by trap")
        << SIGINT << "writing" << 1 << false << "trap '' INT; exec %1" << true;
    QTest::newRow("SIGHUP under nohup")
        << SIGHUP << "writing" << 1 << false << "exec nohup %1" << true;
    // README's loop: Ctrl-C reaches the shell and send; the shell goes on unless send dies by it.
    QTest::newRow("Ctrl-C in a shell loop")
        << SIGINT << "writing" << 1 << false << R"(while "$0" wait; do %1; done)" << false;
}

void CliTest::signalsDuringSend()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, phase);
    QFETCH(int, signalCount);
    QFETCH(bool, raw);
    QFETCH(QString, caller);
    QFETCH(bool, ignored);
    // Names the brightness and all six messages, so the send writes all seven records, and most
    // are long enough for a signal to fall in the middle of the upload.
    const QByteArray file = R"({"brightness": 5, "messages": [
        {"message": 1, "text": "The first message, long enough for several reports"},
        {"message": 2, "text": "The second message, long enough for several reports"},
        {"message": 3, "text": "The third message, long enough for several reports"},
        {"message": 4, "text": "The fourth message, long enough for several reports"},
        {"message": 5, "graphic": ["#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.", "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.", "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.", "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.", "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.", "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.", "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#."]},
        {"message": 6, "text": "Six"}]})";
    // An undisturbed send of the same file to the same starting memory gives the reference: what a
    // badge must hold once an upload is complete.
    CliFixture cleanFixture;
    cleanFixture.addBadge().memory = knownImage();
    QVERIFY(cleanFixture.writeFile(QStringLiteral("m.json"), file));
    const CliRun clean = cleanFixture.run({"send", "m.json"});
    QVERIFY2(clean.exitCode == 0, qPrintable(clean.err));

    CliFixture fixture;
    ScenarioBadge& badge = fixture.addBadge();
    badge.memory = knownImage();
    // Slow enough that the signal comes in the middle of what is under way.
    badge.answerDelayMs = 300;
    badge.writeIntervalUs = 20000;
    QVERIFY(fixture.writeFile(QStringLiteral("m.json"), file));
    // The raw rows send the memory the message file produced, so both kinds can be checked against
    // the same expected bytes.
    QVERIFY(fixture.writeFile(QStringLiteral("m.bin"), clean.memory.value(node).left(2056)));
    QStringList arguments =
        raw ? QStringList{"send", "--raw", "m.bin"} : QStringList{"send", "m.json"};
    if (phase == QLatin1String("verifying"))
        arguments << QStringLiteral("--verify");
    const QString bash = QStringLiteral("/bin/bash");
    if (!caller.isEmpty() && !QFileInfo(bash).isExecutable())
        QSKIP("bash, whose loops stop only for a program that dies by SIGINT, is not installed");
    // Run directly, the tool receives the signal itself. With a caller, bash runs the script, %1
    // is replaced by the command line and $0 is the tool's path.
    if (caller.isEmpty())
        fixture.start(arguments);
    else
        fixture.startProgram(
            bash, {"-c", caller.arg(QStringLiteral("\"$0\" ") + arguments.join(QLatin1Char(' '))),
                   QStringLiteral(GLOWTAG_CLI_PROGRAM)});
    const QString read = QStringLiteral(" 00 55 AA 01 ");
    const QString write = QStringLiteral(" 00 55 AA 02 ");
    // Reading: the first read command; writing: the first write; verifying: a read after all
    // seven records have been written.
    const auto reached = [&](const QStringList& log) {
        // Each record starts with one write command, so this counts the records begun so far: the
        // header and then messages 1 to 6.
        int writes = 0;
        for (const QString& line : log) {
            writes += line.contains(write) ? 1 : 0;
            if (phase == QLatin1String("reading") && line.contains(read))
                return true;
            if (phase == QLatin1String("writing") && writes > 0)
                return true;
            if (writes == 1 + BadgeDescriptor::SlotCount && line.contains(read))
                return true;
        }
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    // Polls the log until the phase has begun. If it never does, the loop ends at the time limit
    // and the checks below fail, so the test cannot hang here.
    while (!reached(fixture.logSoFar()) && clock.elapsed() < CliFixture::DefaultTimeLimitMs)
        QThread::msleep(2);
    for (int sent = 0; sent < signalCount; ++sent) {
        // A signal sent while the same one is still pending would merge with it.
        if (sent > 0)
            QThread::msleep(50);
        fixture.signal(signalNumber);
    }
    const CliRun run = fixture.finish();
    // Padded to the full 2056 bytes, so that slots beyond the end of knownImage() can be compared
    // too.
    const QByteArray before = knownImage() + QByteArray(2056 - knownImage().size(), '\0');
    const QByteArray memory = run.memory.value(node);
    if (ignored) {
        QVERIFY2(run.exitCode == 0 && run.finished, qPrintable(run.err));
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QCOMPARE(memory, clean.memory.value(node));
        return;
    }
    // The process must have been ended by the signal itself; exiting with a number that only
    // stands for one is not enough. A shell loop around the tool stops only then.
    QVERIFY2(run.signal == signalNumber, qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);

    if (phase == QLatin1String("reading")) {
        QVERIFY2(run.err.contains(QStringLiteral("nothing was written")), qPrintable(run.err));
        QVERIFY(!run.log.join(QLatin1Char('\n')).contains(write));
        QCOMPARE(memory.left(before.size()), before);
        return;
    }
    // After one signal the upload runs to its end, so memory equals the undisturbed result in both
    // phases; only the wording differs.
    if (signalCount == 1) {
        QVERIFY2(run.err.contains(phase == QLatin1String("verifying")
                                      ? QStringLiteral("while verifying; the badge holds")
                                      : QStringLiteral(" had ended; the badge holds")),
                 qPrintable(run.err));
        QCOMPARE(memory, clean.memory.value(node));
        return;
    }
    // Ended between transfers: each transfer begun is whole, the rest holds what it held.
    const int begun = static_cast<int>(
        std::count_if(run.log.begin(), run.log.end(),
                      [&write](const QString& line) { return line.contains(write); }));
    // The second signal has to have cut the upload short. If all seven records had been begun, the
    // comparison below would prove nothing about stopping early.
    QVERIFY(begun < 1 + BadgeDescriptor::SlotCount);
    QVERIFY2(run.err.contains(UploadReport::left(begun, false)), qPrintable(run.err));
    const BadgeDescriptor map = BadgeDescriptor::fromSerialNumber(CliFixture::standardSerial());
    // Record 0 is the header and record n is message n. With three transfers begun, the header and
    // messages 1 and 2 must be new, and messages 3 to 6 as they were before.
    for (int record = 0; record <= BadgeDescriptor::SlotCount; ++record) {
        const int address = record == 0 ? 0 : map.slotAddress(record - 1);
        const int size = record == 0 ? BadgeHeader::Size : map.slotSize(record - 1);
        const QByteArray& expected = record < begun ? clean.memory.value(node) : before;
        // Whole slots can be compared, not just records: the reference started from the same
        // knownImage(), so bytes no upload touches agree on both sides.
        QCOMPARE(memory.mid(address, size), expected.mid(address, size));
    }
}

// On a terminal the progress bar leaves its line open; a message ends that line first.
void CliTest::errorOnATerminalStartsItsOwnLine()
{
    const QString script = QStringLiteral("/usr/bin/script");
    if (!QFileInfo(script).isExecutable())
        QSKIP("script(1), which runs a program on a terminal, is not installed");
    CliFixture fixture;
    // A blank badge takes the header and message 1's command, then drops every report: verify
    // fails after the bar has been drawn.
    fixture.addBadge().dropWritesFrom = 3 + 3;
    QVERIFY(fixture.writeFile(QStringLiteral("m.json"), R"({"messages": [{"message": 1}]})"));
    // script -qec runs the command on a terminal of its own, without start and end notices, and
    // throws its typescript away into /dev/null. Both output streams of the tool go to that
    // terminal, so the error appears in run.out.
    const CliRun run = fixture.runProgram(
        script,
        {"-qec", QStringLiteral(GLOWTAG_CLI_PROGRAM) + " send m.json --verify", "/dev/null"});
    QVERIFY2(run.finished, qPrintable(run.err));
    // The terminal turns each line break into \r\n. The bar can reach 100% although the badge
    // dropped the reports, since only the verify that follows finds out; the break between the two
    // is what the test is after.
    QVERIFY2(run.out.contains(QStringLiteral("100%\r\nglowtag-cli: /dev/hidraw7: verify: ")),
             qPrintable(run.out));
}
