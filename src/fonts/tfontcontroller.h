#pragma once

#include "fontfolder.h"
#include "glyphrecord.h"
#include "isocodepage.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The font store: the list of LED fonts, the active font and the active ISO-8859 code page.
class TFontController
{
public:
    static constexpr int GlyphCount = FontFolder::GlyphCount;
    static constexpr int FontFileSize = FontFolder::FontFileSize;
    // Slots from here on are found by their `Code`; the ones below are their own character.
    static constexpr int FirstExtraSlot = FontFolder::FirstExtraSlot;
    // The slot of every character the font does not carry.
    static constexpr int FallbackSlot = FontFolder::FallbackSlot;
    static constexpr int StartCodePage = 1;

    // Uses the per-user data folder + "Glowtag".
    TFontController();
    // Uses `dataFolder` as the folder ("" means there is none); for tests. Writes the font list,
    // and a "Custom" font when there is none; a failure goes to standard error, as no caller can
    // hear of it.
    explicit TFontController(const QString& dataFolder);
    // Saves "Custom" when it is active; a failure goes to standard error, the last place left to
    // say it.
    ~TFontController();
    TFontController(const TFontController&) = delete;
    TFontController& operator=(const TFontController&) = delete;

    // Changes CodePageIndex only for another n from 1 to 15.
    void SetCodePage(int n);
    // The UTF-16 unit of byte b in the active code page; 0 when there is none.
    char16_t ByteToChar(std::uint8_t b) const;
    int GlyphIndex(char16_t ch) const;
    bool GetGlyph(char16_t ch, GlyphRecord& glyph) const;
    // Whether the active font can draw `ch` (see FontFolder::hasGlyph).
    bool HasGlyph(char16_t ch) const { return FontFolder::hasGlyph(Glyphs, ch); }
    // The active font's name as listed.
    QString currentName() const { return FontNames.value(CurrentFont); }
    // Takes Width (at most GlyphRecord::MaxWidth) and Columns, only while "Custom" is active.
    bool SetGlyph(char16_t ch, const GlyphRecord& glyph);
    // Saves "Custom" when it is active, then makes font `index` active. False when font `index`
    // is not active afterwards; when "Custom" cannot be saved nothing changes, so its edits stay.
    [[nodiscard]] bool SelectFont(int index);
    // Writes "Custom" to its file when it is active; false with `error` ("cannot write FILE:
    // why") when that failed, and its edits stay in the store.
    [[nodiscard]] bool saveCustom(QString& error) const;

    // Whether `name` is the one editable font, "Custom": a to z compared without regard to
    // case, every other character exactly.
    static bool isCustomName(const QString& name);

    // The active code page, for converting whole texts.
    const IsoCodePage& codePage() const { return codePage_; }

    QString FolderPath;
    int CodePageIndex = StartCodePage;
    QStringList FontNames;
    FontFolder::FontBytes Glyphs{};
    int CurrentFont = 0;

private:
    QString fontPath(const QString& name) const;
    bool isCustomActive() const;
    // False with `error` ("cannot write FILE: why") when the file is not written whole.
    [[nodiscard]] bool saveGlyphs(const QString& path, QString& error) const;
    // Writes a new "Custom" font file in the folder itself, replacing a link of that name; false
    // with `error` saying why it could not.
    [[nodiscard]] bool makeCustom(const QString& path, QString& error) const;

    IsoCodePage codePage_{StartCodePage};
};
