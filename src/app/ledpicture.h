#pragma once

#include <QByteArray>
#include <QPixmap>

// Columns of LEDs drawn as a small picture, round dots as the preview draws them: what a fitted
// picture or an icon will look like on the badge.
class LedPicture
{
public:
    // `cell` device-independent pixels to an LED, drawn with `ratio` device pixels to each.
    static QPixmap draw(const QByteArray& columns, int cell, qreal ratio);
    // Only the lit LEDs, as square dots of `colour` on nothing: legible where a picture is as
    // small as a menu's icons.
    static QPixmap drawLit(const QByteArray& columns, int cell, qreal ratio, const QColor& colour);
};
