#include "drawntext.h"

#include "columnline.h"
#include "glyphsource.h"
#include "messagetext.h"
#include "notinwords.h"

DrawnText::Kept DrawnText::kept(const QString& given, const GlyphTest& hasGlyph)
{
    const QString text = MessageText::normalized(given);
    Kept result;
    result.text.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (hasGlyph(text[index].unicode())) {
            result.text.append(text[index]);
            continue;
        }
        // A character beyond the 16-bit range is one, in two units.
        const bool pair = text[index].isHighSurrogate() && index + 1 < text.size() &&
                          text[index + 1].isLowSurrogate();
        const QString character = text.mid(index, pair ? 2 : 1);
        if (result.firstMissing < 0)
            result.firstMissing = static_cast<int>(index);
        if (!result.missing.contains(character))
            result.missing << character;
        index += pair ? 1 : 0;
    }
    return result;
}

DrawnText::Drawn DrawnText::draw(ColumnLine& line, const QString& text, const GlyphSource& fonts)
{
    Drawn result;
    result.kept = kept(text, [&fonts](char16_t unit) { return fonts.hasGlyph(unit); });
    result.drawn =
        line.type(result.kept.text, [&fonts](char16_t unit) { return fonts.glyph(unit); });
    return result;
}

QString DrawnText::missingWords(const QStringList& missing, const QString& font)
{
    return notInWords(missing, QStringLiteral("the font \"%1\"").arg(font));
}
