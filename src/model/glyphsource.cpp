/*
 * Chooses where glyphs come from: the font store's memory or a copy of font bytes held here.
 * Selecting a font sets that choice and the listed name together, and glyph lookups then read
 * through it, with icons taking precedence. The store is held by pointer, so it must outlive an
 * object built on it.
 */
#include "glyphsource.h"

#include "builtinfont.h"
#include "ledicons.h"
#include "quotedpart.h"
#include "tfontcontroller.h"

#include <QFileInfo>

#include <algorithm>

// "Default" must stay first, because select takes the first entry to be the built-in font.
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

GlyphSource::GlyphSource(const TFontController& store)
    : folder(store.FolderPath), fonts(store.FontNames), store(&store), storeSelected(true),
      selectedName(store.currentName())
{
}

bool GlyphSource::select(const QString& name, QString& error)
{
    const auto named = [&name](const QString& listed) {
        return listed == name ||
               (TFontController::isCustomName(listed) && TFontController::isCustomName(name));
    };
    const auto found = std::find_if(fonts.begin(), fonts.end(), named);
    // Checked before any file is opened, so that the store's unsaved glyphs are used rather than
    // those on disk.
    if (store && found != fonts.end() && *found == store->currentName()) {
        storeSelected = true;
        selectedName = *found;
        return true;
    }
    // Read into a local first: a failed selection leaves the previous font, its name and its
    // source as they were.
    FontFolder::FontBytes bytes{};
    if (found == fonts.begin()) {
        font = BuiltInFont::bytes();
    } else if (found != fonts.end() && folder.read(*found, bytes)) {
        font = bytes;
    } else if (found != fonts.end() && TFontController::isCustomName(*found) &&
               !QFileInfo::exists(folder.fontPath(*found))) {
        // A "Custom" file that is there but cannot be read holds the user's glyphs: no stand-in.
        font = BuiltInFont::bytes();
    } else if (found != fonts.end()) {
        error = QStringLiteral("the font \"%1\" cannot be read from %2")
                    .arg(*found, folder.fontPath(*found));
        return false;
    } else {
        error = QStringLiteral("no font \"%1\"; the fonts are %2")
                    .arg(quotedPart(name), fonts.join(QStringLiteral(", ")));
        return false;
    }
    storeSelected = false;
    // The listed spelling is kept, so asking for "CUSTOM" selects "Custom" if that is how it is
    // listed.
    selectedName = *found;
    return true;
}

const FontFolder::FontBytes& GlyphSource::glyphs() const
{
    return storeSelected ? store->Glyphs : font;
}

GlyphRecord GlyphSource::glyph(char16_t unit) const
{
    // An icon wins even where the font has a glyph for the same unit; hasGlyph asks in the same
    // order, so both agree.
    return LedIcons::iconOf(unit).value_or(FontFolder::glyph(glyphs(), unit));
}

bool GlyphSource::hasGlyph(char16_t unit) const
{
    return LedIcons::iconOf(unit).has_value() || FontFolder::hasGlyph(glyphs(), unit);
}
