#pragma once

#include <QPixmap>

// The 32 x 32 icons in front of the message rows: a page with a red letter A for a text
// message, a page with a paint brush for a graphic message. Painted here, so the program
// carries no image files.
class MessageIcons
{
public:
    static constexpr int Size = 32;

    static QPixmap textIcon();
    static QPixmap graphicIcon();
};
