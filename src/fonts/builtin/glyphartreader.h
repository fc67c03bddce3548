#pragma once

#include "glyphrecord.h"

#include <string>
#include <vector>

// Reads LED glyph art: one block per slot, a header line "slot <n> U+<code> [label]" followed by
// seven rows of '#' (lit) and '.' (dark), or seven rows of "-" for a glyph without columns.
// Blank lines and lines starting with ';' may stand between blocks.
class GlyphArtReader
{
public:
    static constexpr int GlyphCount = 262;
    static constexpr int RowCount = 7;
    static constexpr char Lit = '#';
    static constexpr char Dark = '.';
    static constexpr char NoColumns = '-';

    // Parses `text` and checks every glyph against the rules of the built-in font; on failure
    // error() names the line and slot at fault.
    [[nodiscard]] bool read(const std::string& text);

    const std::vector<GlyphRecord>& glyphs() const { return glyphs_; }
    const std::string& error() const { return error_; }

private:
    bool fail(int lineNumber, const std::string& message);
    bool readHeader(int lineNumber, const std::string& line, GlyphRecord& glyph);
    bool readRows(int headerLine, const std::vector<std::string>& rows, GlyphRecord& glyph);

    std::vector<GlyphRecord> glyphs_;
    std::string error_;
};
