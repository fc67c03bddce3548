/*
 * Filters a text down to what the font can draw, then types the rest into the line, reporting both
 * losses separately.
 */
#include "drawntext.h"

#include "columnline.h"
#include "glyphsource.h"
#include "messagetext.h"
#include "notinwords.h"

#include <utility>

DrawnText::Kept DrawnText::kept(const QString& given, const GlyphTest& hasGlyph)
{
    MessageText::Filtered filtered = MessageText::filter(given, 0, hasGlyph);
    return {std::move(filtered.text), std::move(filtered.dropped), filtered.firstDropped};
}

DrawnText::Drawn DrawnText::draw(ColumnLine& line, const QString& text, const GlyphSource& fonts)
{
    Drawn result;
    result.kept = kept(text, [&fonts](char16_t unit) { return fonts.hasGlyph(unit); });
    // Counts units of the kept text, not the given one: "a€b" without a glyph for € is whole once
    // 2 are drawn.
    result.drawn =
        line.type(result.kept.text, [&fonts](char16_t unit) { return fonts.glyph(unit); });
    return result;
}

QString DrawnText::missingWords(const QStringList& missing, const QString& font)
{
    return notInWords(missing, QStringLiteral("the font \"%1\"").arg(font));
}
