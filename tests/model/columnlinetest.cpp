/*
 * Checks the edits of a line of column bytes. ColumnLine works on the caller's buffer and updates
 * the caller's length in place, so the tests read both directly after a call. The buffer is larger
 * than the capacities used and often starts with a marker value, so that a write behind the line
 * or the capacity shows. Bits 0 to 6 of a byte are dots, bit 6 at the top; bit 7 counts as no dot.
 */
#include "columnlinetest.h"

#include "columnline.h"
#include "glyphrecord.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <array>

namespace
{
using Buffer = std::array<std::uint8_t, 2049>;

// Fills the whole column array whatever the width, so `width` may exceed what a record can draw,
// as in the row with 200.
GlyphRecord glyph(int width, std::uint8_t fill = 0x7F)
{
    GlyphRecord record;
    record.Width = static_cast<std::uint8_t>(width);
    record.Columns.fill(fill);
    return record;
}

// `count` may run past the line's length, to look at bytes an edit must have left alone.
QByteArray used(const Buffer& columns, int count)
{
    return QByteArray(reinterpret_cast<const char*>(columns.data()), count);
}
} // namespace

void ColumnLineTest::appendGlyph_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("lengthBefore");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("lengthAfter");

    // The length grows by the width and one separator column, here 0 + 5 + 1.
    QTest::newRow("5 columns and a separator") << 256 << 0 << 5 << true << 6;
    // 251 + 5 fills the line to 256: the glyph is drawn although its separator has no room.
    QTest::newRow("ends at the capacity: no separator") << 256 << 251 << 5 << true << 256;
    // 252 + 5 = 257 is one over, and a glyph is drawn whole or not at all.
    QTest::newRow("one column too wide: dropped") << 256 << 252 << 5 << false << 252;
    QTest::newRow("full line") << 256 << 256 << 1 << false << 256;
    QTest::newRow("width 0 adds the separator only") << 256 << 3 << 0 << true << 4;
    // The width is cut to the 14 columns a glyph can have, and the separator makes 15.
    QTest::newRow("damaged width draws 14 columns") << 256 << 0 << 200 << true << 15;
    // A glyph without columns fits even here, so the result is true, but the separator has no room
    // and the length stays 0.
    QTest::newRow("capacity 0") << 0 << 0 << 0 << true << 0;
}

void ColumnLineTest::appendGlyph()
{
    QFETCH(int, capacity);
    QFETCH(int, lengthBefore);
    QFETCH(int, width);
    QFETCH(bool, drawn);
    QFETCH(int, lengthAfter);
    Buffer columns;
    // 0x55 differs from both the glyph's 0x81 and the blank 0, so a stray write is seen.
    columns.fill(0x55);
    std::int32_t length = lengthBefore;
    ColumnLine line(columns.data(), length, capacity);

    QCOMPARE(line.appendGlyph(glyph(width, 0x81)), drawn);
    QCOMPARE(length, lengthAfter);
    if (drawn) {
        const int glyphColumns = std::min(width, 14);
        // The glyph's bytes go in unchanged, bit 7 included; the separator is blank.
        QCOMPARE(used(columns, lengthBefore + glyphColumns).mid(lengthBefore),
                 QByteArray(glyphColumns, '\x81'));
        // Holds when a separator was added, that is, when the glyph did not end at the capacity.
        if (lengthAfter > lengthBefore + glyphColumns)
            QCOMPARE(columns[lengthBefore + glyphColumns], 0);
    }
    // Nothing behind the line is touched.
    QCOMPARE(columns[lengthAfter], 0x55);
}

// The separator is a column of its own, so a glyph of 5 takes 6 presses. A press is remove() on
// the last column, and the byte it frees must become 0.
void ColumnLineTest::backspaceEmptiesColumnByColumn()
{
    Buffer columns{};
    std::int32_t length = 0;
    ColumnLine line(columns.data(), length, 256);
    QVERIFY(line.appendGlyph(glyph(5)));
    for (int press = 1; press <= 6; ++press) {
        QCOMPARE(line.remove(length - 1, 1), 1);
        QCOMPARE(length, 6 - press);
        QCOMPARE(columns[length], 0);
    }
    // Backspace on an empty line asks for column -1, which must remove nothing and leave the
    // length at 0.
    QCOMPARE(line.remove(length - 1, 1), 0);
    QCOMPARE(length, 0);
}

