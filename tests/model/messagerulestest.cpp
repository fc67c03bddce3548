/*
 * Checks the limits drawn from a badge descriptor and the rules by which message text is filtered,
 * refused, transliterated, encoded and decoded. Qt Test runs each function ending in _data first,
 * then calls the function of the same name without the suffix once per row, so the column names
 * and types must match the QFETCH lines. The filter and transliteration tests put each text
 * through two paths, the filter and the search for the first refused character, and require them
 * to agree. The badge helper stands in for a connected badge, so no device is needed.
 */
#include "messagerulestest.h"

#include "badgedescriptor.h"
#include "badgelimits.h"
#include "isocodepage.h"
#include "messagetext.h"
#include "transliteration.h"

#include <QTest>

namespace
{
// The casts narrow to 16 bits without a check, so the tables must stay within 0 to 65535. Fields
// that are not set here keep what the default constructor gives them.
BadgeDescriptor badge(int codePage, int maxSpeed, int maxBrightness, int textSlot, int graphicSlot)
{
    BadgeDescriptor descriptor;
    descriptor.CodePageIndex = static_cast<std::uint16_t>(codePage);
    descriptor.MaxSpeed = static_cast<std::uint16_t>(maxSpeed);
    descriptor.MaxBrightness = static_cast<std::uint16_t>(maxBrightness);
    descriptor.TextSlotSize = static_cast<std::uint16_t>(textSlot);
    descriptor.GraphicSlotSize = static_cast<std::uint16_t>(graphicSlot);
    return descriptor;
}
} // namespace

void MessageRulesTest::limits_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("maxSpeed");
    QTest::addColumn<int>("maxBrightness");
    QTest::addColumn<int>("textSlot");
    QTest::addColumn<int>("graphicSlot");
    // Expected: speed and brightness maxima, text length, columns, whether texts are usable.
    QTest::addColumn<QList<int>>("expected");

    // Both lengths come out four below the slot size: 256 gives 252 and 512 gives 508.
    QTest::newRow("usual badge") << 1 << 8 << 8 << 256 << 512 << QList<int>{8, 8, 252, 508, 1};
    QTest::newRow("largest slots")
        << 15 << 9 << 9 << 2048 << 2048 << QList<int>{9, 9, 2044, 2044, 1};
    // A stored speed is one byte: 1000 cannot be sent, 256 is the most there is.
    QTest::newRow("maxima beyond a byte")
        << 1 << 1000 << 300 << 256 << 512 << QList<int>{256, 256, 252, 508, 1};
    // A maximum of 0 is raised to 1, so there is still one value to choose.
    QTest::newRow("no speed named") << 1 << 0 << 0 << 256 << 512 << QList<int>{1, 1, 252, 508, 1};
    // Taking four from a slot of 3 or 0 would go below zero; the length stops at 0 instead.
    QTest::newRow("tiny slots hold nothing") << 1 << 8 << 8 << 3 << 0 << QList<int>{8, 8, 0, 0, 1};
    // An unusable code page changes only the last value; the other limits are still worked out.
    QTest::newRow("code page 16") << 16 << 8 << 8 << 256 << 512 << QList<int>{8, 8, 252, 508, 0};
    QTest::newRow("code page 0") << 0 << 8 << 8 << 256 << 512 << QList<int>{8, 8, 252, 508, 0};
}

void MessageRulesTest::limits()
{
    QFETCH(int, codePage);
    QFETCH(int, maxSpeed);
    QFETCH(int, maxBrightness);
    QFETCH(int, textSlot);
    QFETCH(int, graphicSlot);
    QFETCH(QList<int>, expected);
    const BadgeLimits limits =
        BadgeLimits::of(badge(codePage, maxSpeed, maxBrightness, textSlot, graphicSlot));
    // One list lets a single comparison cover all five limits. The outer parentheses keep the
    // macro from splitting its arguments at the commas inside the braces.
    QCOMPARE((QList<int>{limits.maxSpeed, limits.maxBrightness, limits.textLength,
                         limits.graphicColumns, int{limits.isCodePageUsable()}}),
             expected);
    // The problem text has to be empty exactly when the code page is usable, which the last
    // expected value tells as 1.
    QCOMPARE(limits.codePageProblem().isEmpty(), expected.last() == 1);
    if (codePage == 16)
        QCOMPARE(limits.codePageProblem(),
                 QStringLiteral("it names code page 16, not one of ISO-8859-1 to 15"));
}

