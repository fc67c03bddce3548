/*
 * Builds the bytes that one message puts into its slot, either a text in the badge's code page or
 * the columns of a graphic. Both entry points check first and assign `payload` last, so a refusal
 * leaves it as it was and returns false with `error` beginning with the message's name. A text is
 * filtered, measured and then encoded. A graphic comes from given columns, from text drawn with a
 * font or from a picture, and drawing a text changes the font selected in the shared GlyphSource.
 */
#include "messagepayload.h"

#include "badgelimits.h"
#include "columnline.h"
#include "counted.h"
#include "drawntext.h"
#include "glyphsource.h"
#include "isocodepage.h"
#include "ledicons.h"
#include "messagetext.h"

#include <algorithm>
#include <vector>

namespace
{
// Needs `message.text` to be set, since it is dereferenced unchecked; graphic() tests it before
// calling.
bool drawnText(const MessageFile::Message& message, int capacity, int slot, GlyphSource& fonts,
               QByteArray& columns, QString& error)
{
    QString fontError;
    // Selecting comes before drawing because the draw call gets no font name, only `fonts` with
    // its current selection. A message without "font" uses "Default".
    if (!fonts.select(message.font.value_or(QStringLiteral("Default")), fontError)) {
        error = QStringLiteral("%1: %2").arg(MessagePayload::messageName(slot), fontError);
        return false;
    }
    // The extra byte keeps the vector non-empty, so data() points at a real element even when the
    // capacity is 0.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(capacity) + 1, 0);
    std::int32_t length = 0;
    ColumnLine line(buffer.data(), length, capacity);
    // ":heart:" draws an icon, "::" a colon.
    QString withIcons;
    QString iconError;
    if (!LedIcons::expand(*message.text, withIcons, iconError)) {
        error = QStringLiteral("%1, %2").arg(MessagePayload::messageName(slot), iconError);
        return false;
    }
    const DrawnText::Drawn drawn = DrawnText::draw(line, withIcons, fonts);
    // Tested before the width, so a text that both lacks a glyph and is too wide is refused for
    // the glyph. Only the first missing character is named.
    if (drawn.kept.firstMissing >= 0) {
        error = QStringLiteral("%1, character %2: %3")
                    .arg(MessagePayload::messageName(slot))
                    .arg(drawn.kept.firstMissing + 1)
                    .arg(DrawnText::missingWords(drawn.kept.missing.mid(0, 1), fonts.selected()));
        return false;
    }
    // `drawn` counts what fitted, so the next character is the one to name: after 12 drawn
    // characters the error says character 13.
    if (!drawn.whole()) {
        error = QStringLiteral("%1, character %2: the text is wider than the %3 the badge holds")
                    .arg(MessagePayload::messageName(slot))
                    .arg(drawn.drawn + 1)
                    .arg(counted(capacity, "column"));
        return false;
    }
    columns = QByteArray(reinterpret_cast<const char*>(buffer.data()),
                         ColumnLine::sentLength(buffer.data(), length));
    return true;
}
} // namespace

QString MessagePayload::messageName(int slot)
{
    return QStringLiteral("message %1").arg(slot + 1);
}

bool MessagePayload::text(const QString& given, const BadgeLimits& limits, int slot,
                          const Transliteration* closest, QByteArray& payload, QStringList& changes,
                          QString& error)
{
    // MessageText keeps a reference to the page, so `page` must be declared before `rules` and
    // outlive it.
    const IsoCodePage page(limits.codePage);
    const MessageText rules(page);
    const MessageText::Filtered taken = rules.filter(given, 0, closest);
    // filter() would merely drop a character; here one dropped character refuses the whole
    // message. For "ab€" on ISO-8859-1 `firstDropped` is 2, so the error names character 3.
    if (taken.firstDropped >= 0) {
        error = QStringLiteral("%1, character %2: %3")
                    .arg(MessagePayload::messageName(slot))
                    .arg(taken.firstDropped + 1)
                    .arg(rules.refusedWords(taken.dropped.mid(0, 1)));
        return false;
    }
    const QString& text = taken.text;
    // Measured after filtering, which can change the length: "e" with a combining acute accent
    // becomes one "é" and counts once.
    if (text.size() > limits.textLength) {
        error = QStringLiteral("%1: %2, the badge holds at most %3")
                    .arg(MessagePayload::messageName(slot), counted(text.size(), "character"))
                    .arg(limits.textLength);
        return false;
    }
    payload = rules.encode(text);
    // Reported only after the last check, so a refused text adds no line to `changes`.
    if (!taken.transliterated.isEmpty())
        changes << QStringLiteral("%1: %2").arg(MessagePayload::messageName(slot),
                                                taken.transliterated.join(QStringLiteral(", ")));
    return true;
}

// Given columns win over text, and text over a picture. The caller must ensure that one of the
// three is set, because `message.image` is dereferenced without a test once the others are ruled
// out.
bool MessagePayload::graphic(const MessageFile::Message& message, const BadgeLimits& limits,
                             int slot, GlyphSource& fonts,
                             const MessageFile::PictureLoader& loadPicture, QStringList& warnings,
                             QByteArray& payload, QString& error)
{
    const int capacity = limits.graphicColumns;
    if (message.graphic) {
        if (message.graphic->size() > capacity) {
            error = QStringLiteral("%1: %2, the badge holds at most %3")
                        .arg(MessagePayload::messageName(slot),
                             counted(message.graphic->size(), "column"))
                        .arg(capacity);
            return false;
        }
        payload = *message.graphic;
        return true;
    }
    if (message.text)
        return drawnText(message, capacity, slot, fonts, payload, error);
    QString warning;
    QString why;
    QByteArray columns;
    // `threshold` is passed on still optional, so that the loader can tell "left out" from a given
    // 0.
    const MessageFile::Picture picture{*message.image, message.fit.value_or(false),
                                       message.threshold, message.invert.value_or(false)};
    if (!loadPicture || !loadPicture(picture, capacity, columns, warning, why)) {
        error = QStringLiteral("%1: %2").arg(MessagePayload::messageName(slot), why);
        return false;
    }
    if (!warning.isEmpty())
        warnings << QStringLiteral("%1: %2").arg(MessagePayload::messageName(slot), warning);
    // The size is capped at the capacity before sentLength looks at it: of 60 loaded columns with
    // room for 48, only the first 48 are considered.
    payload = columns.left(ColumnLine::sentLength(
        reinterpret_cast<const std::uint8_t*>(columns.constData()),
        static_cast<std::int32_t>(std::min<qsizetype>(columns.size(), capacity))));
    return true;
}
