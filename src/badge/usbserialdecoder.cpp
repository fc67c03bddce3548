#include "usbserialdecoder.h"

namespace
{

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

struct SequenceShape {
    int length;
    unsigned char leadValueMask;
    char32_t lowest; // smaller values are overlong encodings
};

// The shape of the sequence that `lead` starts; length 0 for a byte that starts none.
SequenceShape shapeOf(unsigned char lead)
{
    if (lead < 0x80)
        return {1, 0x7F, 0};
    if ((lead & 0xE0) == 0xC0)
        return {2, 0x1F, 0x80};
    if ((lead & 0xF0) == 0xE0)
        return {3, 0x0F, 0x800};
    if ((lead & 0xF8) == 0xF0)
        return {4, 0x07, 0x10000};
    return {0, 0, 0};
}

// Callers must pass at most 0x10FFFF, or the halves leave the surrogate ranges. Example: 0x1F600
// has offset 0xF600, which gives 0xD83D and 0xDE00.
void appendCodePoint(QString& text, char32_t codePoint)
{
    if (codePoint > 0xFFFF) {
        const char32_t offset = codePoint - 0x10000;
        text.append(QChar(static_cast<char16_t>(0xD800 + (offset >> 10))));
        text.append(QChar(static_cast<char16_t>(0xDC00 + (offset & 0x3FF))));
    } else {
        text.append(QChar(static_cast<char16_t>(codePoint)));
    }
}

} // namespace

QString UsbSerialDecoder::fromSerialAttribute(const QByteArray& fileContent)
{
    QByteArray bytes = fileContent;
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    QString text = decodeUtf8(bytes);
    const int zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    return text;
}

QString UsbSerialDecoder::fromHidUevent(const QByteArray& ueventText)
{
    static const QByteArray key("\nHID_UNIQ=");
    static const QByteArray next("\nMODALIAS=");
    // Every line, the first too, then starts after a newline.
    const QByteArray text = '\n' + ueventText;
    const int found = text.indexOf(key);
    if (found < 0)
        return QString();
    const int start = found + key.size();
    const int end = text.indexOf(next, start);
    // With its one final newline, as the serial file holds it; the last line has its own.
    return fromSerialAttribute(end >= 0 ? text.mid(start, end - start) + '\n' : text.mid(start));
}

QString UsbSerialDecoder::decodeUtf8(const QByteArray& bytes)
{
    QString text;
    const auto byteAt = [&bytes](int index) { return static_cast<unsigned char>(bytes.at(index)); };
    int position = 0;
    while (position < bytes.size()) {
        const SequenceShape shape = shapeOf(byteAt(position));
        // The length test comes first because the loop below reads up to position + length - 1.
        bool valid = shape.length > 0 && position + shape.length <= bytes.size();
        char32_t codePoint = byteAt(position) & shape.leadValueMask;
        for (int i = 1; valid && i < shape.length; ++i) {
            valid = isContinuation(byteAt(position + i));
            codePoint = (codePoint << 6) | (byteAt(position + i) & 0x3F);
        }
        // C0 80 decodes to 0, below 0x80, and is refused as overlong. ED A0 80 gives 0xD800 and
        // passes: surrogates are deliberately not tested.
        valid = valid && codePoint >= shape.lowest && codePoint <= LastCodePoint;
        if (valid) {
            appendCodePoint(text, codePoint);
            position += shape.length;
        } else {
            text.append(QChar(ReplacementCharacter));
            // Stepping one byte lets decoding resume early: E2 82 41 gives two U+FFFD and then
            // 'A'.
            ++position;
        }
    }
    return text;
}

QString UsbSerialDecoder::fromWideString(const wchar_t* text)
{
    static_assert(sizeof(wchar_t) == 4, "hidapi's wide strings are taken as UTF-32");
    QString result;
    if (text == nullptr)
        return result;
    for (const wchar_t* unit = text; *unit != 0; ++unit) {
        // A negative wchar_t becomes a huge unsigned value here, so the one upper bound catches it
        // too.
        const auto codePoint = static_cast<char32_t>(*unit);
        appendCodePoint(result, codePoint <= LastCodePoint ? codePoint : ReplacementCharacter);
    }
    return result;
}
