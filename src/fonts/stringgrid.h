#pragma once

#include <QTableWidget>

// A grid of text cells whose row 0 and column 0 are fixed cells: row 0 stays at the top while the
// rows scroll, and neither can be selected. Both are kept in the model like every other cell.
class StringGrid : public QTableWidget
{
    Q_OBJECT
public:
    // `cellSize` is the inside of a cell; a one-pixel grid line follows each cell.
    StringGrid(int rows, int cols, int cellSize, QWidget* parent = nullptr);

    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);

signals:
    // Pressing any button on the grid.
    void mousePressed(Qt::MouseButton button, const QPoint& point);
    // A cell became the selected one, by the mouse or the keyboard; also a left press on the
    // cell that is already selected.
    void cellSelected(int col, int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // Cells are chosen by pointing or with the arrow keys, not by typing their text.
    void keyboardSearch(const QString&) override {}
};
