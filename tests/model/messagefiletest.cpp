/*
 * Checks the way between the JSON text of a message file and a BadgeContent. MessageFile::parse()
 * finds faults that need no badge, such as wrong keys, wrong types and repeats; applyTo() then
 * holds the values against a badge's limits, draws text with the fonts and changes the content;
 * write() goes the other way. Messages are numbered 1 to 6 in the file and in errors but 0 to 5 in
 * `messages`. The first four hold characters of the badge's code page, the last two hold columns.
 */
#include "messagefiletest.h"

#include "glyphsource.h"
#include "ledicons.h"
#include "messagefile.h"
#include "usualbadge.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace
{
// The limits named in the expected errors are this badge's: speed and brightness 1 to 8,
// ISO-8859-1, 252 characters and 508 columns.
BadgeDescriptor standardBadge()
{
    return usualBadge(1);
}

// Passed as the picture reader, so that no test depends on an image file. Its text must come out
// behind the message's number in the error.
bool noPictures(const MessageFile::Picture&, int, QByteArray&, QString&, QString& error)
{
    error = QStringLiteral("no pictures here");
    return false;
}

// Parses and applies `json` to `content` on the standard badge, with only the built-in font.
bool apply(const QByteArray& json, BadgeContent& content, QString& error)
{
    MessageFile file;
    // A file that does not parse stops here: `content` has not been passed on yet, and `error` is
    // parse()'s.
    if (!MessageFile::parse(json, file, error))
        return false;
    GlyphSource fonts{QString()};
    QStringList warnings;
    return file.applyTo(content, standardBadge(), fonts, noPictures, warnings, error);
}

// A badge that holds something in every message.
BadgeContent heldContent()
{
    // Speeds run from 2 to 7 and modes from 0 to 5, so no two messages are alike and a value that
    // lands in the wrong one shows. The payloads of the last two have a blank column in the
    // middle, so their length is given; without it the literal would end at the 0 byte.
    BadgeContent content;
    content.brightness = 5;
    content.headerFlags = 0x5A;
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        content.messages[slot].speed = slot + 2;
        content.messages[slot].mode = slot % 6;
        content.messages[slot].payload =
            slot < 4 ? QByteArray("old") : QByteArray("\x41\x00\x7F", 3);
    }
    return content;
}
} // namespace

