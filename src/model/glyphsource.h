#pragma once

#include "fontfolder.h"

#include <QString>
#include <QStringList>

class TFontController;

// The LED fonts text is drawn with, and the built-in icons that ":name:" stands for. Built on a
// folder (glowtag-cli), it only reads: unlike the font store it never creates the folder,
// "Custom.fnt" or "Fonts.ini", and never rewrites them. Built on the font store (the window), it
// draws with the store's active font as it is in memory, glyphs not yet saved included, and opens
// a file only when another font is selected.
class GlyphSource
{
public:
    explicit GlyphSource(const QString& folder = FontFolder::defaultPath());
    explicit GlyphSource(const TFontController& store);

    // "Default", then the listed fonts, and "Custom" when the list lacks it: its file, or the
    // built-in glyphs the window would first write there while there is no such file.
    const QStringList& names() const { return fonts; }
    // Makes font `name` the one glyphs come from ("Custom" in any case of a to z); false with
    // `error` naming the fonts there are.
    [[nodiscard]] bool select(const QString& name, QString& error);
    // The icon an icon's unit stands for, else the selected font's glyph.
    GlyphRecord glyph(char16_t unit) const;
    // Whether `unit` is an icon's or the selected font can draw it (see FontFolder::hasGlyph).
    bool hasGlyph(char16_t unit) const;
    // The selected font's name as listed.
    const QString& selected() const { return selectedName; }

private:
    const FontFolder::FontBytes& glyphs() const;

    FontFolder folder;
    QStringList fonts;
    FontFolder::FontBytes font{};
    const TFontController* store = nullptr;
    // The store's active font is the one selected: its glyphs are read where they are.
    bool storeSelected = false;
    QString selectedName = QStringLiteral("Default");
};
