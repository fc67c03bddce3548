/*
 * Edits a line in the caller's buffer and converts between the length shown while editing and the
 * length sent to the badge. The edits share the buffer and the caller's length, which they update
 * in place, and they cut or refuse what passes the capacity. The static functions work on plain
 * buffers and keep the convention of one blank column behind lit content.
 */
#include "columnline.h"

#include "glyphrecord.h"
#include "ledcolumn.h"

#include <QString>

#include <algorithm>

ColumnLine::ColumnLine(std::uint8_t* columns, std::int32_t& length, int capacity)
    : columns(columns), length(length), capacity(std::max(capacity, 0))
{
}

int ColumnLine::freeColumns() const
{
    return std::max(capacity - length, 0);
}

bool ColumnLine::appendGlyph(const GlyphRecord& glyph)
{
    const int width = glyph.drawnWidth();
    // The separator is not counted: with capacity 10 and length 4, a glyph of width 6 fits and
    // fills the line without one.
    if (length + width > capacity)
        return false;
    std::copy_n(glyph.Columns.begin(), width, columns + length);
    length += width;
    if (length < capacity)
        columns[length++] = 0;
    return true;
}

int ColumnLine::type(const QString& text, const GlyphLookup& glyphOf)
{
    int drawn = 0;
    for (const QChar unit : text) {
        if (!appendGlyph(glyphOf(unit.unicode())))
            break;
        ++drawn;
    }
    return drawn;
}

int ColumnLine::insert(int at, const QByteArray& inserted)
{
    const int place = std::clamp(at, 0, length);
    const int count = std::min(static_cast<int>(inserted.size()), freeColumns());
    // Copied from the back because the ranges may overlap. The count is already cut to the free
    // columns, so the shifted tail ends within the capacity; what does not fit is lost from the
    // end of `inserted`.
    std::copy_backward(columns + place, columns + length, columns + length + count);
    std::copy_n(inserted.constData(), count, columns + place);
    length += count;
    return count;
}

int ColumnLine::remove(int from, int count)
{
    const int start = std::clamp(from, 0, length);
    const int removed = std::clamp(count, 0, length - start);
    // With length 10, removing 4 from column 3 moves columns 7 to 9 to 3 to 5, zeroes 6 to 9 and
    // leaves length 6.
    std::copy(columns + start + removed, columns + length, columns + start);
    std::fill(columns + length - removed, columns + length, std::uint8_t{0});
    length -= removed;
    return removed;
}

void ColumnLine::clear()
{
    std::fill_n(columns, capacity, std::uint8_t{0});
    length = 0;
}

int ColumnLine::appendPicture(int width, int height, const PixelTest& lit)
{
    // Fixed before the loop, since the free columns shrink as length grows.
    const int appended = std::clamp(width, 0, freeColumns());
    const int rows = std::clamp(height, 0, LedColumn::Rows);
    for (int x = 0; x < appended; ++x) {
        std::uint8_t column = 0;
        for (int y = 0; y < rows; ++y) {
            if (lit(x, y))
                column |= LedColumn::rowBit(y);
        }
        columns[length++] = column;
    }
    return appended;
}

void ColumnLine::clearBit7()
{
    for (int i = 0; i < length; ++i)
        columns[i] &= LedColumn::RowBits;
}

std::int32_t ColumnLine::sentLength(const std::uint8_t* columns, std::int32_t length)
{
    // One lit column and two blanks give 2, so a blank the user added beyond the separator is
    // still sent.
    if (length > 0 && LedColumn::isBlank(columns[length - 1]))
        return length - 1;
    return std::max(length, 0);
}

std::int32_t ColumnLine::shownLength(const std::uint8_t* columns, std::int32_t length, int capacity)
{
    // Only the length grows; the column it takes in must already be 0, as showRead makes it by
    // zeroing the rest first.
    if (length > 0 && !LedColumn::isBlank(columns[length - 1]) && length < capacity)
        return length + 1;
    return length;
}

bool ColumnLine::lights(const std::uint8_t* columns, std::int32_t length, int capacity, int col,
                        int row)
{
    return col >= 0 && col < length && col < capacity &&
           LedColumn::lights(columns[static_cast<std::size_t>(col)], row);
}

QByteArray ColumnLine::sentColumns(const std::uint8_t* columns, std::int32_t length, int capacity)
{
    const std::int32_t used = std::clamp(length, 0, std::max(capacity, 0));
    return QByteArray(reinterpret_cast<const char*>(columns), sentLength(columns, used));
}

std::int32_t ColumnLine::showRead(const QByteArray& read, std::uint8_t* columns, int capacity)
{
    const int count = std::max(capacity, 0);
    const std::int32_t length = std::min(static_cast<int>(read.size()), count);
    std::copy_n(read.constData(), length, columns);
    std::fill(columns + length, columns + count, std::uint8_t{0});
    return shownLength(columns, length, count);
}

std::int32_t ColumnLine::updatedLength(const std::uint8_t* columns, int columnCount,
                                       std::int32_t length)
{
    for (int i = columnCount - 1; i >= 0; --i) {
        // Of 10 columns, a last lit index of 4 gives 6, while 8 and 9 both give 10.
        if (!LedColumn::isBlank(columns[i]))
            return i < columnCount - 1 ? i + 2 : columnCount;
    }
    return length;
}