// Faults that parse() finds in the file itself. An error says where by line and column, by the
// entry's place in the array, or by the message's number once that is known.
void MessageFileTest::refused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");

    QTest::newRow("not JSON") << QByteArray("{\"brightness\": }") << "line 1, column 17: ";
    QTest::newRow("an array") << QByteArray("[]")
                              << "the file must hold one JSON object, not an array";
    QTest::newRow("key in the wrong case")
        << QByteArray("{\"Messages\": []}") << "unknown key \"Messages\"";
    QTest::newRow("messages an object")
        << QByteArray("{\"messages\": {}}") << "\"messages\" must be an array, not an object";
    QTest::newRow("messages null")
        << QByteArray("{\"messages\": null}") << "\"messages\" must be an array, not null";
    // An entry without "message" is numbered by its place, so this first one is message 1; in
    // "text twice" below, the second is message 2.
    QTest::newRow("misspelt key") << QByteArray("{\"messages\": [{\"txt\": \"new\"}]}")
                                  << "message 1: unknown key \"txt\"";
    QTest::newRow("text a number") << QByteArray("{\"messages\": [{\"text\": 7}]}")
                                   << "message 1: \"text\" must be a string, not 7";
    // A number in quotes is refused and not converted.
    QTest::newRow("speed a string") << QByteArray("{\"messages\": [{\"speed\": \"3\"}]}")
                                    << "message 1: \"speed\" must be a whole number, not a string";
    QTest::newRow("speed a fraction") << QByteArray("{\"messages\": [{\"speed\": 2.5}]}")
                                      << "message 1: \"speed\" must be a whole number, not 2.5";
    QTest::newRow("mode a number") << QByteArray("{\"messages\": [{\"mode\": 3}]}")
                                   << "message 1: \"mode\" must be a string, not 3";
    QTest::newRow("unknown mode") << QByteArray("{\"messages\": [{\"mode\": \"spin\"}]}")
                                  << "message 1: unknown mode \"spin\"";
    QTest::newRow("entry null") << QByteArray("{\"messages\": [null]}")
                                << "entry 1 of \"messages\": must be an object, not null";
    // The first 2 is the place in the array, the second the message's number. The later entry is
    // the one at fault.
    QTest::newRow("message twice")
        << QByteArray("{\"messages\": [{\"message\": 2}, {\"message\": 2}]}")
        << "entry 2 of \"messages\": message 2 is given twice";
    // A number that names no message cannot say where the fault is, so the entry's place is given.
    QTest::newRow("message 7")
        << QByteArray("{\"messages\": [{\"message\": 7}]}")
        << "entry 1 of \"messages\": there is no message 7; the messages are 1 to 6";
    // Message 1 holds characters and not columns, so a picture has no place in it.
    QTest::newRow("image on message 1") << QByteArray("{\"messages\": [{\"image\": \"a.png\"}]}")
                                        << "message 1: \"image\" is only for messages 5 and 6";
    QTest::newRow("graphic on message 4")
        << QByteArray("{\"messages\": [{\"message\": 4, \"graphic\": []}]}")
        << "message 4: \"graphic\" is only for messages 5 and 6";
    QTest::newRow("two contents")
        << QByteArray("{\"messages\": [{\"message\": 5, \"text\": \"a\", \"image\": \"a.png\"}]}")
        << "message 5: give one of \"text\", \"image\" and \"graphic\", not more";
    // A column has 7 dots and each string is one row of them, so six strings are one short.
    QTest::newRow("six rows") << QByteArray("{\"messages\": [{\"message\": 6, \"graphic\": "
                                            "[\"#\",\"#\",\"#\",\"#\",\"#\",\"#\"]}]}")
                              << "message 6: \"graphic\" must be an array of 7 strings";
    // Row 1 sets the width, and the first row that differs from it is named.
    QTest::newRow("row of another length")
        << QByteArray("{\"messages\": [{\"message\": 6, \"graphic\": "
                      "[\"#\",\"#\",\"##\",\"#\",\"#\",\"#\",\"#\"]}]}")
        << "message 6, graphic row 3: 2 columns, but row 1 has 1";
    QTest::newRow("fit without an image")
        << QByteArray("{\"messages\": [{\"message\": 5, \"text\": \"a\", \"fit\": true}]}")
        << "message 5: \"fit\", \"threshold\" and \"invert\" are for \"image\"";
    // Leaving "fit" out counts as not true, and without it the other two keys are refused even for
    // an image.
    QTest::newRow("threshold without fit")
        << QByteArray("{\"messages\": [{\"message\": 5, \"image\": \"a.png\", \"threshold\": 9}]}")
        << "message 5: \"threshold\" and \"invert\" need \"fit\": true";
    QTest::newRow("threshold 300")
        << QByteArray("{\"messages\": [{\"message\": 6, \"image\": \"a.png\", \"fit\": true, "
                      "\"threshold\": 300}]}")
        << "message 6: threshold must be 0 to 255, not 300";
    QTest::newRow("fit a string")
        << QByteArray("{\"messages\": [{\"message\": 6, \"image\": \"a.png\", \"fit\": \"yes\"}]}")
        << "message 6: \"fit\" must be true or false, not a string";
    QTest::newRow("headerFlags 300")
        << QByteArray("{\"headerFlags\": 300}") << "headerFlags must be 0 to 255, not 300";
    // A byte order mark and then {} in little-endian UTF-16. The length is passed because the data
    // holds zero bytes.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE{\0}\0", 6)
                            << "the file is not UTF-8 (it looks like UTF-16)";
    QTest::newRow("Latin-1") << QByteArray("{\n\"messages\": [{\"text\": \"caf\xE9\"}]}")
                             << "line 2, column 27: the file is not UTF-8";
    // The place given is the second key's opening quote, with 18 characters before it.
    QTest::newRow("key twice at the top") << QByteArray("{\"brightness\": 2, \"brightness\": 3}")
                                          << "\"brightness\" is given twice (line 1, column 19)";
    QTest::newRow("messages twice")
        << QByteArray("{\"messages\": [{\"text\": \"a\"}],\n \"messages\": [{\"text\": \"b\"}]}")
        << "\"messages\" is given twice (line 2, column 2)";
    QTest::newRow("text twice")
        << QByteArray("{\"messages\": [{}, {\"text\": \"first\", \"text\": \"second\"}]}")
        << "message 2: \"text\" is given twice";
    QTest::newRow("key twice, once escaped")
        << QByteArray("{\"messages\": [{\"message\": 5, \"text\": \"a\", \"t\\u0065xt\": \"b\"}]}")
        << "message 5: \"text\" is given twice";
}