void ColumnLineTest::insertAndRemoveInTheMiddle_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("at");
    // Inserted when not empty, else `count` columns removed from `at` on.
    QTest::addColumn<QByteArray>("inserted");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("insert at the start")
        << 10 << QByteArray("abc") << 0 << QByteArray("XY") << 0 << QByteArray("XYabc");
    QTest::newRow("insert in the middle")
        << 10 << QByteArray("abc") << 1 << QByteArray("XY") << 0 << QByteArray("aXYbc");
    QTest::newRow("insert at the end")
        << 10 << QByteArray("abc") << 3 << QByteArray("XY") << 0 << QByteArray("abcXY");
    // Two of five columns are free, so XYZ loses its Z; bc moves to the right and is neither
    // overwritten nor pushed out.
    QTest::newRow("insert cut to the free columns, the tail kept")
        << 5 << QByteArray("abc") << 1 << QByteArray("XYZ") << 0 << QByteArray("aXYbc");
    QTest::newRow("insert into a full line")
        << 3 << QByteArray("abc") << 1 << QByteArray("X") << 0 << QByteArray("abc");
    // A position behind the end is drawn back to it, from 9 to 3, so no gap of undefined columns
    // arises.
    QTest::newRow("insert behind the end lands at the end")
        << 10 << QByteArray("abc") << 9 << QByteArray("X") << 0 << QByteArray("abcX");
    QTest::newRow("remove in the middle")
        << 10 << QByteArray("abcde") << 1 << QByteArray() << 2 << QByteArray("ade");
    // Of the 9 columns asked for, d and e are there to remove, so the call must return 2.
    QTest::newRow("remove past the end stops there")
        << 10 << QByteArray("abcde") << 3 << QByteArray() << 9 << QByteArray("abc");
    QTest::newRow("remove behind the end removes nothing")
        << 10 << QByteArray("abc") << 3 << QByteArray() << 1 << QByteArray("abc");
    QTest::newRow("remove before the start removes nothing")
        << 10 << QByteArray("abc") << -1 << QByteArray() << 0 << QByteArray("abc");
}

void ColumnLineTest::insertAndRemoveInTheMiddle()
{
    QFETCH(int, capacity);
    QFETCH(QByteArray, before);
    QFETCH(int, at);
    QFETCH(QByteArray, inserted);
    QFETCH(int, count);
    QFETCH(QByteArray, after);
    Buffer columns;
    columns.fill(0x55);
    std::copy(before.begin(), before.end(), columns.begin());
    std::int32_t length = static_cast<std::int32_t>(before.size());
    ColumnLine line(columns.data(), length, capacity);
    // An empty `inserted` selects removal. Both calls return how many columns they really changed,
    // not how many were asked for, which the comparison with the change in length checks.
    const int changed = inserted.isEmpty() ? line.remove(at, count) : line.insert(at, inserted);
    QCOMPARE(used(columns, length), after);
    QCOMPARE(changed, std::abs(after.size() - before.size()));
    // Columns freed become 0; nothing behind the line is touched.
    for (qsizetype column = after.size(); column < before.size(); ++column)
        QCOMPARE(columns[column], 0);
    QCOMPARE(columns[std::max(before.size(), after.size())], 0x55);
}

void ColumnLineTest::clearStopsAtCapacity()
{
    // The line is 7 long but 10 bytes must be cleared: leftovers between length and capacity go as
    // well, while the byte behind the capacity stays.
    Buffer columns;
    columns.fill(0x11);
    std::int32_t length = 7;
    ColumnLine(columns.data(), length, 10).clear();
    QCOMPARE(length, 0);
    QCOMPARE(used(columns, 11), QByteArray(10, '\0') + '\x11');
}

void ColumnLineTest::appendPicture_data()
{
    QTest::addColumn<int>("lengthBefore");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("appended");
    QTest::addColumn<int>("column");

    // Every pixel lit: the column byte shows which rows the picture reached.
    QTest::newRow("300 x 10 into an empty line of 256") << 0 << 300 << 10 << 256 << 0x7F;
    // The top row is bit 6, so three rows give 0x40 + 0x20 + 0x10 = 0x70.
    QTest::newRow("3 rows light the top three") << 0 << 4 << 3 << 4 << 0x70;
    // 256 - 250 leaves room for 6 of the 20 columns.
    QTest::newRow("cut to the free columns") << 250 << 20 << 7 << 6 << 0x7F;
    QTest::newRow("full line takes nothing") << 256 << 20 << 7 << 0 << 0;
    QTest::newRow("empty picture") << 0 << 0 << 0 << 0 << 0;
}

