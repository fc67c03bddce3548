/*
 * Runs glowtag-cli the way scripts and shells do and checks exit codes, standard output, standard
 * error and what ends up in the simulated badges. Most tests set up a CliFixture, run a command
 * and look at the result; dumped() adds a second run to read the badge back. The documentation
 * tests cut commands and files out of the README and the manual page and execute them, and the
 * completion tests hold the completion file against CommandRegistry and the help texts. The
 * terminal preview bypasses the fixture's process handling: runOnATerminal() forks the program on
 * a pseudo-terminal and records the bytes it shows.
 */
#include "cliscripttest.h"

#include "badgecontent.h"
#include "builtinfont.h"
#include "clifixture.h"
#include "columnline.h"
#include "commandregistry.h"
#include "csvtable.h"
#include "fontfolder.h"
#include "messagefile.h"
#include "simulatedbadge.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <vector>

namespace
{
// The same path that CliFixture::addBadge() uses by default, so expected messages can name the
// device.
const QString node = QStringLiteral("/dev/hidraw7");

// This is a run of its own, on the memory that the previous run left in the badge. Output that is
// no JSON object gives an empty one, so the caller's comparison is what fails.
QJsonObject dumped(CliFixture& fixture)
{
    const CliRun dump = fixture.run({QStringLiteral("dump")});
    return QJsonDocument::fromJson(dump.out.toUtf8()).object();
}

// Messages count from 1 and the array from 0. The number is a position in the array, and one past
// its end gives an empty object.
QJsonObject messageOf(const QJsonObject& badge, int number)
{
    return badge.value(QStringLiteral("messages")).toArray().at(number - 1).toObject();
}

// A file that cannot be read gives an empty text, just as an empty file does, so callers have to
// check for that or compare with something that is not empty.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The indented blocks of a Markdown text, and the .nf blocks of a manual page, line by line.
QList<QStringList> exampleBlocks(const QString& text, bool manualPage)
{
    QList<QStringList> blocks;
    QStringList block;
    bool inBlock = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (manualPage) {
            // The marker lines belong to no block. After .fi the block is stored when the next
            // line comes, or at the end of the text.
            if (line == QLatin1String(".nf") || line == QLatin1String(".fi")) {
                inBlock = line == QLatin1String(".nf");
                continue;
            }
            // The manual page writes its hyphens as "\-", so "\-\-json" has to become "--json"
            // before it can serve as an argument.
            line.replace(QStringLiteral("\\-"), QStringLiteral("-"));
        } else {
            inBlock = line.startsWith(QLatin1String("    "));
        }
        // A blank line ends a block too, so an example with an empty line inside it counts as two.
        // Lines lose their indentation here, which is why later steps can test how they begin.
        if (inBlock && !line.trimmed().isEmpty()) {
            block << line.trimmed();
        } else if (!block.isEmpty()) {
            blocks << block;
            block.clear();
        }
    }
    // A block that reaches the end of the text has no line after it to store it.
    if (!block.isEmpty())
        blocks << block;
    return blocks;
}

// Each glowtag-cli command of shell lines such as "while glowtag-cli wait; do ...; done".
QList<QStringList> commandsOf(const QStringList& lines)
{
    QList<QStringList> commands;
    for (const QString& line : lines) {
        // The cut is at the first # whether or not it stands in quotes, so an example with a # in
        // an argument would lose its end.
        const QString code = line.section(QLatin1Char('#'), 0, 0);
        // "while glowtag-cli wait; do glowtag-cli send m.json; done" falls into three parts, which
        // give the arguments "wait", "send m.json" and nothing. An "&&" only adds an empty part.
        // Quotes do not protect these characters either.
        for (QString part : code.split(QRegularExpression(QStringLiteral("[;|&]")))) {
            part = part.trimmed();
            // Each keyword is tried once, in this order, on what the one before left.
            for (const char* keyword : {"while ", "do ", "done"})
                if (part.startsWith(QLatin1String(keyword)))
                    part = part.mid(static_cast<int>(qstrlen(keyword))).trimmed();
            // A synopsis with its optional parts is no command to run.
            if (part.startsWith(QLatin1String("glowtag-cli ")) && !part.contains(QLatin1Char('[')))
                commands << QProcess::splitCommand(part).mid(1);
        }
    }
    return commands;
}
} // namespace

