#pragma once

#include <QCoreApplication>
#include <QStringList>

struct EditedMessages;

// What the preview names each message by while it plays: its number and its text, cut short,
// or the size of its picture ("Message 5: picture, 212 columns").
class MessageTitles
{
    Q_DECLARE_TR_FUNCTIONS(MessageTitles)
public:
    // Characters of a text the title keeps; a longer one ends in "…".
    static constexpr int TextLength = 32;

    // Six titles, one per message, in order.
    static QStringList of(const EditedMessages& messages);
};
