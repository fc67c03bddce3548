/*
 * Lets the user paint the dots of a column buffer with the mouse or the keyboard. Mouse strokes
 * and the cursor's toggle both end in setDot, which changes one bit, recomputes the length and
 * repaints; drawing and the spoken text read the same Columns and ColumnsLen. The caller fills
 * these before showing the dialog, because FormShow then takes the snapshot that edited() compares
 * with. Edits go straight into Columns, so Cancel does not undo them: after it the caller must
 * drop the contents.
 */
#include "tformedit.h"

#include "columnline.h"
#include "drawgrid.h"
#include "gridcursor.h"
#include "ledcolumn.h"
#include "windowfont.h"

#include <QAccessible>
#include <QFont>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace
{
constexpr int clientWidth = 591;
constexpr int clientHeight = 208;
constexpr int fontPixels = 11;
constexpr int gridColumns = 256;
constexpr int gridRows = LedColumn::Rows;
constexpr int cellSize = 16;
constexpr int gridLine = 1;
constexpr QColor litColour(255, 0, 0);
constexpr QColor darkColour(0, 0, 0);

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QRect& geometry)
{
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(name);
    push->setGeometry(geometry);
    return push;
}
} // namespace

TFormEdit::TFormEdit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormEdit"));
    setWindowTitle(tr("Edit"));
    setFont(WindowFont::sansSerif(QStringLiteral("MS Sans Serif"), fontPixels));
    setFixedSize(clientWidth, clientHeight);

    // The member of the same name hides the class here, hence the `::`; before `::mousePressed`
    // below, only a type or namespace is looked up.
    DrawGrid = new ::DrawGrid(this);
    DrawGrid->setObjectName(QStringLiteral("DrawGrid"));
    DrawGrid->setGeometry(16, 16, 563, 140);
    DrawGrid->setColCount(gridColumns);
    DrawGrid->setRowCount(gridRows);
    DrawGrid->setCellSize(cellSize, cellSize);
    DrawGrid->setGridLineWidth(gridLine);
    DrawGrid->setBackground(Qt::black);
    DrawGrid->setHorizontalScrollBarShown(true);
    DrawGrid->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        DrawGridDrawCell(painter, col, row, rect);
    });
    connect(DrawGrid, &DrawGrid::mousePressed, this, &TFormEdit::DrawGridMouseDown);
    connect(DrawGrid, &DrawGrid::mouseMoved, this, &TFormEdit::DrawGridMouseMove);
    connect(DrawGrid, &DrawGrid::mouseReleased, this, &TFormEdit::DrawGridMouseUp);

    Button1 = button(this, QStringLiteral("Button1"), tr("OK"), QRect(136, 168, 75, 25));
    Button2 = button(this, QStringLiteral("Button2"), tr("Cancel"), QRect(336, 168, 75, 25));
    // Enter accepts, from the grid too; Space there paints instead.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // End goes to the first free column, where the next dot would lengthen the line.
    Cursor = new GridCursor(
        DrawGrid, [this] { return editableColumns() - 1; }, [this] { return ColumnsLen; });
    // A dot beyond the length counts as dark whatever its bit says, as it is drawn. With length
    // 10, a bit already set in column 12 shows dark, so toggling it lights it rather than clearing
    // it.
    connect(Cursor, &GridCursor::toggled, this, [this](int col, int row) {
        if (col < editableColumns())
            setDot(col, row, !(col < ColumnsLen && LedColumn::lights(Columns[col], row)));
        announceCursor();
    });
    connect(Cursor, &GridCursor::moved, this, &TFormEdit::announceCursor);

    DrawGrid->setAccessibleName(tr("Dots of the picture"));
    setTabOrder(DrawGrid, Button1);
    setTabOrder(Button1, Button2);
}

void TFormEdit::showEvent(QShowEvent* event)
{
    // QDialog centres the window over its parent here.
    QDialog::showEvent(event);
    // A window restored by the window system is not being shown anew.
    if (!event->spontaneous())
        FormShow();
}

