/*
 * Keeps the geometry and scroll position of a grid, leaving the drawing of a cell to a callback
 * and the meaning of mouse and wheel input to signals. The scroll bar and `left` hold the same
 * column, even while the bar is hidden: setLeftCol() moves the bar, and scrollContentsBy() takes
 * the bar's value back and repaints. Whatever changes how many columns fit also renews the bar's
 * range. Painting and hit testing share one cell pitch, so a point is found in the cell that was
 * drawn there.
 */
#include "drawgrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace
{
constexpr int borderWidth = 2;
constexpr int wheelStep = 120; // angle delta of one notch
} // namespace

DrawGrid::DrawGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(borderWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true);
}

void DrawGrid::setCellPainter(CellPainter painter)
{
    cellPainter = std::move(painter);
    viewport()->update();
}

void DrawGrid::setColCount(int count)
{
    cols = std::max(count, 1);
    // The range comes first, because the bar clamps the value that setLeftCol() gives it.
    updateScrollBar();
    setLeftCol(left);
    viewport()->update();
}

void DrawGrid::setRowCount(int count)
{
    rows = std::max(count, 1);
    viewport()->update();
}

// Width and height must each stay above 0 together with the line width, since the pitch is a
// divisor elsewhere.
void DrawGrid::setCellSize(int width, int height)
{
    cellWidth = width;
    cellHeight = height;
    updateScrollBar();
    viewport()->update();
}

void DrawGrid::setGridLineWidth(int width)
{
    lineWidth = width;
    updateScrollBar();
    viewport()->update();
}

void DrawGrid::setBackground(const QColor& colour)
{
    QPalette pal = viewport()->palette();
    // The fallback is read from the grid's own palette, which this method leaves alone; the
    // viewport's may still hold an earlier colour.
    pal.setColor(QPalette::Base, colour.isValid() ? colour : palette().color(QPalette::Base));
    viewport()->setPalette(pal);
    viewport()->update();
}

QColor DrawGrid::background() const
{
    return viewport()->palette().color(QPalette::Base);
}

void DrawGrid::setHorizontalScrollBarShown(bool shown)
{
    setHorizontalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    updateScrollBar();
}

void DrawGrid::setLeftCol(int col)
{
    // The last column stops at the right edge: with 100 columns and 30 visible, the highest first
    // column is 70.
    const int highest = std::max(cols - std::max(visibleColCount(), 1), 0);
    left = std::clamp(col, 0, highest);
    // A changed value comes back through scrollContentsBy(), which sets `left` to the same column.
    if (horizontalScrollBar()->value() != left)
        horizontalScrollBar()->setValue(left);
    viewport()->update();
}

int DrawGrid::visibleColCount() const
{
    // A column's trailing grid line need not be visible for the column to count.
    return (viewport()->width() + lineWidth) / pitchX();
}

QRect DrawGrid::cellRect(int col, int row) const
{
    // A column scrolled out on the left gets a negative x; nothing is clipped here.
    return QRect((col - left) * pitchX(), row * pitchY(), cellWidth, cellHeight);
}

bool DrawGrid::cellAt(const QPoint& point, int& col, int& row) const
{
    if (point.x() < 0 || point.y() < 0 || point.x() >= viewport()->width() ||
        point.y() >= viewport()->height())
        return false;
    const int c = left + point.x() / pitchX();
    const int r = point.y() / pitchY();
    // The remainder tells a cell from the line behind it: with 16-pixel cells and a 1-pixel line,
    // x = 16 hits the line and x = 17 the next column. `col` and `row` are written only on
    // success.
    if (c >= cols || r >= rows || point.x() % pitchX() >= cellWidth ||
        point.y() % pitchY() >= cellHeight)
        return false;
    col = c;
    row = r;
    return true;
}

void DrawGrid::repaintCell(int col, int row)
{
    // Paints at once instead of waiting for the event loop, and only this cell, as paintEvent()
    // skips those outside the dirty area.
    viewport()->repaint(cellRect(col, row));
}

void DrawGrid::paintEvent(QPaintEvent* event)
{
    if (!cellPainter)
        return;
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    // Rounding down without the - 1 takes in a column cut by the right edge: 175 pixels at a pitch
    // of 17 reach up to left + 10.
    const int lastCol = std::min(cols - 1, left + viewport()->width() / pitchX());
    const int lastRow = std::min(rows - 1, viewport()->height() / pitchY());
    for (int row = 0; row <= lastRow; ++row) {
        for (int col = left; col <= lastCol; ++col) {
            const QRect rect = cellRect(col, row);
            if (rect.intersects(dirty))
                cellPainter(painter, col, row, rect);
        }
    }
}

void DrawGrid::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mousePressed(event->button(), event->position().toPoint());
}

void DrawGrid::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(event->position().toPoint());
}

void DrawGrid::mouseReleaseEvent(QMouseEvent* event)
{
    emit mouseReleased(event->button(), event->position().toPoint());
}

void DrawGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is a second press to the painting code.
    mousePressEvent(event);
}

void DrawGrid::wheelEvent(QWheelEvent* event)
{
    // Fine wheels send parts of a notch, which add up here: three deltas of 50 give one step and
    // leave 30. Division rounds towards zero, so turning down works alike, -150 giving -1 and
    // leaving -30.
    wheelRemainder += event->angleDelta().y();
    const int steps = wheelRemainder / wheelStep;
    wheelRemainder -= steps * wheelStep;
    if (steps != 0)
        emit wheelTurned(steps);
    event->accept();
}

void DrawGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // More room can lower the highest first column; the bar then clamps its value, and
    // scrollContentsBy() moves the grid along.
    updateScrollBar();
}

void DrawGrid::scrollContentsBy(int, int)
{
    left = horizontalScrollBar()->value();
    viewport()->update();
}

void DrawGrid::updateScrollBar()
{
    QScrollBar* bar = horizontalScrollBar();
    // At least one column counts as visible, so that the last one can be reached even when a cell
    // is wider than the viewport.
    bar->setRange(0, std::max(cols - std::max(visibleColCount(), 1), 0));
    bar->setPageStep(std::max(visibleColCount(), 1));
    bar->setSingleStep(1);
}

void DrawGrid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    emit focusEntered();
}