void CliScriptTest::optionMessages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // What message 1 or 2 holds afterwards, or the error.
    QTest::addColumn<QString>("expected");
    // A notice standard error holds too; empty for none.
    QTest::addColumn<QString>("notice");
    QTest::newRow("text, speed and mode")
        << QStringList{"--text", "1=Hello", "--speed", "1=3", "--mode", "1=scroll up"} << 0
        << "Hello|3|scroll up" << QString();
    // With neither option given, the message gets speed 1 and mode "move" on the blank badge.
    QTest::newRow("quotes and commas as they are")
        << QStringList{"--text", "1=ACME, \"Inc.\""} << 0 << "ACME, \"Inc.\"|1|move" << QString();
    // The file's message 1 has speed 7 and mode "flash"; the option replaces its text and leaves
    // both alone.
    QTest::newRow("over a file") << QStringList{"m.json", "--text", "1=Other"} << 0
                                 << "Other|7|flash" << QString();
    QTest::newRow("no such message")
        << QStringList{"--text", "7=x"} << 2
        << "--text takes N=TEXT with N from 1 to 6, not \"7=x\"" << QString();
    QTest::newRow("no number") << QStringList{"--speed", "fast"} << 2
                               << "--speed takes N=SPEED with N from 1 to 6, not \"fast\""
                               << QString();
    QTest::newRow("speed not a number") << QStringList{"--speed", "1=x"} << 2
                                        << "--speed 1=x: \"x\" is not a whole number" << QString();
    // Unlike "x" above, 9 is a whole number, so it is refused only against the badge's own limit
    // of 8.
    QTest::newRow("speed beyond the badge's")
        << QStringList{"--speed", "1=9"} << 2
        << "message 1: speed must be 1 to 8 on this badge, not 9" << QString();
    QTest::newRow("unknown mode") << QStringList{"--mode", "1=spin"} << 2
                                  << "message 1: unknown mode \"spin\"" << QString();
    // Positions count from 1 and include the space: "5", " ", then the euro sign as character 3.
    QTest::newRow("a character the page lacks")
        << QStringList{"--text", "2=5 \u20AC"} << 2
        << "message 2, character 3: '\u20AC' is not in ISO-8859-1" << QString();
    QTest::newRow("the closest characters, named")
        << QStringList{"--text", "1=\u0141ukasz", "--transliterate"} << 0 << "Lukasz|1|move"
        << "message 1: '\u0141' written as 'L'";
    // The option does not turn an unknown character into a blank or a question mark: without a
    // close form the run fails as it would without the option.
    QTest::newRow("no closest form still refused")
        << QStringList{"--text", "2=\u738B", "--transliterate"} << 2
        << "message 2, character 1: '\u738B' is not in ISO-8859-1" << QString();
    // The letter e and U+0301 are two characters that join into U+00E9, which ISO-8859-1 has, so
    // no --transliterate is needed and no notice is expected.
    QTest::newRow("a combining mark composed")
        << QStringList{"--text", "1=Cafe\u0301"} << 0 << "Caf\u00E9|1|move" << QString();
    // U+007F would be refused as well, but the first offending character is the one named, and by
    // its number, since it has no visible form.
    QTest::newRow("a control character")
        << QStringList{"--text", "1=a\u0001b\u007F"} << 2
        << "message 1, character 2: U+0001 is not in ISO-8859-1" << QString();
    // The same euro sign fails for another reason than in message 2: message 5 is drawn as a
    // graphic, so the font decides and not the code page.
    QTest::newRow("a character the font lacks")
        << QStringList{"--text", "5=\u20AC"} << 2
        << "message 5, character 1: '\u20AC' is not in the font \"Default\"" << QString();
    QTest::newRow("one message twice") << QStringList{"--text", "1=a", "--text", "1=b"} << 2
                                       << "--text is given twice for message 1" << QString();
    QTest::newRow("neither file nor option")
        << QStringList{"--verify"} << 2 << "send needs one FILE (- for standard input) or --text"
        << QString();
}

