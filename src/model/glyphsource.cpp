#include "glyphsource.h"

#include "builtinfont.h"
#include "tfontcontroller.h"

#include <QFileInfo>

#include <algorithm>

GlyphSource::GlyphSource(const QString& folder)
    : folder(folder), fonts{QStringLiteral("Default")}, font(BuiltInFont::bytes())
{
    fonts.append(this->folder.listedFonts());
    const bool hasCustom = std::any_of(fonts.begin(), fonts.end(), [](const QString& name) {
        return TFontController::isCustomName(name);
    });
    // "Custom" is always there: until the window first makes its file, it is what the window
    // would make, a copy of the built-in font.
    if (!hasCustom)
        fonts.append(QStringLiteral("Custom"));
}

bool GlyphSource::select(const QString& name, QString& error)
{
    const auto named = [&name](const QString& listed) {
        return listed == name ||
               (TFontController::isCustomName(listed) && TFontController::isCustomName(name));
    };
    const auto found = std::find_if(fonts.begin(), fonts.end(), named);
    FontFolder::FontBytes bytes{};
    if (found == fonts.begin()) {
        font = BuiltInFont::bytes();
        selectedName = *found;
        return true;
    }
    if (found != fonts.end() && folder.read(*found, bytes)) {
        font = bytes;
        selectedName = *found;
        return true;
    }
    // A "Custom" file that is there but cannot be read holds the user's glyphs: no stand-in.
    if (found != fonts.end() && TFontController::isCustomName(*found) &&
        !QFileInfo::exists(folder.fontPath(*found))) {
        font = BuiltInFont::bytes();
        selectedName = *found;
        return true;
    }
    if (found != fonts.end()) {
        error = QStringLiteral("the font \"%1\" cannot be read from %2")
                    .arg(*found, folder.fontPath(*found));
        return false;
    }
    error = QStringLiteral("no font \"%1\"; the fonts are %2")
                .arg(name, fonts.join(QStringLiteral(", ")));
    return false;
}

void GlyphSource::select(const QString& name, const FontFolder::FontBytes& glyphs)
{
    font = glyphs;
    selectedName = name;
}

GlyphRecord GlyphSource::glyph(char16_t unit) const
{
    return FontFolder::glyph(font, unit);
}

bool GlyphSource::hasGlyph(char16_t unit) const
{
    return FontFolder::hasGlyph(font, unit);
}
