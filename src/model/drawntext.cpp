#include "drawntext.h"

#include "messagetext.h"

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

QString DrawnText::missingWords(const QStringList& missing, const QString& font)
{
    QStringList quoted;
    for (const QString& character : missing)
        quoted << QStringLiteral("'%1'").arg(character);
    const QString last = quoted.isEmpty() ? QString() : quoted.takeLast();
    const QString characters =
        quoted.isEmpty() ? last
                         : quoted.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QStringLiteral("%1 %2 not in the font \"%3\"")
        .arg(characters, missing.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"), font);
}
