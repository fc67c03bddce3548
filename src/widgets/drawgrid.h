#pragma once

#include <QAbstractScrollArea>
#include <QColor>

#include <functional>

class QPainter;

// A grid of equal cells that its owner paints cell by cell, with a sunken two-pixel border.
// The gaps between cells (the grid lines) show the background colour. Scrolling moves by whole
// columns; the horizontal scroll bar is shown only when asked for.
class DrawGrid : public QAbstractScrollArea
{
    Q_OBJECT
public:
    using CellPainter = std::function<void(QPainter& painter, int col, int row, const QRect& rect)>;

    explicit DrawGrid(QWidget* parent = nullptr);

    void setCellPainter(CellPainter painter);
    void setColCount(int count);
    int colCount() const { return cols; }
    void setRowCount(int count);
    int rowCount() const { return rows; }
    void setCellSize(int width, int height);
    void setGridLineWidth(int width);
    void setBackground(const QColor& colour); // an invalid colour leaves the palette's
    QColor background() const;
    void setHorizontalScrollBarShown(bool shown);

    // First visible column.
    int leftCol() const { return left; }
    void setLeftCol(int col);
    // Columns that fit completely into the visible area.
    int visibleColCount() const;

    // Cell rectangle in viewport coordinates.
    QRect cellRect(int col, int row) const;
    // The cell under a viewport point; false when the point lies in no cell.
    bool cellAt(const QPoint& point, int& col, int& row) const;
    void repaintCell(int col, int row);

signals:
    void mousePressed(Qt::MouseButton button, const QPoint& point);
    void mouseMoved(const QPoint& point);
    void mouseReleased(Qt::MouseButton button, const QPoint& point);
    // Positive steps turn the wheel up, negative steps down.
    void wheelTurned(int steps);
    void focusEntered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollBar();
    int pitchX() const { return cellWidth + lineWidth; }
    int pitchY() const { return cellHeight + lineWidth; }

    CellPainter cellPainter;
    int cols = 1;
    int rows = 1;
    int cellWidth = 16;
    int cellHeight = 16;
    int lineWidth = 1;
    int left = 0;
    int wheelRemainder = 0;
};