// parse() alone must refuse these, before a badge or a content comes into it.
void MessageFileTest::refused()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    MessageFile file;
    QString why;
    QVERIFY(!MessageFile::parse(json, file, why));
    // The start is compared, so a row may leave out the end of an error, as "not JSON" does with
    // the reason behind the position.
    QVERIFY2(why.startsWith(error), qPrintable(why));
}

// Files that go through parse() and then applyTo(), where the badge's limits, its code page and
// the fonts decide. Several numbers lie just outside a limit, such as 0 and 9 for a speed of 1 to
// 8.
void MessageFileTest::refusedByTheBadge_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");

    QTest::newRow("speed 0") << QByteArray("{\"messages\": [{\"speed\": 0}]}")
                             << "message 1: speed must be 1 to 8 on this badge, not 0";
    // Far beyond what an int holds. The error must show the number as given, so the range has to
    // be checked before the value is narrowed.
    QTest::newRow("brightness huge") << QByteArray("{\"brightness\": 1e300}")
                                     << "brightness must be 1 to 8 on this badge, not 1e+300";
    QTest::newRow("speed above the badge's")
        << QByteArray("{\"messages\": [{\"speed\": 9}]}")
        << "message 1: speed must be 1 to 8 on this badge, not 9";
    QTest::newRow("brightness above the badge's")
        << QByteArray("{\"brightness\": 9}") << "brightness must be 1 to 8 on this badge, not 9";
    // Positions count characters and not bytes: the euro sign takes three bytes in UTF-8 but is
    // the third character.
    QTest::newRow("character not in the page")
        << QByteArray("{\"messages\": [{\"message\": 2, \"text\": \"ab\xE2\x82\xAC\"}]}")
        << "message 2, character 3: '\u20AC' is not in ISO-8859-1";
    // One character more than fits.
    QTest::newRow("text too long")
        << "{\"messages\": [{\"text\": \"" + QByteArray(253, 'x') + "\"}]}"
        << "message 1: 253 characters, the badge holds at most 252";
    // Seven rows of 509 dots, one column over the limit: six rows with a comma behind them and the
    // last without.
    QTest::newRow("graphic too wide")
        << "{\"messages\": [{\"message\": 5, \"graphic\": [" +
               QByteArray("\"" + QByteArray(509, '.') + "\",").repeated(6) + "\"" +
               QByteArray(509, '.') + "\"]}]}"
        << "message 5: 509 columns, the badge holds at most 508";
    // 200 characters would be within a text message's 252, but message 6 is drawn, and as columns
    // they do not fit. The expected text stops before the position, which depends on the widths in
    // the font.
    QTest::newRow("text wider than the line")
        << "{\"messages\": [{\"message\": 6, \"text\": \"" + QByteArray(200, 'W') + "\"}]}"
        << "message 6, character ";
    QTest::newRow("drawn character the font lacks")
        << QByteArray("{\"messages\": [{\"message\": 5, \"text\": \"a\xE2\x82\xAC\"}]}")
        << "message 5, character 2: '\u20AC' is not in the font \"Default\"";
    // U+1F600 takes two UTF-16 units and must be looked up and shown as one character, not as half
    // a pair.
    QTest::newRow("drawn emoji")
        << QByteArray("{\"messages\": [{\"message\": 6, \"text\": \"Hi\xF0\x9F\x98\x80\"}]}")
        << "message 6, character 3: '\U0001F600' is not in the font \"Default\"";
    QTest::newRow("drawn Cyrillic")
        << QByteArray("{\"messages\": [{\"message\": 5, \"text\": \"\xD0\x9F\xD1\x80\"}]}")
        << "message 5, character 1: '\u041F' is not in the font \"Default\"";
    // The low byte of U+0100 is 0, so a lookup by a code cut to 8 bits would take it for another
    // character and not refuse it.
    QTest::newRow("drawn A macron")
        << QByteArray("{\"messages\": [{\"message\": 5, \"text\": \"\xC4\x80\"}]}")
        << "message 5, character 1: '\u0100' is not in the font \"Default\"";
    QTest::newRow("an icon there is not")
        << QByteArray("{\"messages\": [{\"message\": 5, \"text\": \"I :hart:\"}]}")
        << "message 5, character 3: no icon \":hart:\"; the icons are heart, smiley";
    // In drawn text a colon opens an icon's name, so the time is refused at its third character
    // and not drawn as it stands.
    QTest::newRow("a colon left alone")
        << QByteArray("{\"messages\": [{\"message\": 5, \"text\": \"10:30\"}]}")
        << "message 5, character 3: ':' begins an icon's name; write :: for a colon";
    QTest::newRow("unknown font")
        << QByteArray("{\"messages\": [{\"message\": 6, \"text\": \"a\", \"font\": \"Big\"}]}")
        << "message 6: no font \"Big\"; the fonts are Default, Custom";
    QTest::newRow("picture that cannot be read")
        << QByteArray("{\"messages\": [{\"message\": 5, \"image\": \"a.png\"}]}")
        << "message 5: no pictures here";
}

