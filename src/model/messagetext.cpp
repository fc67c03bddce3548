/*
 * Converts between Unicode text and the bytes of one code page, which alone decides what is
 * encodable. The filter composes text before testing it, whereas firstRefused and encode take text
 * as given, so a separate combining mark is judged by itself there.
 */
#include "messagetext.h"

#include "isocodepage.h"

#include <algorithm>
#include <vector>

MessageText::MessageText(const IsoCodePage& page) : page(page) {}

bool MessageText::isEncodable(char16_t unit) const
{
    return page.isEncodable(unit);
}

int MessageText::firstRefused(const QString& text) const
{
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (!isEncodable(text[index].unicode()))
            return static_cast<int>(index);
    }
    return -1;
}

QString MessageText::normalized(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

MessageText::Filtered MessageText::filter(const QString& given, int caret) const
{
    const QString text = normalized(given);
    Filtered result;
    result.text.reserve(text.size());
    // The caret stays behind the same characters once those before it are composed.
    result.caret = static_cast<int>(
        normalized(given.left(std::clamp(caret, 0, static_cast<int>(given.size())))).size());
    // Kept fixed because index counts composed positions while result.caret shrinks. On a page
    // holding "é", take "e", a combining acute, a refused unit and "x" with caret 3: the composed
    // caret is 2, and dropping index 1 makes it 1, still behind "é".
    const int composedCaret = result.caret;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (isEncodable(text[index].unicode()))
            result.text.append(text[index]);
        else if (index < composedCaret)
            --result.caret;
    }
    result.caret = std::clamp(result.caret, 0, static_cast<int>(result.text.size()));
    result.changed = result.text != given;
    return result;
}

QByteArray MessageText::encode(const QString& text) const
{
    // Exactly MaxBytes code units still pass; a longer text gives an empty result, never a
    // shortened one.
    if (text.size() > MaxBytes)
        return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(text.size()));
    const int count = page.encode(text, bytes.data(), MaxBytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), count);
}

QString MessageText::decode(const QByteArray& bytes) const
{
    return page.decode(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<int>(bytes.size()));
}
