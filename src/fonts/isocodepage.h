#pragma once

#include <QString>

#include <iconv.h>

#include <cstdint>
#include <memory>
#include <type_traits>

// One part of ISO-8859 (a single-byte code page), converted by the C library without
// transliteration, so a character the page lacks is refused rather than replaced by a look-alike.
// Part 1 maps each byte to the character of the same number, without the library.
class IsoCodePage
{
public:
    static constexpr int FirstPart = 1;
    static constexpr int LastPart = 15;
    // ISO-8859-12 was never published: that part converts nothing.
    static constexpr int MissingPart = 12;
    static constexpr int Latin1Part = 1;
    // Takes the place of a character the page lacks when a whole text is encoded.
    static constexpr std::uint8_t DefaultByte = '?';
    // Takes the place of a byte the page leaves undefined when bytes are decoded.
    static constexpr char16_t UndefinedChar = u'\uFFFD';

    // Part n of ISO-8859; a part outside 1 to 15, or 12, converts nothing.
    explicit IsoCodePage(int part);

    int part() const { return part_; }
    // False when no conversion exists for the part: then every conversion fails.
    bool isAvailable() const;

    // The UTF-16 unit of `byte`, or 0 when the page leaves it undefined or is not available.
    char16_t toUnicode(std::uint8_t byte) const;
    // The byte of `unit`; false when the page lacks the character (or the unit is half of a
    // surrogate pair).
    bool fromUnicode(char16_t unit, std::uint8_t& byte) const;
    // Whether `unit` can be stored and read back unchanged: its byte is not 0 and decodes to
    // `unit` itself, so a look-alike a converter might put in the character's place is refused.
    bool isEncodable(char16_t unit) const;
    // Writes one byte per UTF-16 unit of `text` into `out`, DefaultByte for a unit the page lacks,
    // and returns their number; 0 when the text needs more than `maxBytes` or the page is not
    // available.
    int encode(const QString& text, std::uint8_t* out, int maxBytes) const;
    // One UTF-16 unit per byte, UndefinedChar for a byte the page leaves undefined; the empty
    // text when the page is not available.
    QString decode(const std::uint8_t* bytes, int count) const;

private:
    struct ConverterCloser {
        void operator()(std::remove_pointer_t<iconv_t>* converter) const;
    };
    using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, ConverterCloser>;

    bool decodeByte(std::uint8_t byte, char16_t& unit) const;

    int part_;
    Converter toUtf16_;
    Converter fromUtf16_;
};