void CliScriptTest::optionMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);
    QFETCH(QString, notice);
    CliFixture fixture;
    fixture.addBadge();
    // Written for each row, though only the row that names m.json uses it.
    QVERIFY(fixture.writeFile(
        QStringLiteral("m.json"),
        R"({"messages": [{"message": 1, "speed": 7, "mode": "flash", "text": "File"}]})"));
    const CliRun run = fixture.run(QStringList{QStringLiteral("send")} + arguments);
    QVERIFY2(run.exitCode == exitCode, qPrintable(run.err));
    // A row without a notice passes here with any error text, since each string contains the empty
    // one.
    QVERIFY2(run.err.contains(notice), qPrintable(run.err));
    if (exitCode != 0) {
        QVERIFY2(run.err.contains(expected), qPrintable(run.err));
        // A refusal has to come before the first report: not one may have reached the badge.
        QVERIFY(run.log.isEmpty());
        return;
    }
    // Read back from the badge, not from what send printed. The rows that succeed all write
    // message 1, so its number can be fixed here.
    const QJsonObject message = messageOf(dumped(fixture), 1);
    QCOMPARE(QStringList({message.value(QStringLiteral("text")).toString(),
                          QString::number(message.value(QStringLiteral("speed")).toInt()),
                          message.value(QStringLiteral("mode")).toString()})
                 .join(QLatin1Char('|')),
             expected);
}

void CliScriptTest::quietLeavesOnlyErrors()
{
    CliFixture fixture;
    // Blank, so that send has a notice to give.
    fixture.addBadge();
    // The same command runs twice, first with its notices and then with --quiet.
    const QStringList send{"send", "--text", "1=Hi", "--verify"};
    const CliRun told = fixture.run(send);
    QVERIFY2(told.exitCode == 0, qPrintable(told.err));
    QCOMPARE(told.err, QStringLiteral("glowtag-cli: %1: blank badge: writing it whole\n"
                                      "glowtag-cli: %1: verified: every byte written reads back "
                                      "the same\n")
                           .arg(node));
    // The first run has programmed the badge, so it is no longer blank and the notice to be held
    // back now is the one from --verify.
    const CliRun quiet = fixture.run(send + QStringList{"--quiet"});
    QCOMPARE(quiet.exitCode, 0);
    QCOMPARE(quiet.err, QString());
    // Errors still come.
    const CliRun refused = fixture.run({"send", "-q", "--text", "1=\u20AC"});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(refused.err.contains(QStringLiteral("is not in ISO-8859-1")));
}

void CliScriptTest::listJson()
{
    CliFixture fixture;
    fixture.addBadge();
    fixture.addBadge(QStringLiteral("/dev/hidraw8")).open = ScenarioBadge::Open::Denied;
    // This serial number does not describe a badge, so the device opens but is listed as something
    // else.
    fixture.addBadge(QStringLiteral("/dev/hidraw9"), QStringLiteral("junk"));
    const CliRun run = fixture.run({"list", "--json"});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray devices = QJsonDocument::fromJson(run.out.toUtf8()).array();
    // Devices that cannot be used are listed as well, in the order they were added, and do not
    // change the exit code while one is ready.
    QCOMPARE(devices.size(), 3);
    const QJsonObject ready = devices.at(0).toObject();
    // The whole object is compared, so an additional key fails too. A message's slot begins with
    // four bytes that hold no content: of 256 bytes 252 are left for text, and of 512 bytes 508
    // for columns.
    QCOMPARE(ready, (QJsonObject{{"node", node},
                                 {"state", "ready"},
                                 {"codePage", "ISO-8859-1"},
                                 {"maxSpeed", 8},
                                 {"maxBrightness", 8},
                                 {"textLength", 252},
                                 {"graphicColumns", 508}}));
    QCOMPARE(devices.at(1).toObject().value("state").toString(), QStringLiteral("no access"));
    QVERIFY(devices.at(1).toObject().value("problem").toString().contains("udev rule"));
    const QJsonObject junk = devices.at(2).toObject();
    QCOMPARE(junk.value("state").toString(), QStringLiteral("not a badge"));
    // Figures read from a serial number that describes no badge would mean nothing, so the key
    // must be absent, not empty.
    QVERIFY(!junk.contains("codePage"));

    // With no device at all the exit code is 3, yet standard output still has to be an array that
    // a script can parse.
    CliFixture none;
    const CliRun empty = none.run({"list", "--json"});
    QCOMPARE(empty.exitCode, 3);
    QCOMPARE(QJsonDocument::fromJson(empty.out.toUtf8()).array(), QJsonArray());
}

