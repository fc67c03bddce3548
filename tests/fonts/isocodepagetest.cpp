#include "isocodepagetest.h"

#include "isocodepage.h"

#include <QTest>

#include <iconv.h>

#include <array>

void IsoCodePageTest::fromUnicode_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("encodable");
    QTest::addColumn<int>("byte");

    QTest::newRow("e with acute in 1") << 1 << 0x00E9 << true << 0xE9;
    QTest::newRow("euro sign in 1") << 1 << 0x20AC << false << 0;
    QTest::newRow("A with macron in 1, no look-alike") << 1 << 0x0100 << false << 0;
    // The same character that part 1 refuses above: the outcome depends on the page, not on the
    // character alone.
    QTest::newRow("euro sign in 15") << 15 << 0x20AC << true << 0xA4;
    QTest::newRow("G with breve in 9") << 9 << 0x011E << true << 0xD0;
    QTest::newRow("L with stroke in 2") << 2 << 0x0141 << true << 0xA3;
    QTest::newRow("NUL is the byte 0") << 1 << 0x0000 << true << 0x00;
    // This and the next row are the two UTF-16 halves of one emoji, U+1F600. The conversion sees a
    // single unit at a time, so neither half can stand for a character.
    QTest::newRow("high surrogate") << 1 << 0xD83D << false << 0;
    QTest::newRow("low surrogate") << 1 << 0xDE00 << false << 0;
    QTest::newRow("part 12") << 12 << 0x0041 << false << 0;
    QTest::newRow("part 0") << 0 << 0x0041 << false << 0;
    QTest::newRow("part 16") << 16 << 0x0041 << false << 0;
}

void IsoCodePageTest::fromUnicode()
{
    QFETCH(int, page);
    QFETCH(int, unit);
    QFETCH(bool, encodable);
    QFETCH(int, byte);
    const IsoCodePage codePage(page);
    std::uint8_t converted = 0;
    QCOMPARE(codePage.fromUnicode(static_cast<char16_t>(unit), converted), encodable);
    // For refused rows the byte column is just a filler and is not compared. For the others the
    // byte must also lead back to the unit it came from.
    if (encodable) {
        QCOMPARE(converted, byte);
        QCOMPARE(codePage.toUnicode(converted), unit);
    }
}

void IsoCodePageTest::isEncodable_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("encodable");

    QTest::newRow("e with acute in 1") << 1 << 0x00E9 << true;
    QTest::newRow("euro sign in 1") << 1 << 0x20AC << false;
    QTest::newRow("A with macron in 1") << 1 << 0x0100 << false;
    QTest::newRow("euro sign in 15") << 15 << 0x20AC << true;
    QTest::newRow("L with stroke in 2") << 2 << 0x0141 << true;
    QTest::newRow("e with acute in 2") << 2 << 0x00E9 << true;
    QTest::newRow("last byte of 1") << 1 << 0x00FF << true;
    // Differs on purpose from fromUnicode_data, where the same unit converts to the byte 0:
    // isEncodable is the stricter of the two.
    QTest::newRow("NUL converts but is refused") << 1 << 0x0000 << false;
    QTest::newRow("high surrogate") << 15 << 0xD83D << false;
    QTest::newRow("low surrogate") << 15 << 0xDE00 << false;
    QTest::newRow("part 12") << 12 << 0x0041 << false;
}

void IsoCodePageTest::isEncodable()
{
    QFETCH(int, page);
    QFETCH(int, unit);
    QFETCH(bool, encodable);
    QCOMPARE(IsoCodePage(page).isEncodable(static_cast<char16_t>(unit)), encodable);
}

void IsoCodePageTest::encode_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << 1 << QString() << QByteArray();
    // Five units give five bytes. The euro sign becomes one "?" and the emoji two, one for each of
    // its surrogates.
    QTest::newRow("lacking characters become the default byte")
        << 1 << QStringLiteral(u"Aé€😀") << QByteArray("A\xE9???");
    QTest::newRow("euro sign in 15") << 15 << QStringLiteral(u"5€") << QByteArray("5\xA4");
    QTest::newRow("2048 fit") << 1 << QString(2048, u'x') << QByteArray(2048, 'x');
    // One character over the limit gives no bytes at all, not the first 2048.
    QTest::newRow("2049 do not fit at all") << 1 << QString(2049, u'x') << QByteArray();
    QTest::newRow("part 12") << 12 << QStringLiteral("ABC") << QByteArray();
}

void IsoCodePageTest::encode()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    constexpr int Limit = 2048;
    std::array<std::uint8_t, Limit> out{};
    const int count = IsoCodePage(page).encode(text, out.data(), Limit);
    // The returned count alone sets how much of the buffer is compared, so a count of 0 matches
    // the empty arrays in the table.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()), count), bytes);
}

void IsoCodePageTest::decode_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // ASCII letters must decode alike in each part from 1 to 15 except 12, which must give an
    // empty text.
    for (int page = 1; page <= 15; ++page) {
        QTest::addRow("ABC in %d", page)
            << page << QByteArray("ABC") << (page == 12 ? QString() : QStringLiteral("ABC"));
    }
    QTest::newRow("nothing") << 1 << QByteArray() << QString();
    QTest::newRow("G with breve in 9") << 9 << QByteArray("\xD0") << QStringLiteral(u"Ğ");
    // Byte 0xA5 has no character in part 3. It becomes U+FFFD instead of vanishing, so three bytes
    // still give three characters and "z" stays at index 2.
    QTest::newRow("undefined byte keeps its place")
        << 3 << QByteArray("a\xA5z") << QStringLiteral(u"a\uFFFDz");
    // Built with an explicit length, because a plain literal would end at the NUL and give an
    // empty array.
    QTest::newRow("NUL") << 1 << QByteArray(1, '\0') << QString(1, QChar(u'\0'));
}

void IsoCodePageTest::decode()
{
    QFETCH(int, page);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString decoded = IsoCodePage(page).decode(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
    QCOMPARE(decoded, text);
}

// Part 1 is converted without the C library; it must agree with it on every byte and unit.
void IsoCodePageTest::latin1MatchesTheCLibrary()
{
    const IsoCodePage latin1(IsoCodePage::Latin1Part);
    const iconv_t toLatin1 = iconv_open("ISO-8859-1", "UTF-16LE");
    QVERIFY(toLatin1 != reinterpret_cast<iconv_t>(-1));
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        char in[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        char out[4] = {};
        char* inPointer = in;
        char* outPointer = out;
        std::size_t inLeft = sizeof in;
        std::size_t outLeft = sizeof out;
        iconv(toLatin1, nullptr, nullptr, nullptr, nullptr);
        const bool converted =
            iconv(toLatin1, &inPointer, &inLeft, &outPointer, &outLeft) == 0 && inLeft == 0;
        std::uint8_t byte = 0;
        QCOMPARE(latin1.fromUnicode(static_cast<char16_t>(unit), byte), converted);
        if (converted) {
            QCOMPARE(int(byte), int(static_cast<std::uint8_t>(out[0])));
            QCOMPARE(int(latin1.toUnicode(byte)), unit);
        }
    }
    iconv_close(toLatin1);
}
