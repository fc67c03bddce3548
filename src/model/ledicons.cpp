/*
 * Turns the built-in icon text into glyphs on first use and lets drawn text carry an icon as one
 * character. expand replaces a name by FirstUnit plus the name's index in the list, and iconOf
 * takes that index back to the name and its glyph. Both rest on the one list that icons() keeps,
 * so expanded text holds good only while that list's order stays the same.
 */
#include "ledicons.h"

#include "ledcolumn.h"
#include "quotedpart.h"

#include <QHash>

#include <utility>
#include <vector>

namespace
{
struct Icons {
    QStringList names;
    QHash<QString, GlyphRecord> glyphs;
};

// Read once from the built-in text; a malformed icon would be a build's fault, caught by the test
// that reads each.
const Icons& icons()
{
    static const Icons read = [] {
        Icons all;
        const QStringList lines = QString::fromUtf8(LedIcons::Data).split(QLatin1Char('\n'));
        for (int at = 0; at < lines.size(); ++at) {
            const QString name = lines[at].trimmed();
            if (name.isEmpty() || name.startsWith(QLatin1Char('#')) ||
                at + LedColumn::Rows >= lines.size())
                continue;
            GlyphRecord glyph;
            // The first row sets the width, capped at MaxWidth; a shorter later row leaves its
            // missing dots unset.
            const int width = static_cast<int>(lines[at + 1].size());
            glyph.Width = static_cast<std::uint8_t>(std::min(width, GlyphRecord::MaxWidth));
            for (int row = 0; row < LedColumn::Rows; ++row) {
                const QString& dots = lines[at + 1 + row];
                for (int column = 0; column < glyph.Width && column < dots.size(); ++column) {
                    if (dots[column] == u'#')
                        glyph.Columns[static_cast<std::size_t>(column)] |= LedColumn::rowBit(row);
                }
            }
            all.names << name;
            all.glyphs.insert(name, glyph);
            // Steps over the rows just read, or a row beginning with '.' would be taken for a
            // name.
            at += LedColumn::Rows;
        }
        return all;
    }();
    return read;
}
} // namespace

std::optional<GlyphRecord> LedIcons::icon(const QString& name)
{
    const auto found = icons().glyphs.constFind(name);
    if (found == icons().glyphs.constEnd())
        return std::nullopt;
    return *found;
}

QStringList LedIcons::names()
{
    return icons().names;
}

bool LedIcons::expand(const QString& text, QString& expanded, QString& error)
{
    expanded.clear();
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u':') {
            expanded += text[at];
            continue;
        }
        // Must come before the search for a name, or "12::30" would look up an empty one instead
        // of giving "12:30".
        if (at + 1 < text.size() && text[at + 1] == u':') {
            expanded += u':';
            ++at;
            continue;
        }
        const qsizetype end = text.indexOf(u':', at + 1);
        const QString name = end < 0 ? QString() : text.mid(at + 1, end - at - 1);
        const qsizetype index = icons().names.indexOf(name);
        if (end < 0 || index < 0) {
            error = end < 0 ? QStringLiteral("character %1: ':' begins an icon's name; write :: "
                                             "for a colon")
                                  .arg(at + 1)
                            : QStringLiteral("character %1: no icon \":%2:\"; the icons are %3")
                                  .arg(at + 1)
                                  .arg(quotedPart(name), icons().names.join(QStringLiteral(", ")));
            return false;
        }
        // The icon at index 2 becomes U+E002.
        expanded += QChar(static_cast<char16_t>(FirstUnit + index));
        at = end;
    }
    return true;
}

std::optional<GlyphRecord> LedIcons::iconOf(char16_t unit)
{
    // The subtraction is done in int, so a unit below FirstUnit turns negative: 'A' gives 65 -
    // 57344 = -57279.
    const int index = unit - FirstUnit;
    if (index < 0 || index >= icons().names.size())
        return std::nullopt;
    return icons().glyphs.value(icons().names[index]);
}
