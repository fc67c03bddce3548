#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The built-in LED font "Default": 262 glyph records laid out exactly like a font file.
// The table is generated at build time from the glyph art in default.glyphs.
class BuiltInFont
{
public:
    static constexpr std::size_t ByteCount = 4716;

    static const std::array<std::uint8_t, ByteCount>& bytes();
};
