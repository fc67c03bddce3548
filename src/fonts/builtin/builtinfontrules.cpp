/*
 * Decides whether one glyph may take a given slot of the built-in font, stopping at the first rule
 * it breaks. The slot number alone fixes the expected code and the allowed width range; the
 * columns are then held against that width, and last against whether the slot must be blank or
 * lit. Nothing is kept between calls, so slots can be checked in any order, and `problem` is
 * written only on failure.
 */
#include "builtinfontrules.h"

#include <array>
#include <cstdio>

namespace
{

constexpr int FirstExtraSlot = 256;
// Capital G with breve, small g with breve, capital I with dot above, small dotless i, capital S
// with cedilla, small s with cedilla: the letters of ISO-8859-9 that ISO-8859-1 lacks.
constexpr std::array<std::uint16_t, 6> ExtraCodes{0x011E, 0x011F, 0x0130, 0x0131, 0x015E, 0x015F};
constexpr std::array<int, 6> ExtraWidths{5, 4, 3, 3, 5, 4};

constexpr int SpaceWidth = 3;
constexpr int AsciiMinWidth = 2;
constexpr int AsciiMaxWidth = 6;
constexpr int LatinMinWidth = 2;
constexpr int LatinMaxWidth = 7;
// Seven rows take bits 0 to 6, so bit 7 of a column must stay clear.
constexpr std::uint8_t RowBits = 0x7F;

bool isControl(int slot)
{
    return slot <= 0x1F || (slot >= 0x7F && slot <= 0x9F);
}

bool isSpace(int slot)
{
    return slot == 0x20 || slot == 0xA0;
}

bool isWideSign(int slot)
{
    return slot == 0xA9 || slot == 0xAE;
}

std::string range(int low, int high)
{
    return std::to_string(low) + ".." + std::to_string(high);
}

} // namespace

std::uint16_t BuiltInFontRules::codeOf(int slot)
{
    // Slot 258 gives index 2 and so U+0130. `at` throws past slot 261, so check() tests the range
    // before calling this.
    if (slot >= FirstExtraSlot)
        return ExtraCodes.at(static_cast<std::size_t>(slot - FirstExtraSlot));
    return static_cast<std::uint16_t>(slot);
}

bool BuiltInFontRules::check(int slot, const GlyphRecord& glyph, std::string& problem)
{
    if (slot < 0 || slot >= GlyphCount) {
        problem = "there are only " + std::to_string(GlyphCount) + " slots";
        return false;
    }
    if (glyph.Code != codeOf(slot)) {
        char code[8];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codeOf(slot)));
        problem = std::string("code must be ") + code;
        return false;
    }
    if (glyph.Spare != 0) {
        problem = "spare byte must be 0";
        return false;
    }
    if (!checkWidth(slot, glyph.Width, problem))
        return false;
    bool lit = false;
    for (int column = 0; column < GlyphRecord::MaxWidth; ++column) {
        const std::uint8_t bits = glyph.Columns[static_cast<std::size_t>(column)];
        if ((bits & ~RowBits) != 0 || (column >= glyph.Width && bits != 0)) {
            problem = "column " + std::to_string(column) + " holds bits outside the glyph";
            return false;
        }
        lit = lit || bits != 0;
    }
    if (isSpace(slot) && lit) {
        problem = "a space must stay blank";
        return false;
    }
    // Control slots need no test here: their width is 0, so the loop above has already forced them
    // dark.
    if (!isSpace(slot) && !isControl(slot) && !lit) {
        problem = "a printable glyph must light at least one LED";
        return false;
    }
    return true;
}

bool BuiltInFontRules::checkWidth(int slot, int width, std::string& problem)
{
    // The order of the tests matters: with controls and spaces taken out first, the `< 0x7F`
    // branch sees only 0x21 to 0x7E, and the last branch only 0xA1 to 0xFF without the two wide
    // signs, allowing 2 to 6 columns.
    int low = 0;
    int high = 0;
    if (isControl(slot)) {
        high = 0;
    } else if (isSpace(slot)) {
        low = high = SpaceWidth;
    } else if (slot >= FirstExtraSlot) {
        low = high = ExtraWidths.at(static_cast<std::size_t>(slot - FirstExtraSlot));
    } else if (slot < 0x7F) {
        low = AsciiMinWidth;
        high = AsciiMaxWidth;
    } else if (isWideSign(slot)) {
        low = high = LatinMaxWidth;
    } else {
        low = LatinMinWidth;
        high = LatinMaxWidth - 1;
    }
    if (width >= low && width <= high)
        return true;
    problem = "width " + std::to_string(width) + " is not " +
              (low == high ? std::to_string(low) : "in " + range(low, high));
    return false;
}
