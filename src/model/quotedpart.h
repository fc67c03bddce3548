#pragma once

#include <QString>

// Errors quote what the user gave (a field, a name, a text) only this far: a field of a megabyte
// would otherwise fill the terminal and bury the message.
constexpr qsizetype QuotedPartLength = 60;

// `text` as an error quotes it: whole when short, else its first QuotedPartLength UTF-16 units and
// an ellipsis, one unit fewer where the cut would split a character written as a pair.
inline QString quotedPart(const QString& text)
{
    if (text.size() <= QuotedPartLength)
        return text;
    const qsizetype length =
        text[QuotedPartLength - 1].isHighSurrogate() ? QuotedPartLength - 1 : QuotedPartLength;
    return text.left(length) + QChar(0x2026);
}
