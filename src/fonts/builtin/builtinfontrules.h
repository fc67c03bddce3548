#pragma once

#include "glyphrecord.h"

#include <cstdint>
#include <string>

// The fixed rules every glyph of the built-in font keeps: codes, widths per character range,
// blank spaces, and no bits or columns outside the drawn width.
class BuiltInFontRules
{
public:
    static constexpr int GlyphCount = 262;

    static std::uint16_t codeOf(int slot);
    // Checks the glyph of `slot`; on failure `problem` says which rule is broken.
    static bool check(int slot, const GlyphRecord& glyph, std::string& problem);

private:
    static bool checkWidth(int slot, int width, std::string& problem);
};