void TFormEdit::FormShow()
{
    // A stroke cut off when the dialog last closed must not go on painting in this showing.
    HeldButton = StrokeButton::None;
    handedIn = Columns;
    handedInLen = ColumnsLen;
    DrawGrid->setLeftCol(0);
    Cursor->reset();
    DrawGrid->setFocus(Qt::OtherFocusReason);
    announceCursor();
}

bool TFormEdit::edited() const
{
    // The length counts too: a dot lit on an empty line and cleared again restores the bytes, but
    // the length stays grown, so this is still true.
    return ColumnsLen != handedInLen || Columns != handedIn;
}

void TFormEdit::keyPressEvent(QKeyEvent* event)
{
    // A stray Escape must not throw away dots painted here; Cancel still does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && edited()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString TFormEdit::spokenCursor() const
{
    const int col = Cursor->col();
    const int row = Cursor->row();
    // The length comes from the caller, so the second test keeps the index inside the buffer.
    const bool lit = col < ColumnsLen && col < ColumnsSize && LedColumn::lights(Columns[col], row);
    const QString place = tr("Row %1 of %2, column %3 of %4")
                              .arg(row + 1)
                              .arg(gridRows)
                              .arg(col + 1)
                              .arg(editableColumns());
    return lit ? tr("%1, lit").arg(place) : tr("%1, dark").arg(place);
}

void TFormEdit::announceCursor() const
{
    // The event carries no text: a listener asks for the description again, so the dot or cursor
    // must have changed before this call.
    QAccessibleEvent event(DrawGrid, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void TFormEdit::DrawGridDrawCell(QPainter& painter, int col, int row, const QRect& rect)
{
    // Bits beyond the length stay in the buffer but are drawn dark.
    const bool lit = col < ColumnsLen && col < ColumnsSize && LedColumn::lights(Columns[col], row);
    painter.fillRect(rect, lit ? litColour : darkColour);
    Cursor->paint(painter, col, row, rect);
}

void TFormEdit::DrawGridMouseDown(Qt::MouseButton button, const QPoint& point)
{
    // Set before the hit test, so a press that misses the cells still starts a stroke, which
    // paints once the pointer reaches one.
    HeldButton = button == Qt::LeftButton    ? StrokeButton::Left
                 : button == Qt::RightButton ? StrokeButton::Right
                                             : StrokeButton::None;
    if (HeldButton == StrokeButton::None)
        return;
    int col = 0;
    int row = 0;
    if (!DrawGrid->cellAt(point, col, row) || col >= editableColumns())
        return;
    setDot(col, row, HeldButton == StrokeButton::Left);
}

// Indexes Columns unchecked: `col` must be below editableColumns(), which both callers test first.
void TFormEdit::setDot(int col, int row, bool lit)
{
    // Bit 7 is no row; it stays as the caller handed it in.
    const std::uint8_t bit = LedColumn::rowBit(row);
    if (lit)
        Columns[col] |= bit;
    else
        Columns[col] &= static_cast<std::uint8_t>(~bit);
    const std::int32_t before = ColumnsLen;
    UpdateLength();
    // A longer line lights dots that were handed in beyond the old length, anywhere in view.
    if (ColumnsLen != before)
        DrawGrid->viewport()->repaint();
    else
        DrawGrid->repaintCell(col, row);
}

void TFormEdit::DrawGridMouseMove(const QPoint& point)
{
    // Each move repeats the press at the new point; painting the same dot twice changes nothing,
    // as setDot sets a state and does not toggle.
    if (HeldButton == StrokeButton::Left)
        DrawGridMouseDown(Qt::LeftButton, point);
    else if (HeldButton == StrokeButton::Right)
        DrawGridMouseDown(Qt::RightButton, point);
}

void TFormEdit::DrawGridMouseUp(Qt::MouseButton, const QPoint&)
{
    HeldButton = StrokeButton::None;
}

void TFormEdit::UpdateLength()
{
    // Only columns the grid offers are examined, so lit bits behind them cannot stretch the line.
    ColumnsLen = ColumnLine::updatedLength(Columns.data(), editableColumns(), ColumnsLen);
}

int TFormEdit::editableColumns() const
{
    // Worked out at each call because callers change the grid's column count after construction.
    return std::min(DrawGrid->colCount(), ColumnsSize);
}
