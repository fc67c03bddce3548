/*
 * Halves the spare room on each axis separately; a window too large for an axis starts at the
 * area's edge.
 */
#include "screenplacement.h"

#include <algorithm>

namespace
{
int centredStart(int start, int room, int extent)
{
    return start + std::max(room - extent, 0) / 2;
}
} // namespace

QPoint ScreenPlacement::centredWithin(const QSize& window, const QRect& available)
{
    return QPoint(centredStart(available.x(), available.width(), window.width()),
                  centredStart(available.y(), available.height(), window.height()));
}
