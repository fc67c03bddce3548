/*
 * Converts one glyph between its file bytes and a GlyphRecord; both directions use the same
 * offsets, so a round trip returns each byte unchanged.
 */
#include "glyphrecord.h"

#include <algorithm>

GlyphRecord GlyphRecord::fromBytes(const std::uint8_t* bytes)
{
    GlyphRecord glyph;
    // Low byte first on any host: 41 00 gives 0x0041.
    glyph.Code = static_cast<std::uint16_t>(bytes[CodeOffset] | (bytes[CodeOffset + 1] << 8));
    glyph.Width = bytes[WidthOffset];
    std::copy_n(bytes + ColumnsOffset, MaxWidth, glyph.Columns.begin());
    glyph.Spare = bytes[SpareOffset];
    return glyph;
}

void GlyphRecord::toBytes(std::uint8_t* bytes) const
{
    bytes[CodeOffset] = static_cast<std::uint8_t>(Code & 0xFF);
    bytes[CodeOffset + 1] = static_cast<std::uint8_t>(Code >> 8);
    bytes[WidthOffset] = Width;
    std::copy(Columns.begin(), Columns.end(), bytes + ColumnsOffset);
    bytes[SpareOffset] = Spare;
}