void CliScriptTest::blankBadge()
{
    CliFixture fixture;
    // The memory's full size: 8 bytes at the start, four text slots of 256 and two graphic slots
    // of 512, 8 + 1024 + 1024 = 2056. The filler is no valid content, which makes the badge a
    // blank one.
    fixture.addBadge().memory = QByteArray(2056, '\x33');
    const CliRun dump = fixture.run({"dump"});
    QVERIFY2(dump.exitCode == 0, qPrintable(dump.err));
    QCOMPARE(dump.err, QStringLiteral("glowtag-cli: %1: blank badge (its memory holds no "
                                      "messages); writing empty messages\n")
                           .arg(node));
    const BadgeDescriptor descriptor =
        BadgeDescriptor::fromSerialNumber(CliFixture::standardSerial());
    // Byte for byte what the writer makes of default content, so nothing of the filler may show in
    // the output.
    QCOMPARE(dump.out.toUtf8(), MessageFile::write(BadgeContent{}, descriptor));
    // Dump may send the read command, number 01, but no command 02.
    QVERIFY(dump.log.join(QLatin1Char('\n')).contains(QStringLiteral(" 00 55 AA 01 ")));
    QVERIFY(!dump.log.join(QLatin1Char('\n')).contains(QStringLiteral(" 00 55 AA 02 ")));

    // Only message 2 is named, so the other slots show what a first programming does with messages
    // that the file leaves out.
    const CliRun send = fixture.run({QStringLiteral("send"), QStringLiteral("-")},
                                    R"({"messages": [{"message": 2, "text": "x"}]})");
    QVERIFY2(send.exitCode == 0, qPrintable(send.err));
    QCOMPARE(send.err,
             QStringLiteral("glowtag-cli: %1: blank badge: writing it whole\n").arg(node));
    const QByteArray memory = send.memory.value(node);
    // Brightness 1, flags 0, and every message left out empty at speed 1 in "move".
    QCOMPARE(memory.left(12), QByteArray("\xAA\x55\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 12));
    // Message 2 starts after the first 8 bytes and one text slot, at 8 + 256 = 264, and its text
    // follows four leading bytes.
    QCOMPARE(memory.mid(264, 5), QByteArray("\x01\x00\x00\x00x", 5));
    // Message 6 is the second graphic slot: 8 + 4 * 256 + 512 = 1544. Zeros here show that the
    // filler was overwritten in a slot the file does not mention.
    QCOMPARE(memory.mid(1544, 4), QByteArray(4, '\0'));
    // A badge programmed once is no longer blank.
    QCOMPARE(fixture.run({"send", "--text", "1=y"}).err, QString());
}

void CliScriptTest::customFontWithoutAFontFolder()
{
    CliFixture fixture;
    fixture.addBadge();
    // Two graphic messages with the same text, one naming the font "Custom" and one leaving the
    // font out, so their pictures can be compared directly.
    const CliRun run = fixture.run({"send", "-"},
                                   R"({"messages": [{"message": 5, "text": "Hi!", "font": "Custom"},
                                                    {"message": 6, "text": "Hi!"}]})");
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // Drawn as the window's first Custom.fnt draws it: the built-in glyphs.
    const QJsonObject badge = dumped(fixture);
    QCOMPARE(messageOf(badge, 5).value(QStringLiteral("graphic")),
             messageOf(badge, 6).value(QStringLiteral("graphic")));
    // Two empty pictures would be equal as well, so the first row must hold something.
    QVERIFY(
        !messageOf(badge, 5).value(QStringLiteral("graphic")).toArray().at(0).toString().isEmpty());
    // Only read: no folder is made.
    QVERIFY(!QDir(fixture.filePath(QStringLiteral("data"))).exists());
    // The fixture points XDG_DATA_HOME and HOME at these two names without creating them, so
    // either one existing now would be the program's doing.
    QVERIFY(!QDir(fixture.filePath(QStringLiteral("home"))).exists());
}

