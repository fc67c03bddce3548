/*
 * Converts between single bytes of an ISO-8859 page and UTF-16 units, one character per call of
 * iconv. The constructor opens one converter for each direction, which the unique_ptr members
 * close again; decodeByte and fromUnicode use them, and the whole-text methods loop over those
 * two. Part 1 goes round the converters, since there byte and character share the same number. An
 * iconv descriptor holds state even when it is used from a const method, so one object must not
 * convert on two threads at once.
 */
#include "isocodepage.h"

#include <array>

namespace
{

// Byte order is fixed so that no byte-order mark is written or expected.
constexpr char Utf16[] = "UTF-16LE";

iconv_t openConverter(const QByteArray& to, const QByteArray& from)
{
    // iconv_open reports failure as -1, not null. It is turned into null here so that the
    // unique_ptr counts as empty and does not pass -1 to iconv_close.
    const iconv_t converter = iconv_open(to.constData(), from.constData());
    return converter == reinterpret_cast<iconv_t>(-1) ? nullptr : converter;
}

// Converts all of `in`; true only when every input byte was converted and nothing was replaced.
bool convert(iconv_t converter, std::array<char, 2>& in, std::size_t inLength,
             std::array<char, 4>& out, std::size_t& outLength)
{
    // The pages and UTF-16LE carry no shift state, but a reset keeps each call independent.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = inLength;
    std::size_t outLeft = out.size();
    // iconv returns the number of irreversible conversions, or (size_t)-1 on an error, so the
    // single test against 0 below turns away both.
    const std::size_t replaced = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    outLength = out.size() - outLeft;
    return replaced == 0 && inLeft == 0;
}

} // namespace

void IsoCodePage::ConverterCloser::operator()(std::remove_pointer_t<iconv_t>* converter) const
{
    iconv_close(converter);
}

IsoCodePage::IsoCodePage(int part) : part_(part)
{
    if (part < FirstPart || part > LastPart || part == MissingPart)
        return;
    // Part 1 is Unicode's first 256 characters: it needs no converter, which spares loading the
    // C library's converters when a program starts.
    if (part == Latin1Part)
        return;
    const QByteArray name = "ISO-8859-" + QByteArray::number(part);
    toUtf16_.reset(openConverter(Utf16, name));
    fromUtf16_.reset(openConverter(name, Utf16));
}

bool IsoCodePage::isAvailable() const
{
    return part_ == Latin1Part || (toUtf16_ && fromUtf16_);
}

bool IsoCodePage::decodeByte(std::uint8_t byte, char16_t& unit) const
{
    if (part_ == Latin1Part) {
        unit = byte;
        return true;
    }
    if (!isAvailable())
        return false;
    std::array<char, 2> in{static_cast<char>(byte), 0};
    std::array<char, 4> out{};
    std::size_t written = 0;
    if (!convert(toUtf16_.get(), in, 1, out, written) || written != sizeof(char16_t))
        return false;
    // The low byte comes first: in part 15 the byte A4 is the euro sign, which arrives as AC 20
    // and is put together as 0x20AC.
    unit = static_cast<char16_t>(static_cast<std::uint8_t>(out[0]) |
                                 (static_cast<std::uint8_t>(out[1]) << 8));
    return true;
}

char16_t IsoCodePage::toUnicode(std::uint8_t byte) const
{
    char16_t unit = 0;
    return decodeByte(byte, unit) ? unit : 0;
}

bool IsoCodePage::fromUnicode(char16_t unit, std::uint8_t& byte) const
{
    if (part_ == Latin1Part) {
        if (unit > 0xFF)
            return false;
        byte = static_cast<std::uint8_t>(unit);
        return true;
    }
    if (!isAvailable())
        return false;
    std::array<char, 2> in{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    std::array<char, 4> out{};
    std::size_t written = 0;
    if (!convert(fromUtf16_.get(), in, in.size(), out, written) || written != 1)
        return false;
    byte = static_cast<std::uint8_t>(out[0]);
    return true;
}

bool IsoCodePage::isEncodable(char16_t unit) const
{
    std::uint8_t byte = 0;
    return fromUnicode(unit, byte) && byte != 0 && toUnicode(byte) == unit;
}

int IsoCodePage::encode(const QString& text, std::uint8_t* out, int maxBytes) const
{
    if (!isAvailable() || text.size() > maxBytes)
        return 0;
    int count = 0;
    for (const QChar unit : text) {
        std::uint8_t byte = 0;
        out[count++] = fromUnicode(unit.unicode(), byte) ? byte : DefaultByte;
    }
    return count;
}

QString IsoCodePage::decode(const std::uint8_t* bytes, int count) const
{
    QString text;
    if (!isAvailable())
        return text;
    text.reserve(count);
    for (int i = 0; i < count; ++i) {
        char16_t unit = 0;
        text.append(QChar(decodeByte(bytes[i], unit) ? unit : UndefinedChar));
    }
    return text;
}
