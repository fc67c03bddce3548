#pragma once

#include "glyphrecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The folder of LED font files and its list "Fonts.ini", read only: looking at it never
// creates, saves or rewrites anything, so glowtag-cli can draw with the user's fonts without
// touching them. The font store builds on it and does the writing itself.
class FontFolder
{
public:
    static constexpr int GlyphCount = 262;
    static constexpr int FontFileSize = GlyphCount * GlyphRecord::Size; // 4716
    using FontBytes = std::array<std::uint8_t, FontFileSize>;
    // Slots from here on are found by their `Code`; the ones below are their own character.
    static constexpr int FirstExtraSlot = 256;
    // The slot of every character the font does not carry.
    static constexpr int FallbackSlot = 0;

    // The per-user data folder + "Glowtag"; empty when there is none.
    static QString defaultPath();

    explicit FontFolder(const QString& path);

    const QString& path() const { return path_; }
    QString fontPath(const QString& name) const;

    // The names "Fonts.ini" lists whose files can be used, in list order.
    QStringList listedFonts() const;
    // Whether font `name` has a file of the right size that can be read.
    bool isUsable(const QString& name) const;
    // The first FontFileSize bytes of font `name`; false when it cannot be read whole.
    bool read(const QString& name, FontBytes& font) const;

    // A name from the list becomes part of a path: it must not lead out of the folder.
    static bool isSafeName(const QString& name);

    // The glyph that `font` draws for `unit`: the slot of the same number below 256, an extra
    // slot whose code is `unit`, else the fallback glyph in slot 0.
    static int glyphIndex(const FontBytes& font, char16_t unit);
    // Whether `font` has a glyph of its own for `unit` that draws something; any other unit gets
    // the fallback glyph, which would silently draw nothing.
    static bool hasGlyph(const FontBytes& font, char16_t unit);
    static GlyphRecord glyph(const FontBytes& font, char16_t unit);

private:
    QString path_;
};