// Takes the message files and commands out of both documents, then runs the commands in order with
// each message file in turn. Broken examples fail here, so a changed option or format has to be
// changed in the documents too.
void CliScriptTest::documentedExamples()
{
    const QString readme = readText(QStringLiteral(GLOWTAG_SOURCE_DIR "/README.md"));
    const QString manual = readText(QStringLiteral(GLOWTAG_SOURCE_DIR "/data/glowtag-cli.1.in"));
    QVERIFY(!readme.isEmpty() && !manual.isEmpty());
    // A block that begins "# people.csv" is that file; the others hold commands and message
    // files, each a JSON object.
    const QRegularExpression label(QStringLiteral("^# (\\S+\\.\\S+)$"));
    QHash<QString, QByteArray> named;
    QList<QByteArray> files;
    QList<QStringList> commands;
    for (const auto& [text, isManual] : {std::pair{readme, false}, std::pair{manual, true}}) {
        for (const QStringList& lines : exampleBlocks(text, isManual)) {
            const QRegularExpressionMatch file = label.match(lines.constFirst());
            if (file.hasMatch()) {
                // The label line is left out, and the join gets back its final line break. A file
                // of the same name in the manual page, which is read second, replaces the
                // README's.
                named.insert(file.captured(1),
                             lines.mid(1).join(QLatin1Char('\n')).toUtf8() + '\n');
                continue;
            }
            // A block without a label is searched for commands and for JSON objects alike, since
            // it may hold both.
            commands += commandsOf(lines);
            // Braces counted from a line that begins one to where they close.
            QStringList block;
            // The number of braces still open. A line such as {"message": 1} opens and closes one
            // and leaves it unchanged. Braces inside a JSON string would be counted as well.
            int depth = 0;
            for (const QString& line : lines) {
                // Between objects, lines that do not begin one are skipped; these are the commands
                // already collected above.
                if (depth == 0 && !line.startsWith(QLatin1Char('{')))
                    continue;
                block << line;
                depth +=
                    static_cast<int>(line.count(QLatin1Char('{')) - line.count(QLatin1Char('}')));
                if (depth == 0) {
                    files << block.join(QLatin1Char('\n')).toUtf8();
                    block.clear();
                }
            }
        }
    }
    // If the documents' layout changed so that the examples were no longer recognised, the loops
    // below would have nothing to run and would pass. These two counts make that a failure.
    QCOMPARE(files.size(), 2);
    QVERIFY2(commands.size() >= 8, qPrintable(QString::number(commands.size())));

    for (const QByteArray& file : files) {
        CliFixture fixture;
        fixture.addBadge();
        // A picture for examples that load a logo; they find it by its bare name in the working
        // directory.
        QImage logo(16, 16, QImage::Format_RGB32);
        logo.fill(Qt::black);
        QVERIFY(logo.save(fixture.filePath(QStringLiteral("logo.png"))));
        // Each documented message file takes its turn under this name, in a fixture of its own.
        QVERIFY(fixture.writeFile(QStringLiteral("msgs.json"), file));
        for (auto it = named.begin(); it != named.end(); ++it) {
            // A log shown as an example would make the run resume with every row done.
            if (!it.key().endsWith(QLatin1String(".log")))
                QVERIFY(fixture.writeFile(it.key(), it.value()));
        }
        // Badges cannot be taken out of a fixture, so this remembers which paths earlier batch
        // commands have added.
        QSet<QString> added;
        for (const QStringList& command : commands) {
            // A command that waits for the badge to go needs it to vanish, here 300 ms after the
            // start. The value is reset for the others, which need it to stay.
            const bool gone = command.contains(QStringLiteral("--gone"));
            fixture.badge().goneAfterMs = gone ? 300 : -1;
            // A badge for each row of a batch beside the one there is, plugged one after another.
            CsvTable people;
            QString error;
            // The CSV file is looked up by the command's third word, among the files labelled in
            // the documents. A command with fewer words gives an empty name and no table.
            const bool batch = command.constFirst() == QLatin1String("batch") &&
                               CsvTable::parse(named.value(command.value(2)), {}, people, error);
            QStringList desk;
            // The badge already there serves one row, so counting starts at 2. For three rows
            // /dev/hidraw22 appears after 600 ms and /dev/hidraw23 after 900 ms. For commands
            // other than batch the condition is false at once.
            for (int row = 2; batch && row <= people.rows.size(); ++row) {
                desk << QStringLiteral("/dev/hidraw%1").arg(20 + row);
                if (!added.contains(desk.constLast()))
                    fixture.addBadge(desk.constLast());
                added.insert(desk.constLast());
                fixture.badge(desk.constLast()).appearAfterMs = 300 * row;
            }
            // The commands share one fixture, so each finds the badge's memory and the files as
            // the ones before left them, like a reader who tries the examples from top to bottom.
            const CliRun run = fixture.run(command);
            QVERIFY2(run.exitCode == 0,
                     qPrintable(command.join(QLatin1Char(' ')) + QStringLiteral(": ") + run.err));
            // Gone again for the commands after it.
            for (const QString& node : desk)
                fixture.badge(node).appearAfterMs = 1000000;
        }
        QVERIFY(!QDir(fixture.filePath(QStringLiteral("data"))).exists());
    }
}

