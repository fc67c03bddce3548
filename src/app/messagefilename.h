#pragma once

#include <QString>
#include <QStringList>

// The name a message file's Save dialog suggests: the last file's, else one made from the first
// text message, else "badge.json".
class MessageFileName
{
public:
    // A name from a text is cut to this many characters before ".json".
    static constexpr int MaxStemLength = 64;

    static QString suggested(const QString& lastFile, const QStringList& texts);
    // `text` as a file name's stem: letters, digits, '-' and '_' kept, every other run of
    // characters a space, no '-' in front (it would read as an option); empty when nothing is
    // left.
    static QString stem(const QString& text);
};
