#pragma once

#include "badgecontent.h"

#include <QDateTime>
#include <QString>

// The window's edits that no Send has written, kept as a message file in the user's data folder
// when the badge goes or the program is ended by a signal, so that they are offered back when a
// badge is read next instead of being lost.
class UnsentDraft
{
public:
    explicit UnsentDraft(const QString& folder);

    QString path() const { return file; }
    // Writes `content` as a message file, whole or not at all; false with `error` saying why.
    [[nodiscard]] bool save(const BadgeContent& content, const BadgeDescriptor& descriptor,
                            QString& error) const;
    // When the draft there is was saved; invalid when there is none.
    QDateTime savedAt() const;
    void remove() const;

private:
    QString file;
};