// For each command, the long options in its --help output must be the ones that the completion
// file offers, no more and no fewer.
void CliScriptTest::completionKnowsEveryOption()
{
    const QString completion = readText(QStringLiteral(GLOWTAG_COMPLETION_FILE));
    QVERIFY(!completion.isEmpty());
    CliFixture fixture;
    const QRegularExpression longOption(QStringLiteral("--[a-z][a-z-]*"));
    for (const CommandRegistry::Command& command : CommandRegistry::commands()) {
        const CliRun help = fixture.run({command.name, QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        // The line of this command's own options.
        const QString line =
            completion.section(QStringLiteral("%1) options+=\"").arg(command.name), 1, 1)
                .section(QLatin1Char('"'), 0, 0) +
            QStringLiteral(" --device --quiet --help --version --help-all");
        // The options common to all commands stand elsewhere in the completion file, so they were
        // appended by hand to the command's own. A new common option has to be added there.
        QStringList offered = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QStringList helped;
        for (const QString& option : help.out.split(QLatin1Char('\n'))) {
            // Lines that do not begin with a hyphen, such as headings and wrapped descriptions,
            // name no option.
            const QString trimmed = option.trimmed();
            if (!trimmed.startsWith(QLatin1Char('-')))
                continue;
            // Two spaces end the option column, so an option mentioned in a description is not
            // counted. From "-q, --quiet  ..." only "--quiet" is taken, as the pattern wants two
            // hyphens.
            auto matches = longOption.globalMatch(trimmed.section(QStringLiteral("  "), 0, 0));
            while (matches.hasNext())
                helped << matches.next().captured();
        }
        // Sorting makes the order irrelevant, but these are lists and not sets, so an option
        // offered twice still fails.
        offered.sort();
        helped.sort();
        QCOMPARE(offered, helped);
    }
}

// The registry is the reference: the usage text and the completion file have to list the same
// commands in the same order.
void CliScriptTest::usageAndCompletionListTheCommands()
{
    QStringList names;
    QStringList fileCommands;
    for (const CommandRegistry::Command& command : CommandRegistry::commands()) {
        names << command.name;
        if (command.takesFiles)
            fileCommands << command.name;
    }

    CliFixture fixture;
    const CliRun usage = fixture.run({QStringLiteral("--help")});
    QCOMPARE(usage.exitCode, 0);
    QStringList listed;
    // The list ends at the first empty line after its heading.
    const QString commandLines = usage.out.section(QStringLiteral("Commands:\n"), 1, 1)
                                     .section(QStringLiteral("\n\n"), 0, 0);
    // The names are indented by two spaces. Cutting at single spaces gives two empty pieces first,
    // so the name is piece 2, counted from 0.
    for (const QString& line : commandLines.split(QLatin1Char('\n')))
        listed << line.section(QLatin1Char(' '), 2, 2);
    QCOMPARE(listed, names);

    const QString completion = readText(QStringLiteral(GLOWTAG_COMPLETION_FILE));
    // The first word list in the completion file, which is offered before a command has been
    // typed.
    const QString firstWords =
        completion.section(QStringLiteral("compgen -W \""), 1, 1).section(QLatin1Char('"'), 0, 0);
    QCOMPARE(firstWords, names.join(QLatin1Char(' ')) + QStringLiteral(" --help --version"));
    QStringList cases;
    // The multiline option lets ^ match at the start of each line and not only at the start of the
    // file.
    const QRegularExpression caseLine(QStringLiteral("^ *([a-z]+)\\) options\\+="),
                                      QRegularExpression::MultilineOption);
    auto matches = caseLine.globalMatch(completion);
    while (matches.hasNext())
        cases << matches.next().captured(1);
    QCOMPARE(cases, names);
    // The completion file's pattern for commands that take files has to hold exactly the
    // registry's names, joined with | in the registry's order.
    QVERIFY2(
        completion.contains(QStringLiteral("=~ ^(%1)$").arg(fileCommands.join(QLatin1Char('|')))),
        qPrintable(completion));
}

void CliScriptTest::previewGif()
{
    CliFixture fixture;
    // Message 5 is seven rows of one lit dot: a single column that stands still, so it needs one
    // frame.
    const QByteArray file = R"({"brightness": 8, "messages": [{"message": 1, "text": "A"},
                                {"message": 5, "mode": "freeze", "graphic":
                                 ["#", "#", "#", "#", "#", "#", "#"]}]})";
    // No badge was added, so the width and the code page, which cannot come from one, are given as
    // options.
    const CliRun run =
        fixture.run({"preview", "-", "-o", "badge.gif", "--width", "8", "--codepage", "1"}, file);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QImageReader gif(fixture.filePath(QStringLiteral("badge.gif")));
    // Message 1 moving through 8 columns (5 wide, so 13 frames), then message 5 held.
    QCOMPARE(gif.imageCount(), 13 + 1);
    const QImage first = gif.read();
    // Each LED is drawn as a square of 5 by 5 pixels, so 8 columns and 7 rows make 40 by 35.
    QCOMPARE(first.size(), QSize(8 * 5, 7 * 5));
    // The first column of the "A" has entered at the right: its top dot dark, the next lit at
    // the highest brightness.
    const auto centre = [](int column, int row) { return QPoint(column * 5 + 2, row * 5 + 2); };
    QCOMPARE(first.pixelColor(centre(7, 0)), QColor(56, 8, 8));
    QCOMPARE(first.pixelColor(centre(7, 1)), QColor(255, 0, 0));
    // Only one column of the letter has entered so far, so its neighbour on the left is still
    // dark.
    QCOMPARE(first.pixelColor(centre(6, 1)), QColor(56, 8, 8));
    // Between the dots, the background.
    QCOMPARE(first.pixelColor(QPoint(4, 4)), QColor(16, 16, 16));
    // In milliseconds: one step at the speed a message has when the file gives none.
    QCOMPARE(gif.nextImageDelay(), 200);

    // Many frames are coded in runs apart and joined: every frame decodes. 200 columns, lit and
    // dark in turn, move through 8: 208 steps, of which the last two are both blank.
    const QString row = QStringLiteral("\"%1\"").arg(QStringLiteral("#.").repeated(100));
    const QByteArray stripes = QStringLiteral(R"({"messages": [{"message": 5, "graphic": [%1]}]})")
                                   .arg(QStringList(7, row).join(QLatin1Char(',')))
                                   .toUtf8();
    const CliRun moving =
        fixture.run({"preview", "-", "-o", "stripes.gif", "--width", "8"}, stripes);
    QVERIFY2(moving.exitCode == 0, qPrintable(moving.err));
    QImageReader stripesGif(fixture.filePath(QStringLiteral("stripes.gif")));
    // 200 columns through 8 make 208 steps. Column 200 is dark, so the display is already blank at
    // step 207, when only that column is left in view. Step 208 looks the same and gets no frame
    // of its own, which leaves 207.
    QCOMPARE(stripesGif.imageCount(), 207);
    QImage frame;
    for (int index = 0; index < 207; ++index) {
        frame = stripesGif.read();
        QVERIFY2(!frame.isNull(), qPrintable(QString::number(index)));
    }
    // `frame` still holds the last picture. The last lit column left at the left edge one step
    // before, so that dot must be dark now.
    QCOMPARE(frame.pixelColor(centre(0, 0)), QColor(56, 8, 8));

    const CliRun refused = fixture.run({"preview", "-", "-o", "x.gif", "--width", "0"}, file);
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(refused.err.contains(QStringLiteral("--width must be 1 to 512")));
}

