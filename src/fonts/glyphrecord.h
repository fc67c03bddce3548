#pragma once

#include <array>
#include <cstdint>

// One character of an LED font, laid out byte for byte as in font files.
struct GlyphRecord {
    static constexpr int MaxWidth = 14;
    static constexpr int Size = 18;

    // Offsets of the fields within the 18 bytes.
    static constexpr int CodeOffset = 0;
    static constexpr int WidthOffset = 2;
    static constexpr int ColumnsOffset = 3;
    static constexpr int SpareOffset = ColumnsOffset + MaxWidth;

    std::uint16_t Code = 0; // stored little-endian in files
    std::uint8_t Width = 0; // columns used, 0 to MaxWidth (more only in a damaged file)
    std::array<std::uint8_t, MaxWidth> Columns{}; // bit 6 top row ... bit 0 bottom row
    std::uint8_t Spare = 0;

    // The number of columns it is safe to draw: Width, but never beyond Columns.
    int drawnWidth() const { return Width < MaxWidth ? Width : MaxWidth; }

    static GlyphRecord fromBytes(const std::uint8_t* bytes);
    void toBytes(std::uint8_t* bytes) const;
};

static_assert(GlyphRecord::SpareOffset + 1 == GlyphRecord::Size);
