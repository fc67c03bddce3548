/*
 * Moves a cell cursor over a DrawGrid by filtering the grid's events before the grid sees them. A
 * move updates the position, scrolls if needed, repaints the old and the new cell and then emits
 * moved(). Space changes no dot here: it emits toggled() and leaves the rest to whoever listens.
 */
#include "gridcursor.h"

#include "drawgrid.h"

#include <QColor>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace
{
constexpr QColor cursorColour(255, 255, 0);
} // namespace

GridCursor::GridCursor(DrawGrid* grid, std::function<int()> lastCol, std::function<int()> endCol)
    : QObject(grid), grid(grid), lastCol(std::move(lastCol)), endCol(std::move(endCol))
{
    grid->installEventFilter(this);
}

void GridCursor::reset()
{
    cursorCol = 0;
    cursorRow = 0;
}

void GridCursor::paint(QPainter& painter, int col, int row, const QRect& rect) const
{
    if (col != cursorCol || row != cursorRow || !grid->hasFocus())
        return;
    painter.setPen(cursorColour);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, so it is shrunk
    // by one to stay in the cell.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

bool GridCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grid)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key with a modifier, or one keyDown() does not know, gives false and goes on to the
        // grid.
        return key->modifiers() == Qt::NoModifier && keyDown(key->key());
    }
    // paint() draws the outline only with the focus, so the cell is stale when the focus comes or
    // goes.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        grid->repaintCell(cursorCol, cursorRow);
    return false;
}

bool GridCursor::keyDown(int key)
{
    // A negative last column counts as column 0.
    const int last = std::max(lastCol(), 0);
    // The line may have become shorter than where the cursor stood.
    int col = std::min(cursorCol, last);
    int row = cursorRow;
    switch (key) {
    case Qt::Key_Left:
        col = std::max(col - 1, 0);
        break;
    case Qt::Key_Right:
        col = std::min(col + 1, last);
        break;
    case Qt::Key_Up:
        row = std::max(row - 1, 0);
        break;
    case Qt::Key_Down:
        row = std::min(row + 1, grid->rowCount() - 1);
        break;
    case Qt::Key_Home:
        col = 0;
        break;
    case Qt::Key_End:
        col = std::clamp(endCol(), 0, last);
        break;
    case Qt::Key_Space:
        emit toggled(cursorCol, cursorRow);
        return true;
    default:
        return false;
    }
    const int oldCol = cursorCol;
    const int oldRow = cursorRow;
    cursorCol = col;
    cursorRow = row;
    // The cursor stays in view.
    const int visible = std::max(grid->visibleColCount(), 1);
    // With 20 columns visible from column 0, moving to column 20 makes column 1 the first.
    if (col < grid->leftCol())
        grid->setLeftCol(col);
    else if (col >= grid->leftCol() + visible)
        grid->setLeftCol(col - visible + 1);
    grid->repaintCell(oldCol, oldRow);
    grid->repaintCell(col, row);
    // A move key that can go no further at an edge emits this too.
    emit moved();
    return true;
}
