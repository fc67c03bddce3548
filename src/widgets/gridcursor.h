#pragma once

#include <QObject>

#include <functional>

class DrawGrid;
class QPainter;
class QRect;

// The keyboard's way on a DrawGrid of dots: the arrows move a cursor, Home and End go to the
// line's ends, Space asks the owner to turn the dot under it on or off. The cursor stays in view
// and is outlined while the grid has the focus.
class GridCursor : public QObject
{
    Q_OBJECT
public:
    // `lastCol` is the last column the cursor may reach, `endCol` where End takes it; both are
    // asked at each key, as the line's length changes.
    GridCursor(DrawGrid* grid, std::function<int()> lastCol, std::function<int()> endCol);

    int col() const { return cursorCol; }
    int row() const { return cursorRow; }
    // Back on the first dot, as when the window is shown anew.
    void reset();
    // Outlines the cell at (col, row) when it is the cursor's and the grid has the focus.
    void paint(QPainter& painter, int col, int row, const QRect& rect) const;

signals:
    void toggled(int col, int row);
    // The cursor stands on another dot.
    void moved();

protected:
    // The grid's keys come here before it scrolls with them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was one of the cursor's.
    bool keyDown(int key);

    DrawGrid* grid;
    std::function<int()> lastCol;
    std::function<int()> endCol;
    int cursorCol = 0;
    int cursorRow = 0;
};
