#pragma once

#include <cstdint>

// One byte of LED image: bits 6 down to 0 light the seven rows from top to bottom; bit 7 is no
// row. Every place that turns columns into dots, or dots into columns, asks here.
struct LedColumn {
    static constexpr int Rows = 7;
    static constexpr std::uint8_t RowBits = 0x7F;

    // The bit of row `row`, 0 being the top row.
    static constexpr std::uint8_t rowBit(int row)
    {
        return static_cast<std::uint8_t>(1u << (Rows - 1 - row));
    }
    static constexpr bool lights(std::uint8_t column, int row)
    {
        return (column & rowBit(row)) != 0;
    }
    static constexpr bool isBlank(std::uint8_t column) { return (column & RowBits) == 0; }
};