void MessageFileTest::refusedByTheBadge()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    // Known content to start from, so that the checks below can tell whether a part was applied
    // before the fault was found.
    BadgeContent content = heldContent();
    QString why;
    QVERIFY(!apply(json, content, why));
    QVERIFY2(why.startsWith(error), qPrintable(why));
    // Nothing of a refused file lands.
    QCOMPARE(content.messages[0].payload, QByteArray("old"));
    QCOMPARE(content.brightness, 5);
}

// A key left out keeps what the badge has, while an empty text is a value of its own and clears
// the message.
void MessageFileTest::changesOnlyWhatItNames()
{
    BadgeContent content = heldContent();
    QString error;
    QVERIFY2(apply("{\"headerFlags\": 0, \"messages\": [{\"message\": 2, \"text\": \"\"}, "
                   "{\"message\": 3, \"speed\": 1}]}",
                   content, error),
             qPrintable(error));
    BadgeContent expected = heldContent();
    expected.messages[1].payload.clear();
    expected.messages[2].speed = 1;
    QCOMPARE(content.brightness, expected.brightness);
    // The file gives headerFlags as 0, yet the held 0x5A is expected: applying a file leaves the
    // content's own flags.
    QCOMPARE(content.headerFlags, expected.headerFlags);
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        QCOMPARE(content.messages[slot].speed, expected.messages[slot].speed);
        QCOMPARE(content.messages[slot].mode, expected.messages[slot].mode);
        QCOMPARE(content.messages[slot].payload, expected.messages[slot].payload);
    }

    // keptSlots() has one bit per message, message 1 in bit 0, set when part of that message must
    // come from the badge. Messages 2 to 5 are not named and message 6 lacks two keys, so bits 1
    // to 5 are set.
    MessageFile file;
    QVERIFY(MessageFile::parse("{\"messages\": [{\"message\": 1, \"speed\": 1, \"mode\": \"move\", "
                               "\"text\": \"\"}, {\"message\": 6, \"text\": \"x\"}]}",
                               file, error));
    // Message 1 is given whole; message 6 keeps its speed and mode from the badge.
    QCOMPARE(file.keptSlots(), 0b111110u);
}

