/*
 * Checks the glyph art reader from two sides: the real art must decode to the very bytes of the
 * built-in table, and art with one damaged block must be refused. Each row of brokenArt_data gives
 * a slot and a replacement block, which artWithBlock splices into a freshly read copy of the art.
 * GLOWTAG_FONT_ART must be defined as a string literal with the path of that file when this is
 * compiled.
 */
#include "glyphartreadertest.h"

#include "builtinfont.h"
#include "glyphartreader.h"

#include <QFile>
#include <QTest>

#include <array>

namespace
{

QByteArray realArt()
{
    QFile file(QStringLiteral(GLOWTAG_FONT_ART));
    // An art file that cannot be opened gives an empty array here and reports nothing itself.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The real art with the block of `slot` (header and seven rows) replaced by `block`.
QByteArray artWithBlock(int slot, const QByteArray& block)
{
    QByteArray art = realArt();
    // The newline in front ties the match to the start of a line, and " U+" behind the number
    // keeps slot 6 from matching "slot 65". Adding 1 steps over that newline. A header on the
    // first line of the file has no newline before it and would not be found.
    const int start = art.indexOf("\nslot " + QByteArray::number(slot) + " U+") + 1;
    // Each pass moves end just behind the next line break, so after the header and the rows it
    // stands on the first character that follows the block.
    int end = start;
    for (int line = 0; line < GlyphArtReader::RowCount + 1; ++line)
        end = art.indexOf('\n', end) + 1;
    // An empty block removes the slot altogether, which the row "last slot missing" relies on.
    return art.replace(start, end - start, block);
}

} // namespace

void GlyphArtReaderTest::realArtMatchesTable()
{
    GlyphArtReader reader;
    QVERIFY2(reader.read(realArt().toStdString()), reader.error().c_str());
    // Compared before the copy below because a failed QCOMPARE leaves the function: the loop then
    // writes exactly GlyphCount records, packed one after another at a stride of
    // GlyphRecord::Size.
    QCOMPARE(int(reader.glyphs().size()), GlyphArtReader::GlyphCount);
    std::array<std::uint8_t, BuiltInFont::ByteCount> bytes{};
    for (std::size_t slot = 0; slot < reader.glyphs().size(); ++slot)
        reader.glyphs()[slot].toBytes(bytes.data() + slot * GlyphRecord::Size);
    QVERIFY(bytes == BuiltInFont::bytes());
}

// The message column holds only a part of the expected error. It names the slot by its place in
// the art, so a block headed "slot 69" in the place of slot 68 is reported as slot 68.
void GlyphArtReaderTest::brokenArt_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("message");

    QTest::newRow("uneven rows") << 65
                                 << QByteArray("slot 65 U+0041\n.###.\n#...#\n#..#\n"
                                               "#...#\n#####\n#...#\n#...#\n")
                                 << "slot 65 (U+0041): row 3 has 4 columns, row 1 has 5";
    QTest::newRow("stray character") << 66
                                     << QByteArray("slot 66 U+0042\n####x\n#...#\n#...#\n"
                                                   "####.\n#...#\n#...#\n####.\n")
                                     << "slot 66 (U+0042): row 1 holds a stray character 'x'";
    QTest::newRow("six rows") << 67
                              << QByteArray("slot 67 U+0043\n.###.\n#...#\n#....\n#....\n"
                                            "#...#\n.###.\n")
                              << "slot 67 (U+0043): expected 7 rows, found 6";
    QTest::newRow("slot out of order") << 68 << QByteArray("slot 69 U+0044\n#\n#\n#\n#\n#\n#\n#\n")
                                       << "slot 68 (U+0044): expected a header";
    QTest::newRow("wrong code") << 258 << QByteArray("slot 258 U+0131\n#\n#\n#\n#\n#\n#\n#\n")
                                << "slot 258 (U+0130): code must be U+0130";
    QTest::newRow("code in small letters")
        << 200 << QByteArray("slot 200 U+00c8\n##\n##\n##\n##\n##\n##\n##\n")
        << "slot 200 (U+00C8): the code must be written as U+ and four capital hex digits";
    // One column more than the 14 a record can hold.
    const QByteArray fifteen = QByteArray(15, '#') + '\n';
    QTest::newRow("wider than a record") << 200 << "slot 200 U+00C8\n" + fifteen.repeated(7)
                                         << "slot 200 (U+00C8): width 15 exceeds 14";
    // Seven columns by seven rows, an otherwise even block, so that the width alone is at fault.
    // The next two rows share it.
    const QByteArray seven = QByteArray("#######\n").repeated(7);
    QTest::newRow("capital too wide")
        << 65 << "slot 65 U+0041\n" + seven << "slot 65 (U+0041): width 7 is not in 2..6";
    QTest::newRow("only copyright and registered are 7 wide")
        << 0xC6 << "slot 198 U+00C6\n" + seven << "slot 198 (U+00C6): width 7 is not in 2..6";
    QTest::newRow("drawn control character")
        << 0x7F << QByteArray("slot 127 U+007F\n#\n.\n.\n.\n.\n.\n.\n")
        << "slot 127 (U+007F): width 1 is not 0";
    // The first row decides that the glyph is empty, and the six others must then repeat its "-".
    // Rows count from 1, so the "." is in row 4.
    QTest::newRow("mixed empty marker") << 5 << QByteArray("slot 5 U+0005\n-\n-\n-\n.\n-\n-\n-\n")
                                        << "slot 5 (U+0005): row 4 must be \"-\" like row 1";
    QTest::newRow("lit space") << 0x20
                               << QByteArray("slot 32 U+0020\n...\n...\n.#.\n...\n...\n"
                                             "...\n...\n")
                               << "slot 32 (U+0020): a space must stay blank";
    QTest::newRow("narrow no-break space") << 0xA0
                                           << QByteArray("slot 160 U+00A0\n..\n..\n..\n"
                                                         "..\n..\n..\n..\n")
                                           << "slot 160 (U+00A0): width 2 is not 3";
    QTest::newRow("dark letter") << 0x61
                                 << QByteArray("slot 97 U+0061 a\n....\n....\n....\n....\n"
                                               "....\n....\n....\n")
                                 << "slot 97 (U+0061): a printable glyph must light";
    QTest::newRow("fixed width of s cedilla")
        << 261 << QByteArray("slot 261 U+015F\n...\n...\n###\n#..\n###\n..#\n###\n")
        << "slot 261 (U+015F): width 3 is not 4";
    // Without slot 261 the art holds slots 0 to 260, which makes 261 of them.
    QTest::newRow("last slot missing")
        << 261 << QByteArray() << "the art ends after 261 slots; it must hold 262";
    // The block starts with a well-formed slot 261, so the fault lies only in the slot added
    // behind it.
    QTest::newRow("slot after the last")
        << 261
        << QByteArray("slot 261 U+015F\n....\n....\n.###\n#...\n.##.\n..##\n.##.\n\n"
                      "slot 262 U+0000\n-\n-\n-\n-\n-\n-\n-\n")
        << "text after the last slot (261)";
}

void GlyphArtReaderTest::brokenArt()
{
    QFETCH(int, slot);
    QFETCH(QByteArray, block);
    QFETCH(QString, message);

    GlyphArtReader reader;
    QVERIFY(!reader.read(artWithBlock(slot, block).toStdString()));
    QVERIFY2(QString::fromStdString(reader.error()).contains(message), reader.error().c_str());
    // A refusal must hand out no glyphs at all, even when the fault comes late: with slot 261
    // damaged, the 261 slots before it were intact.
    QVERIFY(reader.glyphs().empty());
}