void ColumnLineTest::appendPicture()
{
    QFETCH(int, lengthBefore);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, appended);
    QFETCH(int, column);
    Buffer columns;
    // Starting from 0xFF shows that a column is overwritten and not merged with what was there:
    // three rows must still give 0x70.
    columns.fill(0xFF);
    std::int32_t length = lengthBefore;
    // -1 means that no pixel was asked for, which agrees with `appended - 1` in the rows that
    // append nothing.
    int widest = -1;
    int highest = -1;
    const int count =
        ColumnLine(columns.data(), length, 256).appendPicture(width, height, [&](int x, int y) {
            widest = std::max(widest, x);
            highest = std::max(highest, y);
            return true;
        });
    QCOMPARE(count, appended);
    QCOMPARE(length, lengthBefore + appended);
    QCOMPARE(used(columns, length).mid(lengthBefore),
             QByteArray(appended, static_cast<char>(column)));
    // Pixels outside the cut are never looked at.
    QCOMPARE(widest, appended - 1);
    QVERIFY(highest < 7);
}

// The new length takes in one blank column behind the last lit one, but ends with the buffer. In
// the first row column 1 is the last lit, so the length is 1 + 1 + 1 = 3; in the second it is
// column 4, and 6 is cut to 5.
void ColumnLineTest::updatedLength_data()
{
    QTest::addColumn<QByteArray>("columns");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("updated");

    QTest::newRow("blank column after the last lit one")
        << QByteArray("\x00\x10\x00\x00\x00", 5) << 0 << 3;
    QTest::newRow("last column lit: no blank after it")
        << QByteArray("\x00\x00\x00\x00\x01", 5) << 2 << 5;
    QTest::newRow("nothing lit keeps the length") << QByteArray(5, '\0') << 4 << 4;
    // 0x80 lights no dot, so the last lit column is 0 and the length becomes 2, shorter than the
    // old 5.
    QTest::newRow("bit 7 is no dot") << QByteArray("\x01\x80\x80\x80\x80", 5) << 5 << 2;
    QTest::newRow("lit beyond the old length counts")
        << QByteArray("\x7F\x00\x00\x40\x00", 5) << 1 << 5;
}

void ColumnLineTest::updatedLength()
{
    QFETCH(QByteArray, columns);
    QFETCH(int, length);
    QFETCH(int, updated);
    QCOMPARE(ColumnLine::updatedLength(reinterpret_cast<const std::uint8_t*>(columns.constData()),
                                       static_cast<int>(columns.size()), length),
             updated);
}

// For sending, one blank last column is dropped; for showing, a blank is added behind a lit last
// column if the capacity allows it.
void ColumnLineTest::separatorColumn_data()
{
    QTest::addColumn<QByteArray>("columns");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("shown");

    const QByteArray ten(10, '\x11');
    QTest::newRow("blank last column: left out, none added") << ten + '\0' << 256 << 10 << 11;
    QTest::newRow("lit last column: sent, a blank shown behind") << ten + '\x41' << 256 << 11 << 12;
    // Of 12 columns 11 are sent: one blank goes as the separator, the other is content.
    QTest::newRow("only one of two blanks left out")
        << ten + QByteArray(2, '\0') << 256 << 11 << 12;
    QTest::newRow("bit 7 alone is blank") << ten + '\x80' << 256 << 10 << 11;
    QTest::newRow("full line: no room behind") << QByteArray(8, '\x7F') << 8 << 8 << 8;
    QTest::newRow("empty") << QByteArray() << 256 << 0 << 0;
}

void ColumnLineTest::separatorColumn()
{
    QFETCH(QByteArray, columns);
    QFETCH(int, capacity);
    QFETCH(int, sent);
    QFETCH(int, shown);
    Buffer buffer{};
    std::copy(columns.begin(), columns.end(), buffer.begin());
    const auto length = static_cast<std::int32_t>(columns.size());
    // Both functions get the same stored line, so the shown length is not worked out from the sent
    // one here.
    QCOMPARE(ColumnLine::sentLength(buffer.data(), length), sent);
    QCOMPARE(ColumnLine::shownLength(buffer.data(), length, capacity), shown);
}

void ColumnLineTest::typeStopsAtFirstGlyphThatDoesNotFit()
{
    Buffer columns{};
    std::int32_t length = 0;
    // A and B are 5 wide, C 1: in 11 columns A fits with its separator and B ends at the
    // capacity without one; C no longer fits, and the A behind it is dropped too.
    ColumnLine line(columns.data(), length, 11);
    const auto glyphOf = [](char16_t unit) { return glyph(unit == u'C' ? 1 : 5); };
    // Counts glyphs drawn and not columns: A takes columns 0 to 5 with its separator, B 6 to 10.
    QCOMPARE(line.type(QStringLiteral("ABCA"), glyphOf), 2);
    QCOMPARE(length, 11);
    // The twelfth byte lies behind the capacity and must still be 0; a drawn C would have left
    // 0x7F there.
    QCOMPARE(used(columns, 12), QByteArray(5, '\x7F') + '\0' + QByteArray(5, '\x7F') + '\0');
}
