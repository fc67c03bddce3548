#pragma once

#include <cstdint>
#include <functional>

struct GlyphRecord;

// The columns of one graphic message and how many of them are used, with the edits that typing,
// Backspace, clearing and pasting make. Works on the caller's buffer, which must hold at least
// `capacity` columns, and never lets the length pass the capacity. Bit 6 of a column is the top
// row, bit 0 the bottom row; bit 7 is no row.
class ColumnLine
{
public:
    static constexpr int Rows = 7;
    static constexpr std::uint8_t RowBits = 0x7F;

    // Tells whether the picture's pixel at (x, y), y = 0 at the top, lights its LED.
    using PixelTest = std::function<bool(int x, int y)>;

    ColumnLine(std::uint8_t* columns, std::int32_t& length, int capacity);

    int freeColumns() const;
    // Appends the glyph's columns, then one blank separator column when there is room. A glyph
    // that does not fit whole is not drawn at all: false. A damaged width above 14 draws the 14
    // columns the glyph has.
    bool appendGlyph(const GlyphRecord& glyph);
    // Backspace: the last used column is given up and becomes 0. False on an empty line.
    bool removeLast();
    // Every column up to the capacity 0, length 0.
    void clear();
    // Appends a picture column by column, cut (never scaled) to the free columns and the top 7
    // rows; no separator follows. Returns the number of columns appended.
    int appendPicture(int width, int height, const PixelTest& lit);
    // Clears bit 7 of the used columns.
    void clearBit7();

    // The bitmap editor's length after a stroke on `columnCount` columns: one blank column
    // behind the last lit one, `columnCount` when the last column is lit, `length` unchanged
    // when no column is lit.
    static std::int32_t updatedLength(const std::uint8_t* columns, int columnCount,
                                      std::int32_t length);

private:
    std::uint8_t* columns;
    std::int32_t& length;
    int capacity;
};
