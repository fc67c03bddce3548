/*
 * Builds a table whose fixed row and column exist twice: as hidden model cells, which cellText()
 * reads, and as header sections, which are drawn. setCellText() keeps the two in step, so fixed
 * texts have to be set through it. A selection is reported by currentChanged() when the current
 * cell changes and by mousePressEvent() when the press hits the cell that was already current.
 */
#include "stringgrid.h"

#include "celltextdelegate.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace
{
constexpr int gridLineWidth = 1;
constexpr int borderWidth = 2;
} // namespace

StringGrid::StringGrid(int rows, int cols, int cellSize, QWidget* parent)
    : QTableWidget(rows, cols, parent)
{
    // The fixed row and column are drawn by the headers; their model cells stay hidden.
    const int pitch = cellSize + gridLineWidth;
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        // The style's own minimum may be larger than a small pitch, so it is set as well.
        header->setMinimumSectionSize(pitch);
        header->setDefaultSectionSize(pitch);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    horizontalHeader()->setFixedHeight(pitch);
    verticalHeader()->setFixedWidth(pitch);
    setRowHidden(0, true);
    setColumnHidden(0, true);
    setCornerButtonEnabled(false);

    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(borderWidth);
    setShowGrid(true);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabKeyNavigation(false);
    setItemDelegate(new CellTextDelegate(this));
}

QString StringGrid::cellText(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void StringGrid::setCellText(int row, int col, const QString& text)
{
    if (QTableWidgetItem* cell = item(row, col)) {
        cell->setText(text);
    } else {
        cell = new QTableWidgetItem(text);
        cell->setTextAlignment(Qt::AlignCenter);
        // Without flags a fixed cell is neither enabled nor selectable.
        if (row == 0 || col == 0)
            cell->setFlags(Qt::NoItemFlags);
        setItem(row, col, cell);
    }
    if (row == 0)
        setHorizontalHeaderItem(col, new QTableWidgetItem(text));
    if (col == 0)
        setVerticalHeaderItem(row, new QTableWidgetItem(text));
}

void StringGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // Only the left button selects; the others are left to the owner.
    if (event->button() == Qt::LeftButton) {
        // Read before the base handler runs, as that may move the current cell. Such a move is
        // reported by currentChanged(); a press on the cell already current changes nothing there,
        // so it is reported here.
        const QModelIndex before = currentIndex();
        QTableWidget::mousePressEvent(event);
        const QModelIndex hit = indexAt(point);
        if (hit.isValid() && hit == before && hit == currentIndex())
            emit cellSelected(hit.column(), hit.row());
    } else {
        // The base handler is skipped, so the selection stays as it is.
        event->accept();
    }
    emit mousePressed(event->button(), point);
}

void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The current index also becomes invalid when no cell is current; that is not reported.
    QTableWidget::currentChanged(current, previous);
    if (current.isValid())
        emit cellSelected(current.column(), current.row());
}
