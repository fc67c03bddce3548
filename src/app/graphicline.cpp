/*
 * Edits one line of LED columns in a buffer handed in by the caller and shows it in a grid, with
 * caret, selection and undo. Typing, pasting, deleting and the column editor's result run inside
 * recorded(), which compares the state before and after and notes a real change in the history.
 * New content is drawn into a scratch line first, then takes the place of the selection. A line
 * that is read back or reset starts with an empty history.
 */
#include "graphicline.h"

#include "columnline.h"
#include "drawgrid.h"
#include "drawntext.h"
#include "glyphrecord.h"
#include "glyphsource.h"
#include "ledcolumn.h"
#include "picturecolumns.h"
#include "picturefile.h"
#include "tformedit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>

namespace
{
const QColor focusedBackground(0, 0, 0);
const QColor unfocusedBackground(128, 128, 128);
const QColor litColumnRow(255, 0, 0);
// Selected columns show in the desktop's usual blue behind their LEDs; the caret is a white line.
const QColor selectedBackground(48, 96, 200);
const QColor caretColour(255, 255, 255);
constexpr int caretWidth = 1;
// About three glyphs with their separators per wheel notch.
constexpr int wheelColumns = 18;
} // namespace

// The wheel connection captures this object's address and has the preview as its context, so the
// line must stay where it is for as long as the preview can emit.
GraphicLine::GraphicLine(std::uint8_t* columns, int bufferSize, std::int32_t& length,
                         DrawGrid* preview, QLineEdit* keyEdit)
    : columns(columns), bufferSize(bufferSize), length(length), grid(preview), edit_(keyEdit)
{
    // The preview has no scroll bar: the wheel is the way to see a long line's start.
    QObject::connect(preview, &DrawGrid::wheelTurned, preview,
                     [this](int steps) { scroll(steps); });
}

// The grid's column count, bounded by the buffer: 300 grid columns over 250 bytes give 250.
int GraphicLine::capacity() const
{
    return std::clamp(grid->colCount(), 0, bufferSize);
}

// Copies the whole buffer, not just the used columns, so bytes behind the length are restored too.
ColumnHistory::State GraphicLine::state() const
{
    return {QByteArray(reinterpret_cast<const char*>(columns), bufferSize), length, caretColumn()};
}

// The length is set before the caret moves, because the caret is placed against it. Callers report
// the change themselves.
void GraphicLine::restore(const ColumnHistory::State& saved)
{
    std::copy_n(saved.columns.constData(), std::min<qsizetype>(saved.columns.size(), bufferSize),
                columns);
    length = saved.length;
    caret.moveTo(saved.caret, false, length);
}

// The change must return a value, even a dummy one, since the result is stored and passed on. A
// change that leaves the state equal, such as Backspace at the line's start, adds no undo step and
// reports nothing.
template <typename Change> auto GraphicLine::recorded(Change change)
{
    const ColumnHistory::State before = state();
    const auto result = change();
    if (state() != before) {
        history.edited(before);
        changed();
    }
    return result;
}

// Drawing to the side shows how much there is to insert before the selection is given up. It makes
// no undo step itself, so callers wrap it in recorded().
template <typename Draw> int GraphicLine::insertDrawn(Draw draw)
{
    std::array<std::uint8_t, ColumnLine::BufferSize> drawn{};
    std::int32_t drawnLength = 0;
    // The scratch line takes no more than will fit once the selection is gone, and no more than
    // the array holds.
    ColumnLine part(drawn.data(), drawnLength, std::min(freeColumns(), ColumnLine::BufferSize));
    draw(part);
    // Nothing drawn leaves the selection as it was.
    if (drawnLength == 0)
        return 0;
    const ColumnCaret::Range replaced = selection();
    ColumnLine line(columns, length, capacity());
    line.remove(replaced.start, replaced.size());
    const int inserted = line.insert(
        replaced.start, QByteArray(reinterpret_cast<const char*>(drawn.data()), drawnLength));
    // The caret ends behind the new columns: 6 inserted at column 10 put it at 16.
    caret.moveTo(replaced.start + inserted, false, length);
    return inserted;
}

GraphicLine::Typed GraphicLine::type(const QString& text, const GlyphSource& fonts)
{
    DrawnText::Drawn drawn;
    recorded([&] {
        return insertDrawn([&](ColumnLine& line) { drawn = DrawnText::draw(line, text, fonts); });
    });
    return {drawn.kept.missing, !drawn.whole()};
}

QByteArray GraphicLine::sentColumns() const
{
    return ColumnLine::sentColumns(columns, length, bufferSize);
}

// Overwrites the bytes only: length, caret and history stay, and a shorter array leaves the rest
// of the buffer alone.
void GraphicLine::keepSent(const QByteArray& sent)
{
    std::copy_n(sent.constData(), std::min<qsizetype>(sent.size(), bufferSize), columns);
}