namespace
{
// What a terminal shows of a program run on it, and how the program ended.
struct TerminalRun {
    // The raw bytes, escape sequences included, in the order they came.
    QByteArray shown;
    // Stays -1 when a signal ended the program or when no terminal could be made.
    int exitCode = -1;
    // The signal that ended it; 0 when it exited.
    int signal = 0;
    // The terminal's local modes once the program has ended.
    tcflag_t localModes = 0;
};

// Runs glowtag-cli on a terminal 80 columns wide; once it has drawn its first frame, `input` is
// typed.
TerminalRun runOnATerminal(const QStringList& arguments, const QByteArray& input)
{
    TerminalRun run;
    // The size is given when the terminal is made, so the program finds it from its first look.
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    int terminal = -1;
    // The words own the bytes that argv points into, so they must outlive it and stay unchanged.
    // Both are complete before the fork, which leaves the child nothing to do but exec.
    std::vector<QByteArray> words{QByteArray(GLOWTAG_CLI_PROGRAM)};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The child gets the new terminal as its controlling terminal and standard streams, so what
    // the parent writes to `terminal` arrives as if typed.
    const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
    if (child == 0) {
        // execv returns only when it fails. _exit then ends the child without running the test
        // program's exit handlers a second time.
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (child < 0)
        return run;
    // Collects output for at most `ms`, or until `until` has appeared in what was shown since the
    // start. The polls last 50 ms each so that the time limit is looked at even when nothing
    // comes. With an empty `until` it reads for the whole time.
    const auto readFor = [&](int ms, const QByteArray& until) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end &&
               (until.isEmpty() || !run.shown.contains(until))) {
            pollfd ready{terminal, POLLIN, 0};
            if (poll(&ready, 1, 50) <= 0)
                continue;
            char buffer[4096];
            const ssize_t got = ::read(terminal, buffer, sizeof buffer);
            // Reading fails once the program's side of the terminal is closed, so there is nothing
            // more to wait for.
            if (got <= 0)
                return;
            run.shown.append(buffer, got);
        }
    };
    // The first frame's last line ends with a colour reset.
    readFor(10000, QByteArray("\x1B[0m\r\n").repeated(4));
    static_cast<void>(::write(terminal, input.constData(), static_cast<std::size_t>(input.size())));
    int status = 0;
    // Waits up to 200 times 50 ms, about 10 s, and goes on reading meanwhile: a terminal that
    // nobody reads fills up, and the program would block on its next write instead of ending.
    for (int tries = 0; tries < 200 && waitpid(child, &status, WNOHANG) == 0; ++tries)
        readFor(50, {});
    // Gives 0 only for a child that is still running, which is then killed so that the test can
    // end. For one that the loop has already collected it gives -1, and `status` keeps the loop's
    // value.
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    // Picks up what the program wrote just before it ended, such as the sequences that restore the
    // terminal.
    readFor(100, {});
    // The modes have to be read before the terminal is closed.
    termios modes{};
    if (tcgetattr(terminal, &modes) == 0)
        run.localModes = modes.c_lflag;
    ::close(terminal);
    // Only one of the two is meaningful: an exit leaves `signal` at 0, a signal leaves `exitCode`
    // at -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}
} // namespace