void MessageRulesTest::filter_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");
    // The caret is an index in UTF-16 units into the given text; keptCaret is the same place in
    // the filtered text.
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCaret");

    QTest::newRow("all kept") << 1 << QStringLiteral("caf\u00E9") << 2
                              << QStringLiteral("caf\u00E9") << 2;
    // Two of the five characters before the caret go, so it moves from 5 to 3.
    QTest::newRow("euro and A macron dropped under 1")
        << 1 << QStringLiteral("a\u20ACb\u0100c") << 5 << QStringLiteral("abc") << 3;
    QTest::newRow("euro kept under 15")
        << 15 << QStringLiteral("\u20AC5") << 1 << QStringLiteral("\u20AC5") << 1;
    // The caret stands before the euro sign, so dropping that sign must not move it.
    QTest::newRow("dropped behind the caret keeps it")
        << 1 << QStringLiteral("ab\u20AC") << 2 << QStringLiteral("ab") << 2;
    // The emoji is a surrogate pair, so the text has five units: NUL, x, two surrogates and y.
    // Three are dropped and the caret goes from 5 to 2.
    QTest::newRow("NUL and surrogates dropped")
        << 1 << QString(QChar(0)) + QStringLiteral("x\U0001F600y") << 5 << QStringLiteral("xy")
        << 2;
    // Marks are composed first, as a letter and a combining mark are one character.
    QTest::newRow("e and a combining acute become one")
        << 1 << QStringLiteral("Cafe\u0301!") << 5 << QStringLiteral("Caf\u00E9!") << 4;
    QTest::newRow("a mark with no composed form is dropped")
        << 5 << QStringLiteral("x\u0301y") << 3 << QStringLiteral("xy") << 2;
    // Marks the page holds stay exactly in their order; only what it lacks is composed.
    QTest::newRow("Arabic marks kept in their order")
        << 6 << QStringLiteral(u"\u0628\u0651\u064E\u0627") << 4
        << QStringLiteral(u"\u0628\u0651\u064E\u0627") << 4;
    // Normalizing the whole text would sort these marks by combining class, 103 before 107, and so
    // swap them. This row fails if that happens.
    QTest::newRow("Thai marks kept in their order")
        << 11 << QStringLiteral(u"\u0E01\u0E49\u0E38") << 3 << QStringLiteral(u"\u0E01\u0E49\u0E38")
        << 3;
    // Alef and madda merge into one character, so five units become four, while the two marks at
    // the end keep their order.
    QTest::newRow("alef and madda composed, the marks after them kept")
        << 6 << QStringLiteral(u"\u0627\u0653\u0628\u0651\u064E") << 5
        << QStringLiteral(u"\u0622\u0628\u0651\u064E") << 4;
    QTest::newRow("control characters and DEL dropped")
        << 1 << QStringLiteral(u"a\u0001\tb\r\n\u007F") << 7 << QStringLiteral("ab") << 2;
    // ISO-8859 has no part 12, so even plain ASCII letters are dropped.
    QTest::newRow("code page 12 takes nothing")
        << 12 << QStringLiteral("ab") << 2 << QString() << 0;
}

void MessageRulesTest::filter()
{
    QFETCH(int, codePage);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, kept);
    QFETCH(int, keptCaret);
    const IsoCodePage page(codePage);
    const MessageText rules(page);
    const MessageText::Filtered filtered = rules.filter(text, caret);
    QCOMPARE(filtered.text, kept);
    QCOMPARE(filtered.caret, keptCaret);
    // Composing alone counts as a change: the row with the combining acute drops nothing, yet its
    // text differs.
    QCOMPARE(filtered.changed, kept != text);
    // A text has a first refused character exactly when the filter drops something; composing must
    // not count as a refusal in either.
    QCOMPARE(rules.firstRefused(text) < 0, filtered.dropped.isEmpty());
}

// Checks where a refusal is reported and how it is worded. In the first text the euro sign has
// index 6 as given, though composing the accent would move it to 5.
void MessageRulesTest::refusal()
{
    const IsoCodePage latin1(1);
    const MessageText rules(latin1);
    // The place is counted in the text as given; a control character is named by its number.
    QCOMPARE(rules.firstRefused(QStringLiteral(u"Cafe\u0301 \u20AC")), 6);
    QCOMPARE(rules.firstRefused(QStringLiteral(u"Cafe\u0301")), -1);
    // The carriage return at index 3 is refused; line breaks get no special treatment.
    QCOMPARE(rules.firstRefused(QStringLiteral("Ada\r\nLovelace")), 3);
    QCOMPARE(rules.refusedWords({QStringLiteral("\r"), QStringLiteral(u"\u20AC")}),
             QStringLiteral(u"U+000D and '\u20AC' are not in ISO-8859-1"));
}