// A letter and a combining mark, as many systems hand over "é", are one character of the page.
void MessageFileTest::decomposedTextIsComposed()
{
    BadgeContent content = heldContent();
    QString error;
    QVERIFY2(apply("{\"messages\": [{\"message\": 2, \"text\": \"Cafe\\u0301\"}]}", content, error),
             qPrintable(error));
    // U+0301 has no place in ISO-8859-1, so it must be joined with the e before the page is looked
    // up; the result is the single byte 0xE9.
    QCOMPARE(content.messages[1].payload, QByteArray("Caf\xE9"));
}

void MessageFileTest::graphicRowsStoredExactly()
{
    BadgeContent content;
    QString error;
    // Two columns, the second dark: a dark last column stays.
    QVERIFY2(apply("{\"messages\": [{\"message\": 5, \"graphic\": "
                   "[\"#.\", \"..\", \"..\", \"..\", \"..\", \"..\", \"#.\"]}]}",
                   content, error),
             qPrintable(error));
    // Rows 1 and 7 are bits 6 and 0, so the first column is 0x40 + 0x01 = 0x41.
    QCOMPARE(content.messages[4].payload, QByteArray("\x41\x00", 2));
}

void MessageFileTest::drawnTextLeavesItsLastSeparatorOut()
{
    BadgeContent content;
    QString error;
    QVERIFY2(apply("{\"messages\": [{\"message\": 6, \"text\": \"II\"}]}", content, error),
             qPrintable(error));
    GlyphSource fonts{QString()};
    const GlyphRecord glyph = fonts.glyph(u'I');
    const QByteArray columns(reinterpret_cast<const char*>(glyph.Columns.data()), glyph.Width);
    // One blank column between the letters and none behind the second, 2 x Width + 1 bytes in all.
    QCOMPARE(content.messages[5].payload, columns + '\0' + columns);
}

void MessageFileTest::writtenInReadingOrder()
{
    // Messages not set below keep their defaults, which is where the speed 1, "move" and empty
    // text expected for message 1 come from.
    BadgeContent content;
    content.brightness = 3;
    content.headerFlags = 0x5A;
    // Speed, mode and payload in that order: speed 4, and mode 2, which is written as "scroll up".
    // The quotes in the text must come out escaped.
    content.messages[1] = {4, 2, QByteArray("Hi \"you\"")};
    content.messages[4] = {1, 5, QByteArray("\x41\x7F", 2)};
    const QByteArray written = MessageFile::write(content, standardBadge());
    // Compared to the character, so the order of keys and the indentation are part of what is
    // checked; 0x5A is written as decimal 90.
    QVERIFY(written.startsWith(
        "{\n    \"brightness\": 3,\n    \"headerFlags\": 90,\n    \"messages\": [\n"
        "        {\n            \"message\": 1,\n            \"speed\": 1,\n"
        "            \"mode\": \"move\",\n            \"text\": \"\"\n        },"));
    QVERIFY(written.contains("            \"message\": 2,\n            \"speed\": 4,\n"
                             "            \"mode\": \"scroll up\",\n"
                             "            \"text\": \"Hi \\\"you\\\"\"\n"));
    // The columns 0x41 and 0x7F read row by row: the top row is lit in both, the next in the
    // second column alone.
    QVERIFY(written.contains("            \"mode\": \"freeze\",\n            \"graphic\": [\n"
                             "                \"##\",\n                \".#\",\n"));
    QVERIFY(written.endsWith("    ]\n}\n"));
}