void CliScriptTest::previewOnATerminal_data()
{
    QTest::addColumn<QByteArray>("input");
    // Ctrl-C ends the tool by SIGINT itself, as its shell expects, once the terminal is restored.
    QTest::addColumn<int>("signalNumber");
    // A signal number of 0 means that the program has to exit by itself, with code 0.
    QTest::newRow("a key") << QByteArray("q") << 0;
    QTest::newRow("Ctrl-C") << QByteArray("\x03") << SIGINT;
}

void CliScriptTest::previewOnATerminal()
{
    QFETCH(QByteArray, input);
    QFETCH(int, signalNumber);
    // Used only for its temporary folder. The program is not started through it, so the message
    // file has to be passed with its full path.
    CliFixture fixture;
    // Rows lit and dark in turn, so that the two halves of a character differ and a swap of the
    // two would show.
    QVERIFY(fixture.writeFile(QStringLiteral("msgs.json"), R"({"brightness": 8, "messages": [
        {"message": 5, "mode": "freeze", "graphic": ["#", ".", "#", ".", "#", ".", "#"]}]})"));
    const TerminalRun run =
        runOnATerminal({QStringLiteral("preview"), fixture.filePath(QStringLiteral("msgs.json")),
                        QStringLiteral("--width"), QStringLiteral("3"),
                        QStringLiteral("--codepage"), QStringLiteral("1")},
                       input);
    // Compared first, because the exit code says something only when no signal ended the program.
    QCOMPARE(run.signal, signalNumber);
    if (signalNumber == 0)
        QCOMPARE(run.exitCode, 0);
    // Four lines of half blocks, two LEDs to a character: the lit first column is red above
    // dark, and the last line's lower half is the background.
    const QByteArray lit = "\x1B[38;2;255;0;0m";
    // Dark dots, lit dots and the background have the colours that the GIF preview uses.
    const QByteArray dark = "\x1B[48;2;56;8;8m";
    // The output begins by hiding the cursor. The character is the upper half block: its upper
    // half takes the text colour, for row 0, and its lower half the background colour, for row 1.
    QVERIFY2(run.shown.startsWith("\x1B[?25l\r" + lit + dark + "\xE2\x96\x80"),
             run.shown.left(80).toHex(' ').constData());
    // Seven rows fill three lines and half of a fourth, so row 6 is paired with the background
    // instead of another dot.
    QVERIFY(run.shown.contains(lit + "\x1B[48;2;16;16;16m\xE2\x96\x80"));
    // The cursor is shown again and the terminal takes lines and echoes as before.
    QVERIFY(run.shown.endsWith("\x1B[?25h"));
    QVERIFY(run.localModes & ICANON);
    QVERIFY(run.localModes & ECHO);
}
