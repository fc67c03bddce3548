/*
 * Checks the built-in font's glyph table in two ways: general rules for ranges of slots, and exact
 * columns for a few characters. The data methods supply the rows, and the test methods read glyphs
 * straight from the table's bytes by slot number. Slots up to 255 equal their character codes,
 * while the six after them carry codes of their own.
 */
#include "builtinfonttest.h"

#include "builtinfont.h"
#include "glyphrecord.h"

#include <QTest>

namespace
{

// 256 slots for the codes 0x00 to 0xFF and six for further letters, at 256 to 261.
constexpr int GlyphCount = 262;
// A column uses the low seven bits, so bit 7 has to be clear.
constexpr std::uint8_t RowBits = 0x7F;

// Does not check the slot, which has to lie within 0 to 261.
GlyphRecord glyphAt(int slot)
{
    return GlyphRecord::fromBytes(BuiltInFont::bytes().data() +
                                  static_cast<std::size_t>(slot) * GlyphRecord::Size);
}

} // namespace

// The rows follow one another without a gap from slot 0 to 261, so no slot escapes the rules. A
// new row must keep it so.
void BuiltInFontTest::ranges_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("firstCode");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<bool>("blank");

    QTest::newRow("C0 controls") << 0x00 << 0x1F << 0x00 << 0 << 0 << true;
    QTest::newRow("space") << 0x20 << 0x20 << 0x20 << 3 << 3 << true;
    QTest::newRow("printable ASCII") << 0x21 << 0x7E << 0x21 << 2 << 6 << false;
    QTest::newRow("DEL and C1 controls") << 0x7F << 0x9F << 0x7F << 0 << 0 << true;
    QTest::newRow("no-break space") << 0xA0 << 0xA0 << 0xA0 << 3 << 3 << true;
    QTest::newRow("Latin-1 before copyright") << 0xA1 << 0xA8 << 0xA1 << 2 << 6 << false;
    QTest::newRow("copyright") << 0xA9 << 0xA9 << 0xA9 << 7 << 7 << false;
    QTest::newRow("Latin-1 between") << 0xAA << 0xAD << 0xAA << 2 << 6 << false;
    QTest::newRow("registered") << 0xAE << 0xAE << 0xAE << 7 << 7 << false;
    QTest::newRow("Latin-1 after registered") << 0xAF << 0xFF << 0xAF << 2 << 6 << false;
    QTest::newRow("G breve") << 256 << 256 << 0x011E << 5 << 5 << false;
    QTest::newRow("g breve") << 257 << 257 << 0x011F << 4 << 4 << false;
    QTest::newRow("I dot above") << 258 << 258 << 0x0130 << 3 << 3 << false;
    QTest::newRow("dotless i") << 259 << 259 << 0x0131 << 3 << 3 << false;
    QTest::newRow("S cedilla") << 260 << 260 << 0x015E << 5 << 5 << false;
    QTest::newRow("s cedilla") << 261 << 261 << 0x015F << 4 << 4 << false;
}

// Every slot: its code, a width within its range, nothing outside the drawn columns, Spare 0;
// blank glyphs stay blank and every printable one lights something.
void BuiltInFontTest::ranges()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, firstCode);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(bool, blank);

    // Checked first, because glyphAt reads without a bounds check.
    QCOMPARE(BuiltInFont::bytes().size(), std::size_t(GlyphCount * GlyphRecord::Size));
    for (int slot = first; slot <= last; ++slot) {
        const QByteArray where = "slot " + QByteArray::number(slot);
        const GlyphRecord glyph = glyphAt(slot);
        // Codes rise with the slots: in the row from 0xA1, slot 0xA5 must hold 0xA1 + 0xA5 - 0xA1
        // = 0xA5. Slot 256 must hold 0x011E.
        QVERIFY2(glyph.Code == firstCode + slot - first, where);
        QVERIFY2(glyph.Width >= minWidth && glyph.Width <= maxWidth, where);
        QVERIFY2(glyph.Spare == 0, where);
        bool lit = false;
        for (int column = 0; column < GlyphRecord::MaxWidth; ++column) {
            const std::uint8_t bits = glyph.Columns[static_cast<std::size_t>(column)];
            QVERIFY2((bits & ~RowBits) == 0, where);
            QVERIFY2(column < glyph.Width || bits == 0, where);
            lit = lit || bits != 0;
        }
        // Fails both for a blank glyph with a lit column and for a printable one with none.
        QVERIFY2(lit != blank, where);
    }
}

void BuiltInFontTest::examples_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("columns");

    QTest::newRow("A") << 0x41 << QByteArray::fromHex("3F4444443F");
    QTest::newRow("0 with a stroke") << 0x30 << QByteArray::fromHex("3E4549513E");
    QTest::newRow("1") << 0x31 << QByteArray::fromHex("217F01");
    QTest::newRow(":") << 0x3A << QByteArray::fromHex("001400");
    QTest::newRow("G breve") << 256 << QByteArray::fromHex("4E31353557");
    QTest::newRow("I dot above") << 258 << QByteArray::fromHex("115F11");
}

void BuiltInFontTest::examples()
{
    QFETCH(int, slot);
    QFETCH(QByteArray, columns);

    const GlyphRecord glyph = glyphAt(slot);
    // Cut to the glyph's width, so a wrong width fails the comparison as well as a wrong column
    // does.
    const QByteArray drawn(reinterpret_cast<const char*>(glyph.Columns.data()), glyph.Width);
    QCOMPARE(drawn.toHex(' '), columns.toHex(' '));
}
