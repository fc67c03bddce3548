#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window goes on a screen: centred in the part that panels and docks leave free, and,
// when it is larger than that part, with its top left corner inside it, so that the title bar
// and the first controls can always be reached.
class ScreenPlacement
{
public:
    static QPoint centredWithin(const QSize& window, const QRect& available);
};
