#pragma once

#include "glyphrecord.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The font store: the list of LED fonts, the active font and the active ISO-8859 code page.
class TFontController {
public:
    static constexpr int GlyphCount = 262;
    static constexpr int FontFileSize = GlyphCount * GlyphRecord::Size; // 4716

    // Uses the per-user data folder + "Glowtag".
    TFontController();
    // Uses `dataFolder` as the folder ("" means there is none); for tests.
    explicit TFontController(const QString& dataFolder);
    // Saves "Custom" when it is active.
    ~TFontController();
    TFontController(const TFontController&) = delete;
    TFontController& operator=(const TFontController&) = delete;

    void SetCodePage(int n);
    char16_t ByteToChar(std::uint8_t b) const;
    int GlyphIndex(char16_t ch) const;
    bool GetGlyph(char16_t ch, GlyphRecord& glyph) const;
    bool SetGlyph(char16_t ch, const GlyphRecord& glyph);
    void SelectFont(int index);

    QString FolderPath;
    int CodePageIndex = 1;
    QStringList FontNames;
    std::array<std::uint8_t, FontFileSize> Glyphs{};
    int CurrentFont = 0;
};