// Each row lists the substitutions to be reported, in order of first appearance. A character that
// is dropped is not a substitution and shows only in firstRefused.
void MessageRulesTest::transliterated_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("changes");
    // In the text as given; -1 when nothing is refused.
    QTest::addColumn<int>("firstRefused");

    QTest::newRow("a letter the page lacks, named once")
        << 1 << QStringLiteral(u"\u0141ukasz \u0141") << QStringLiteral("Lukasz L")
        << QStringList{QStringLiteral(u"'\u0141' written as 'L'")} << -1;
    QTest::newRow("a typographic apostrophe")
        << 1 << QStringLiteral(u"O\u2019Brien") << QStringLiteral("O'Brien")
        << QStringList{QStringLiteral(u"'\u2019' written as '''")} << -1;
    // Only what the page lacks is changed; a mark given apart is composed first.
    QTest::newRow("kept whole where the page holds it")
        << 2 << QStringLiteral(u"Dvor\u030C\u00E1k") << QStringLiteral(u"Dvo\u0159\u00E1k")
        << QStringList{} << -1;
    QTest::newRow("only the letter the page lacks")
        << 1 << QStringLiteral(u"Dvor\u030C\u00E1k") << QStringLiteral(u"Dvor\u00E1k")
        << QStringList{QStringLiteral(u"'\u0159' written as 'r'")} << -1;
    QTest::newRow("Cyrillic, keeping the marks the page holds")
        << 2 << QStringLiteral(u"\u0416\u0443\u043A") << QStringLiteral(u"\u017Duk")
        << QStringList{QStringLiteral(u"'\u0416' written as '\u017D'"),
                       QStringLiteral(u"'\u0443' written as 'u'"),
                       QStringLiteral(u"'\u043A' written as 'k'")}
        << -1;
    QTest::newRow("Cyrillic down to ASCII")
        << 1 << QStringLiteral(u"\u0416") << QStringLiteral("Z")
        << QStringList{QStringLiteral(u"'\u0416' written as 'Z'")} << -1;
    // A Han character is read one way in Chinese and another in Japanese.
    QTest::newRow("Han has no Latin form")
        << 1 << QStringLiteral(u"\u0141\u738B") << QStringLiteral("L")
        << QStringList{QStringLiteral(u"'\u0141' written as 'L'")} << 1;
    // The first letter grows to two, so the Han character would follow at index 2 of the written
    // text; the expected place is 1, as in the given text.
    QTest::newRow("the place is the given one after a longer form")
        << 5 << QStringLiteral(u"\u00DF\u738B") << QStringLiteral("ss")
        << QStringList{QStringLiteral(u"'\u00DF' written as 'ss'")} << 1;
    // The tab at index 1 is the first refusal, ahead of the emoji.
    QTest::newRow("control characters and emoji stay refused")
        << 1 << QStringLiteral(u"a\tb\U0001F600") << QStringLiteral("ab") << QStringList{} << 1;
}

void MessageRulesTest::transliterated()
{
    QFETCH(int, codePage);
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(QStringList, changes);
    QFETCH(int, firstRefused);
    const IsoCodePage page(codePage);
    const MessageText rules(page);
    const Transliteration closest;
    const MessageText::Filtered filtered = rules.filter(text, 0, &closest);
    QCOMPARE(filtered.text, written);
    QCOMPARE(filtered.transliterated, changes);
    QCOMPARE(filtered.firstDropped, firstRefused);
    QCOMPARE(rules.firstRefused(text, &closest), firstRefused);
}

void MessageRulesTest::encodeAndDecode()
{
    const IsoCodePage latin9(15);
    const MessageText rules(latin9);
    // The euro sign is the single byte A4 in ISO-8859-15.
    QCOMPARE(rules.encode(QStringLiteral("\u20AC")), QByteArray("\xA4", 1));
    // 2044 is the text length that the largest slot in the limits table allows.
    QCOMPARE(rules.encode(QString(2044, u'x')).size(), 2044);
    // A text that is too long gives an empty array rather than a shortened text. An empty text
    // gives the same, so the result alone does not tell the two apart.
    QCOMPARE(rules.encode(QString(2049, u'x')), QByteArray());
    QCOMPARE(rules.encode(QString()), QByteArray());
    QCOMPARE(rules.decode(QByteArray("ABC")), QStringLiteral("ABC"));
    QCOMPARE(rules.decode(QByteArray()), QString());
}
