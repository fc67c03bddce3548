/*
 * Turns glyph art text into glyph records in one forward pass. Each block has its header parsed
 * and its rows gathered and converted to column bytes, and BuiltInFontRules checks the result
 * before it is appended. The number of glyphs stored so far is the slot expected next, so blocks
 * must come in order from 0 without gaps. The first failure ends the pass and empties the list, so
 * a caller gets either all the glyphs or none and an error text.
 */
#include "glyphartreader.h"

#include "builtinfontrules.h"

#include <cstdio>
#include <sstream>

namespace
{

const std::string HeaderWord = "slot";
const std::string CodePrefix = "U+";
constexpr char CommentMark = ';';

std::string hexCode(int code)
{
    char text[8];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

bool isBetweenBlocks(const std::string& line)
{
    return line.empty() || line.front() == CommentMark;
}

bool isHeader(const std::string& line)
{
    // The space is part of the match, so a line starting with "slots" is no header. A line shorter
    // than the prefix just compares unequal.
    return line.compare(0, HeaderWord.size() + 1, HeaderWord + " ") == 0;
}

// Reads the next line without its end, whether the file ends lines with LF or CR LF.
bool nextLine(std::istream& in, std::string& line, int& lineNumber)
{
    if (!std::getline(in, line))
        return false;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

bool GlyphArtReader::read(const std::string& text)
{
    glyphs_.clear();
    error_.clear();
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (nextLine(in, line, lineNumber)) {
        if (isBetweenBlocks(line))
            continue;
        if (glyphs_.size() == static_cast<std::size_t>(GlyphCount))
            return fail(lineNumber,
                        "text after the last slot (" + std::to_string(GlyphCount - 1) + ")");
        GlyphRecord glyph;
        // Faults in the rows or the finished glyph are reported at the header's line, because
        // lineNumber moves on while the rows are read.
        const int headerLine = lineNumber;
        if (!readHeader(headerLine, line, glyph))
            return false;
        std::vector<std::string> rows;
        // The size test comes first so that a full block does not swallow the line after it. A
        // line that ends the block early is already consumed, but that loses nothing: readRows()
        // rejects the short block and reading stops.
        while (static_cast<int>(rows.size()) < RowCount && nextLine(in, line, lineNumber)) {
            if (isBetweenBlocks(line) || isHeader(line))
                break;
            rows.push_back(line);
        }
        if (!readRows(headerLine, rows, glyph))
            return false;
        std::string problem;
        if (!BuiltInFontRules::check(static_cast<int>(glyphs_.size()), glyph, problem))
            return fail(headerLine, problem);
        glyphs_.push_back(glyph);
    }
    if (glyphs_.size() != static_cast<std::size_t>(GlyphCount))
        return fail(lineNumber, "the art ends after " + std::to_string(glyphs_.size()) +
                                    " slots; it must hold " + std::to_string(GlyphCount));
    return true;
}

bool GlyphArtReader::fail(int lineNumber, const std::string& message)
{
    // The slot at fault is the size of the list, so it must be taken before the list is cleared.
    // With all 262 glyphs stored there is no such slot, and codeOf() would throw, so the message
    // then names only the line.
    const int slot = static_cast<int>(glyphs_.size());
    error_ = "line " + std::to_string(lineNumber) + ": ";
    if (slot < GlyphCount)
        error_ +=
            "slot " + std::to_string(slot) + " (" + hexCode(BuiltInFontRules::codeOf(slot)) + "): ";
    error_ += message;
    glyphs_.clear();
    return false;
}

bool GlyphArtReader::readHeader(int lineNumber, const std::string& line, GlyphRecord& glyph)
{
    const int slot = static_cast<int>(glyphs_.size());
    std::istringstream words(line);
    std::string word;
    std::string number;
    std::string code;
    // Words after the code are not looked at, which leaves room for the label. Missing words stay
    // empty and fail the tests below.
    words >> word >> number >> code;
    const std::string expected = HeaderWord + " " + std::to_string(slot) + " " + CodePrefix;
    // The number is compared as text, so "07" is refused for slot 7.
    if (word != HeaderWord || number != std::to_string(slot))
        return fail(lineNumber,
                    "expected a header \"" + expected + "...\", found \"" + line + "\"");
    // Exactly four hex digits keep the value within 0xFFFF, so stoul() cannot throw and the cast
    // loses nothing. Whether the code suits the slot is left to BuiltInFontRules::check().
    const bool hexDigits =
        code.size() == CodePrefix.size() + 4 &&
        code.compare(0, CodePrefix.size(), CodePrefix) == 0 &&
        code.find_first_not_of("0123456789ABCDEF", CodePrefix.size()) == std::string::npos;
    if (!hexDigits)
        return fail(lineNumber, "the code must be written as U+ and four capital hex digits");
    glyph.Code =
        static_cast<std::uint16_t>(std::stoul(code.substr(CodePrefix.size()), nullptr, 16));
    return true;
}

bool GlyphArtReader::readRows(int headerLine, const std::vector<std::string>& rows,
                              GlyphRecord& glyph)
{
    if (static_cast<int>(rows.size()) != RowCount)
        return fail(headerLine, "expected " + std::to_string(RowCount) + " rows, found " +
                                    std::to_string(rows.size()));
    const std::string noColumns(1, NoColumns);
    // Row 1 settles the form and the width of the whole block; the count test above guarantees
    // that it exists.
    const bool empty = rows.front() == noColumns;
    const std::size_t width = empty ? 0 : rows.front().size();
    if (width > static_cast<std::size_t>(GlyphRecord::MaxWidth))
        return fail(headerLine, "width " + std::to_string(width) + " exceeds " +
                                    std::to_string(GlyphRecord::MaxWidth));
    for (int row = 0; row < RowCount; ++row) {
        const std::string& dots = rows[static_cast<std::size_t>(row)];
        const std::string rowName = "row " + std::to_string(row + 1);
        if (empty) {
            if (dots != noColumns)
                return fail(headerLine, rowName + " must be \"-\" like row 1");
            continue;
        }
        if (dots.size() != width)
            return fail(headerLine, rowName + " has " + std::to_string(dots.size()) +
                                        " columns, row 1 has " + std::to_string(width));
        const std::size_t stray = dots.find_first_not_of(std::string{Lit, Dark});
        if (stray != std::string::npos)
            return fail(headerLine, rowName + " holds a stray character '" + dots.substr(stray, 1) +
                                        "' in column " + std::to_string(stray + 1));
        // Row 1 is the top row, drawn by bit 6.
        const auto bit = static_cast<std::uint8_t>(1u << (RowCount - 1 - row));
        // Each row adds its bit to the columns it lights, keeping those of the rows above: "#.#"
        // as row 1 sets 0x40 in columns 0 and 2, and the same text as row 7 adds 0x01, giving
        // 0x41.
        for (std::size_t column = 0; column < width; ++column)
            if (dots[column] == Lit)
                glyph.Columns[column] = static_cast<std::uint8_t>(glyph.Columns[column] | bit);
    }
    glyph.Width = static_cast<std::uint8_t>(width);
    return true;
}
