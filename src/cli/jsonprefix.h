#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Whether bytes are the start of a JSON object that was cut off before its end, as a crash or
// a full disk leaves the line being written: everything up to the cut is well formed, and only
// the rest is missing. The parser's own error offset cannot tell this: it points at the start
// of a cut escape, character or literal, and at the end of some faults in the middle.
class JsonPrefix
{
public:
    // A key of the outermost object, as far as it goes.
    struct Member {
        // As written, escapes and all.
        QString key;
        bool keyWhole = false;
        // The first character of its value; none when the cut came before it.
        QChar valueStart;
    };

    // With the outermost object's members in `members`, so that the caller can tell whether
    // the object would have been one of its own.
    [[nodiscard]] static bool isCutObject(const QByteArray& bytes, QList<Member>& members);
};
