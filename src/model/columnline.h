#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>

class QString;
struct GlyphRecord;

// The columns of one graphic message and how many of them are used, with the edits that typing,
// Backspace, Delete, clearing and pasting make. Works on the caller's buffer, which must hold at
// least `capacity` columns, and never lets the length pass the capacity.
class ColumnLine
{
public:
    // Tells whether the picture's pixel at (x, y), y = 0 at the top, lights its LED.
    using PixelTest = std::function<bool(int x, int y)>;
    // The glyph the active LED font draws for one UTF-16 code unit.
    using GlyphLookup = std::function<GlyphRecord(char16_t unit)>;

    // Room for a whole line wherever one is held: the window's two lines and the bitmap editor.
    static constexpr int BufferSize = 2049;

    ColumnLine(std::uint8_t* columns, std::int32_t& length, int capacity);

    int freeColumns() const;
    // Appends the glyph's columns, then one blank separator column when there is room. A glyph
    // that does not fit whole is not drawn at all: false. A damaged width above 14 draws the 14
    // columns the glyph has.
    [[nodiscard]] bool appendGlyph(const GlyphRecord& glyph);
    // Draws `text` glyph by glyph as typing does, up to the first glyph that does not fit.
    // Returns the number of code units drawn.
    int type(const QString& text, const GlyphLookup& glyphOf);
    // Puts `inserted` before column `at` (kept among the used ones), as much of it as the free
    // columns hold; the columns behind it move right. Returns the number of columns inserted.
    int insert(int at, const QByteArray& inserted);
    // Backspace, Delete and cutting: up to `count` used columns from `from` on are given up, those
    // behind them move left and the columns freed at the end become 0. Returns the number removed.
    int remove(int from, int count);
    // Every column up to the capacity 0, length 0.
    void clear();
    // Appends a picture column by column, cut (never scaled) to the free columns and the top 7
    // rows; no separator follows. Returns the number of columns appended.
    int appendPicture(int width, int height, const PixelTest& lit);
    // Clears bit 7 of the used columns.
    void clearBit7();

    // How many of `length` columns an upload sends: one trailing blank column, the separator
    // that typing and readback leave behind the content, is left out; never more than one.
    static std::int32_t sentLength(const std::uint8_t* columns, std::int32_t length);
    // The length readback gives `length` columns read from the badge on a line of `capacity`:
    // one blank column follows lit content when there is room, as typing leaves it.
    static std::int32_t shownLength(const std::uint8_t* columns, std::int32_t length, int capacity);

    // Whether column `col` of a buffer of `capacity` columns is among the `length` used and lights
    // row `row` (0 at the top).
    static bool lights(const std::uint8_t* columns, std::int32_t length, int capacity, int col,
                       int row);
    // The columns an upload sends of a line of `length` used columns (see sentLength).
    static QByteArray sentColumns(const std::uint8_t* columns, std::int32_t length, int capacity);
    // Puts columns read back into a line of `capacity` columns: cut to the capacity, every column
    // behind them 0. Returns the line's length as readback shows it (see shownLength).
    static std::int32_t showRead(const QByteArray& read, std::uint8_t* columns, int capacity);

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