void GraphicLine::showRead(const QByteArray& read)
{
    length = ColumnLine::showRead(read, columns, capacity());
    caret.followEnd();
    // A line read back is shown from its start, wherever the last one was scrolled to.
    grid->setLeftCol(0);
    // Undo must not bring the previous line back over the one just read.
    forgetHistory();
    // Announced directly instead of through changed(), so the edited callback does not run for a
    // readback.
    announce();
}

// A lit LED hides the selection colour, and the caret is painted over both.
void GraphicLine::paintCell(QPainter& painter, int col, int row, const QRect& rect) const
{
    const bool lit = ColumnLine::lights(columns, length, bufferSize, col, row);
    const ColumnCaret::Range selected = selection();
    const bool inSelection = col >= selected.start && col < selected.end;
    // The viewport fills itself with the background before cells are painted: only the cells
    // that differ need a fill, which spares one per unlit cell at every repaint.
    if (lit || inSelection)
        painter.fillRect(rect, lit ? litColumnRow : selectedBackground);
    if (!focused)
        return;
    // Before its column, or behind the last one when the line is full.
    const int at = caretColumn();
    // A full line of 250 has its caret at 250, where no cell exists, so it is drawn on the last
    // pixel column of cell 249.
    if (col == at)
        painter.fillRect(QRect(rect.left(), rect.top(), caretWidth, rect.height()), caretColour);
    else if (at == capacity() && col == at - 1)
        painter.fillRect(
            QRect(rect.right() + 1 - caretWidth, rect.top(), caretWidth, rect.height()),
            caretColour);
}

// recorded() passes back the number of columns, so the glyph's own answer leaves through the
// captured flag.
bool GraphicLine::insert(const GlyphRecord& icon)
{
    bool fits = false;
    recorded([&] { return insertDrawn([&](ColumnLine& line) { fits = line.appendGlyph(icon); }); });
    return fits;
}

// A selection is removed whole, whichever key was pressed. Otherwise, with the caret at 5,
// Backspace takes column 4 and Delete takes column 5.
void GraphicLine::removeAtCaret(bool before)
{
    recorded([&] {
        ColumnCaret::Range removed = selection();
        if (removed.isEmpty())
            removed = before ? ColumnCaret::Range{removed.start - 1, removed.start}
                             : ColumnCaret::Range{removed.start, removed.start + 1};
        // Backspace with the caret at 0 gives the range -1 to 0, where there is no column.
        if (removed.start < 0)
            return 0;
        const int count =
            ColumnLine(columns, length, capacity()).remove(removed.start, removed.size());
        caret.moveTo(removed.start, false, length);
        return count;
    });
}

void GraphicLine::backspace()
{
    removeAtCaret(true);
}

void GraphicLine::deleteForward()
{
    removeAtCaret(false);
}

void GraphicLine::clear()
{
    recorded([this] {
        ColumnLine(columns, length, capacity()).clear();
        caret.followEnd();
        return true;
    });
}

// Caret moves make no undo step, but need a repaint because the caret is painted with the cells.
void GraphicLine::moveCaret(int column, bool extend)
{
    caret.moveTo(column, extend, length);
    grid->viewport()->update();
    announce();
}

void GraphicLine::stepCaret(int step, bool extend)
{
    caret.step(step, extend, length);
    grid->viewport()->update();
    announce();
}

void GraphicLine::selectAll()
{
    caret.selectAll(length);
    grid->viewport()->update();
    announce();
}

QByteArray GraphicLine::selectedColumns() const
{
    const ColumnCaret::Range selected = selection();
    return QByteArray(reinterpret_cast<const char*>(columns) + selected.start, selected.size());
}

QByteArray GraphicLine::cutSelected()
{
    const QByteArray picked = selectedColumns();
    // Without a selection removeAtCaret() would delete the column before the caret.
    if (!picked.isEmpty())
        removeAtCaret(true);
    return picked;
}

// The history goes last, since clear() itself records a step that could bring the old line back.
void GraphicLine::reset()
{
    clear();
    showStart();
    forgetHistory();
}

bool GraphicLine::paste(const QImage& picture)
{
    int appended = 0;
    recorded([&] {
        return insertDrawn(
            [&](ColumnLine& line) { appended = PictureColumns::append(line, picture); });
    });
    return appended == picture.width();
}

// The picture is loaded before the line is touched, so a failed load changes nothing.
bool GraphicLine::pasteFile(const QString& path, QString& warning, QString& error)
{
    QByteArray picture;
    if (!PictureFile::load(path, freeColumns(), picture, warning, error))
        return false;
    pasteColumns(picture);
    return true;
}

// Each byte is one column, asked for LED by LED. False means that fewer columns went in than were
// given.
bool GraphicLine::pasteColumns(const QByteArray& picture)
{
    const int inserted = recorded([&] {
        return insertDrawn([&](ColumnLine& line) {
            line.appendPicture(
                static_cast<int>(picture.size()), LedColumn::Rows, [&picture](int x, int y) {
                    return LedColumn::lights(static_cast<std::uint8_t>(picture[x]), y);
                });
        });
    });
    return inserted == picture.size();
}

