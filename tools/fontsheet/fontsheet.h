#pragma once

#include "glyphrecord.h"

#include <QImage>

#include <array>
#include <cstdint>

// Draws every glyph of an LED font as a grid of labelled cells, for reviewing a font by eye.
class FontSheet
{
public:
    static constexpr int GlyphCount = 262;
    static constexpr int FontSize = GlyphCount * GlyphRecord::Size;

    static QImage render(const std::array<std::uint8_t, FontSize>& font);

private:
    static void drawCell(QPainter& painter, int slot, const GlyphRecord& glyph);
};
