#pragma once

#include "fontfolder.h"

#include <QString>
#include <QStringList>

// The LED fonts glowtag-cli draws text with: the built-in "Default" and the fonts in the user's
// font folder, only read. Unlike the font store it never creates the folder, "Custom.fnt" or
// "Fonts.ini", and never rewrites them.
class GlyphSource
{
public:
    explicit GlyphSource(const QString& folder = FontFolder::defaultPath());

    // "Default", then the listed fonts, and "Custom" when the list lacks it: its file, or the
    // built-in glyphs the window would first write there while there is no such file.
    const QStringList& names() const { return fonts; }
    // Makes font `name` the one glyphs come from ("Custom" in any case of a to z); false with
    // `error` naming the fonts there are.
    [[nodiscard]] bool select(const QString& name, QString& error);
    // Makes `glyphs` the font glyphs come from, as font `name`: the font store's as it is being
    // edited, which its file holds only once the store has saved it.
    void select(const QString& name, const FontFolder::FontBytes& glyphs);
    GlyphRecord glyph(char16_t unit) const;
    // Whether the selected font can draw `unit` (see FontFolder::hasGlyph).
    bool hasGlyph(char16_t unit) const;
    // The selected font's name as listed.
    const QString& selected() const { return selectedName; }

private:
    FontFolder folder;
    QStringList fonts;
    FontFolder::FontBytes font{};
    QString selectedName = QStringLiteral("Default");
};