// Selected columns count as free because an insertion replaces them: 240 used of 250 with 5
// selected leave 15.
int GraphicLine::freeColumns() const
{
    return ColumnLine(columns, length, capacity()).freeColumns() + selection().size();
}

// Spoken columns count from 1, while the range's end is exclusive: start 4 and end 8 are read as
// columns 5 to 8.
QString GraphicLine::spokenColumns() const
{
    const QString count = tr("%1 of %2 columns").arg(used()).arg(capacity());
    // At the end, where typing goes unless the caret was moved, the count says all.
    const ColumnCaret::Range selected = selection();
    if (!selected.isEmpty())
        return tr("%1, columns %2 to %3 selected")
            .arg(count)
            .arg(selected.start + 1)
            .arg(selected.end);
    const int at = caretColumn();
    return at == used() ? count : tr("%1, caret before column %2").arg(count).arg(at + 1);
}

void GraphicLine::announce() const
{
    QAccessibleEvent event(edit_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void GraphicLine::changed()
{
    announce();
    if (edited)
        edited();
}

// One argument fills both %2 markers, so a capacity of 250 reads "250 of 250".
QString GraphicLine::fullNote(int message) const
{
    return tr("message %1 is full (%2 of %2 columns used): the rest was left out")
        .arg(message)
        .arg(capacity());
}

void GraphicLine::edit(TFormEdit& editor)
{
    // Done ahead of recorded(), so clearing the bit is not an undo step of its own.
    clearBit7();
    std::copy_n(columns, std::min<int>(bufferSize, TFormEdit::ColumnsSize), editor.Columns.begin());
    editor.DrawGrid->setColCount(capacity());
    editor.ColumnsLen = length;
    if (editor.exec() != QDialog::Accepted)
        return;
    // The editor worked on a copy, so cancelling leaves the columns as they were and accepting
    // makes a single undo step, however much was drawn.
    recorded([&] {
        std::copy_n(editor.Columns.begin(), std::min<int>(bufferSize, TFormEdit::ColumnsSize),
                    columns);
        length = std::clamp(editor.ColumnsLen, 0, capacity());
        caret.followEnd();
        clearBit7();
        return true;
    });
    showEnd();
}

// The present state is handed over so that redo can return to it. Going through recorded() instead
// would enter the undo as a new edit.
bool GraphicLine::undo()
{
    ColumnHistory::State back;
    if (!history.undo(state(), back))
        return false;
    restore(back);
    changed();
    return true;
}

bool GraphicLine::redo()
{
    ColumnHistory::State forward;
    if (!history.redo(state(), forward))
        return false;
    restore(forward);
    changed();
    return true;
}

// With 100 columns used and 80 visible, the view starts at column 20.
void GraphicLine::showEnd()
{
    const int visible = grid->visibleColCount();
    grid->setLeftCol(length > visible ? length - visible : 0);
    grid->viewport()->update();
}

void GraphicLine::showCaret()
{
    const int at = caretColumn();
    if (at >= length) {
        showEnd();
        return;
    }
    // Scrolls no further than needed: with 80 visible from column 0, a caret at 100 moves the
    // start to 21. At least one visible column is assumed, which keeps the lower bound from
    // passing the upper.
    const int visible = std::max(grid->visibleColCount(), 1);
    grid->setLeftCol(std::clamp(grid->leftCol(), std::max(at - visible + 1, 0), at));
    grid->viewport()->update();
}

void GraphicLine::showStart()
{
    grid->setLeftCol(0);
}

// Positive steps go towards the line's start. With 100 columns and 80 visible, the start stays
// within 0 to 20, so one step from 20 leads to 2.
void GraphicLine::scroll(int steps)
{
    const int lastStart = std::max(length - grid->visibleColCount(), 0);
    grid->setLeftCol(std::clamp(grid->leftCol() - steps * wheelColumns, 0, lastStart));
}

// The flag also decides whether paintCell() draws the caret.
void GraphicLine::showFocus(bool focused)
{
    this->focused = focused;
    grid->setBackground(focused ? focusedBackground : unfocusedBackground);
}

// The point lies just behind the last used column, at half the height, and is held inside the
// viewport when the line runs past its right edge.
QPoint GraphicLine::menuPoint() const
{
    const QRect client = grid->viewport()->rect();
    const int shownColumns = std::max(length - grid->leftCol(), 0);
    const int x =
        std::min(grid->cellRect(grid->leftCol() + shownColumns, 0).left(), client.right());
    return QPoint(std::max(x, 0), client.center().y());
}

bool GraphicLine::holds(const QPoint& screenPoint) const
{
    const QPoint topLeft = grid->viewport()->mapToGlobal(QPoint(0, 0));
    return QRect(topLeft, grid->size()).contains(screenPoint);
}

void GraphicLine::clearBit7()
{
    ColumnLine(columns, length, capacity()).clearBit7();
}
