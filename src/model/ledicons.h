#pragma once

#include "glyphrecord.h"

#include <QString>
#include <QStringList>

#include <optional>

// The built-in icons that drawn text names as ":heart:", each 7 rows high; their pictures are
// data in icons/icons.txt.
class LedIcons
{
public:
    // The icon's columns as a glyph, drawn as a character is; none for an unknown name.
    static std::optional<GlyphRecord> icon(const QString& name);
    // Every icon's name, in the file's order.
    static QStringList names();

    // Drawn text with each ":name:" turned into the icon's own character (from FirstUnit on, a
    // code point of the private use area) and each "::" into a colon; false with `error` at a
    // name that is no icon, or at a colon left alone.
    [[nodiscard]] static bool expand(const QString& text, QString& expanded, QString& error);
    // The icon an expanded text's `unit` stands for; none for any other unit.
    static std::optional<GlyphRecord> iconOf(char16_t unit);
    static constexpr char16_t FirstUnit = 0xE000;

    // The text of icons/icons.txt, built in.
    static const char* const Data;
};
