#include "messagetext.h"

#include "isocodepage.h"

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

MessageText::Filtered MessageText::filter(const QString& text, int caret) const
{
    Filtered result;
    result.text.reserve(text.size());
    result.caret = caret;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (isEncodable(text[index].unicode()))
            result.text.append(text[index]);
        else if (index < caret)
            --result.caret;
    }
    result.dropped = result.text.size() != text.size();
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

QString MessageText::decode(const QByteArray& bytes) const
{
    return page.decode(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<int>(bytes.size()));
}
