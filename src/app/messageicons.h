#pragma once

#include <QPixmap>

// The 32 x 32 icons in front of the message rows: a page with a red letter A for a text
// message, a page with a paint brush for a graphic message. Painted here, so the program
// carries no image files, and painted for the screen's device pixel ratio, so that they stay
// sharp at any scale.
class MessageIcons
{
public:
    static constexpr int Size = 32;

    // Size x Size device-independent pixels, drawn with `ratio` device pixels to each.
    static QPixmap textIcon(qreal ratio);
    static QPixmap graphicIcon(qreal ratio);
};
