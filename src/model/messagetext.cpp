#include "messagetext.h"

#include "isocodepage.h"
#include "notinwords.h"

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
    const int composedCaret = result.caret;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (isEncodable(text[index].unicode())) {
            result.text.append(text[index]);
            continue;
        }
        if (index < composedCaret)
            --result.caret;
        // A character beyond the 16-bit range is named whole, once.
        if (text[index].isLowSurrogate() && index > 0 && text[index - 1].isHighSurrogate())
            continue;
        const bool pair = text[index].isHighSurrogate() && index + 1 < text.size() &&
                          text[index + 1].isLowSurrogate();
        const QString character = text.mid(index, pair ? 2 : 1);
        if (!result.dropped.contains(character))
            result.dropped << character;
    }
    result.caret = std::clamp(result.caret, 0, static_cast<int>(result.text.size()));
    result.changed = result.text != given;
    return result;
}

QByteArray MessageText::encode(const QString& text) const
{
    if (text.size() > MaxBytes)
        return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(text.size()));
    const int count = page.encode(text, bytes.data(), MaxBytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), count);
}

QString MessageText::refusedWords(const QStringList& characters) const
{
    return notInWords(characters, QStringLiteral("ISO-8859-%1").arg(page.part()));
}

QString MessageText::decode(const QByteArray& bytes) const
{
    return page.decode(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<int>(bytes.size()));
}
