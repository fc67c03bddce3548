#pragma once

#include "ledlook.h"

#include <QByteArray>
#include <QColor>
#include <QPixmap>

// LEDs drawn as the window shows them: round dots on the matrix's background, for the preview,
// a fitted picture and the icons' menu.
class LedPicture
{
public:
    static QColor colourOf(const LedLook::Rgb& rgb);
    // One LED of `colour` in its cell, `cell` device-independent pixels square, drawn with
    // `ratio` device pixels to each; copied, it costs far less than a round LED drawn anew.
    static QPixmap led(const QColor& colour, int cell, qreal ratio);
    // Columns of LEDs, lit at full brightness.
    static QPixmap draw(const QByteArray& columns, int cell, qreal ratio);
    // Only the lit LEDs, as square dots of `colour` on nothing: legible where a picture is as
    // small as a menu's icons.
    static QPixmap drawLit(const QByteArray& columns, int cell, qreal ratio, const QColor& colour);
};