void MessageFileTest::writeThenParseGivesTheSameContent()
{
    BadgeContent held = heldContent();
    // Blank columns at the end must survive the round trip. Written as a graphic they are content,
    // unlike the last separator of drawn text, which is left out.
    held.messages[5].payload = QByteArray("\x7F\x00\x00", 3);
    const QByteArray written = MessageFile::write(held, standardBadge());
    BadgeContent content;
    QString error;
    QVERIFY2(apply(written, content, error), qPrintable(error));
    QCOMPARE(content.brightness, held.brightness);
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        QCOMPARE(content.messages[slot].speed, held.messages[slot].speed);
        QCOMPARE(content.messages[slot].mode, held.messages[slot].mode);
        QCOMPARE(content.messages[slot].payload, held.messages[slot].payload);
    }
}

void MessageFileTest::iconsInDrawnText()
{
    BadgeContent content;
    QString error;
    QVERIFY2(apply(R"({"messages": [{"message": 5, "text": ":heart:"},
                                    {"message": 6, "text": "a::b"}]})",
                   content, error),
             qPrintable(error));
    const GlyphRecord heart = *LedIcons::icon(QStringLiteral("heart"));
    // As the last glyph of its text the icon loses its separator, which leaves exactly its own
    // columns.
    QCOMPARE(content.messages[4].payload,
             QByteArray(reinterpret_cast<const char*>(heart.Columns.data()), heart.Width));
    // The single colon begins a name that is not completed, so the whole text is refused.
    BadgeContent colon;
    QVERIFY(apply(R"({"messages": [{"message": 6, "text": "a:b"}]})", colon, error) == false);
    // Holds the columns of a alone, to measure the text with "::" against.
    BadgeContent same;
    QVERIFY(apply(R"({"messages": [{"message": 6, "text": "a"}]})", same, error));
    // "::" draws the colon glyph between the letters.
    QVERIFY(content.messages[5].payload.size() > same.messages[5].payload.size() + 1);
}

void MessageFileTest::eachIconIsSevenRowsAndNamedOnce()
{
    const QStringList names = LedIcons::names();
    QVERIFY(names.size() >= 24);
    // A set holds a repeated name once, so it would be smaller than the list.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const char* wanted :
         {"heart", "smiley", "star", "arrow-left", "arrow-right", "arrow-up", "arrow-down", "note",
          "check", "cross", "envelope", "phone", "sun", "moon", "lightning", "house", "cup"})
        QVERIFY2(names.contains(QLatin1String(wanted)), wanted);
    // Read the data as a person would: a name, 7 rows of one width, a blank line.
    const QStringList lines = QString::fromUtf8(LedIcons::Data).split(QLatin1Char('\n'));
    // Counts the icons met and serves as the index into names(), whose order must therefore be
    // that of the data.
    int read = 0;
    for (int at = 0; at < lines.size(); ++at) {
        // Blank and # lines are skipped between icons. A picture row that begins with # is not
        // taken for a comment, since the loop steps over a whole icon at once.
        if (lines[at].isEmpty() || lines[at].startsWith(QLatin1Char('#')))
            continue;
        QCOMPARE(lines[at], names.value(read));
        // The first row sets the width the other six must share, from 1 to the widest glyph a
        // record holds.
        const qsizetype width = lines.value(at + 1).size();
        QVERIFY(width > 0 && width <= GlyphRecord::MaxWidth);
        for (int row = 1; row <= 7; ++row) {
            QCOMPARE(lines.value(at + row).size(), width);
            QVERIFY(QRegularExpression(QStringLiteral("^[#.]+$"))
                        .match(lines.value(at + row))
                        .hasMatch());
        }
        // value() gives an empty string past the end of the list, so the last icon needs no blank
        // line behind it.
        QVERIFY2(lines.value(at + 8).isEmpty(), qPrintable(lines[at]));
        QVERIFY(LedIcons::icon(lines[at])->drawnWidth() == width);
        ++read;
        // A name, seven rows and a blank line are 9 lines: 8 are stepped over here and the loop's
        // ++at adds the ninth.
        at += 8;
    }
    // With the names compared in order above, equal counts mean that no name is listed without a
    // picture in the data.
    QCOMPARE(read, names.size());
}
