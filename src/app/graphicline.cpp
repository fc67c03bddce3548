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

#include <QLineEdit>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace
{
const QColor focusedBackground(0, 0, 0);
const QColor unfocusedBackground(128, 128, 128);
const QColor litColumnRow(255, 0, 0);
// About three glyphs with their separators per wheel notch.
constexpr int wheelColumns = 18;
} // namespace

GraphicLine::GraphicLine(std::uint8_t* columns, int bufferSize, std::int32_t& length,
                         DrawGrid* preview, QLineEdit* keyEdit)
    : columns(columns), bufferSize(bufferSize), length(length), grid(preview), edit_(keyEdit)
{
    // The preview has no scroll bar: the wheel is the way to see a long line's start.
    QObject::connect(preview, &DrawGrid::wheelTurned, preview,
                     [this](int steps) { scroll(steps); });
}

int GraphicLine::capacity() const
{
    return std::clamp(grid->colCount(), 0, bufferSize);
}

ColumnHistory::State GraphicLine::state() const
{
    return {QByteArray(reinterpret_cast<const char*>(columns), bufferSize), length};
}

void GraphicLine::restore(const ColumnHistory::State& saved)
{
    std::copy_n(saved.columns.constData(), std::min<qsizetype>(saved.columns.size(), bufferSize),
                columns);
    length = saved.length;
}

template <typename Change> auto GraphicLine::recorded(Change change)
{
    const ColumnHistory::State before = state();
    const auto result = change();
    if (state() != before) {
        history.edited(before);
        if (edited)
            edited();
    }
    return result;
}

GraphicLine::Typed GraphicLine::type(const QString& text, const GlyphSource& fonts)
{
    const DrawnText::Drawn drawn = recorded([&] {
        ColumnLine line(columns, length, capacity());
        return DrawnText::draw(line, text, fonts);
    });
    return {drawn.kept.missing, !drawn.whole()};
}

QByteArray GraphicLine::sentColumns() const
{
    return ColumnLine::sentColumns(columns, length, bufferSize);
}

void GraphicLine::keepSent(const QByteArray& sent)
{
    std::copy_n(sent.constData(), std::min<qsizetype>(sent.size(), bufferSize), columns);
}

void GraphicLine::showRead(const QByteArray& read)
{
    length = ColumnLine::showRead(read, columns, capacity());
    // A line read back is shown from its start, wherever the last one was scrolled to.
    grid->setLeftCol(0);
    forgetHistory();
}

void GraphicLine::paintCell(QPainter& painter, int col, int row, const QRect& rect) const
{
    const bool lit = ColumnLine::lights(columns, length, bufferSize, col, row);
    painter.fillRect(rect, lit ? litColumnRow : grid->background());
}

bool GraphicLine::insert(const GlyphRecord& icon)
{
    return recorded([&] { return ColumnLine(columns, length, capacity()).appendGlyph(icon); });
}

void GraphicLine::backspace()
{
    recorded([this] { return ColumnLine(columns, length, capacity()).remove(length - 1, 1); });
}

void GraphicLine::clear()
{
    recorded([this] {
        ColumnLine(columns, length, capacity()).clear();
        return true;
    });
}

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
        ColumnLine line(columns, length, capacity());
        appended = PictureColumns::append(line, picture);
        return appended > 0;
    });
    return appended == picture.width();
}

bool GraphicLine::pasteFile(const QString& path, QString& warning, QString& error)
{
    QByteArray picture;
    if (!PictureFile::load(path, freeColumns(), picture, warning, error))
        return false;
    pasteColumns(picture);
    return true;
}

void GraphicLine::pasteColumns(const QByteArray& picture)
{
    recorded([&] {
        ColumnLine line(columns, length, capacity());
        line.appendPicture(static_cast<int>(picture.size()), LedColumn::Rows,
                           [&picture](int x, int y) {
                               return LedColumn::lights(static_cast<std::uint8_t>(picture[x]), y);
                           });
        return true;
    });
}

int GraphicLine::freeColumns() const
{
    return ColumnLine(columns, length, capacity()).freeColumns();
}

QString GraphicLine::fullNote(int message) const
{
    return tr("message %1 is full (%2 of %2 columns used): the rest was left out")
        .arg(message)
        .arg(capacity());
}

void GraphicLine::edit(TFormEdit& editor)
{
    clearBit7();
    std::copy_n(columns, std::min<int>(bufferSize, TFormEdit::ColumnsSize), editor.Columns.begin());
    editor.DrawGrid->setColCount(capacity());
    editor.ColumnsLen = length;
    if (editor.exec() != QDialog::Accepted)
        return;
    recorded([&] {
        std::copy_n(editor.Columns.begin(), std::min<int>(bufferSize, TFormEdit::ColumnsSize),
                    columns);
        length = std::clamp(editor.ColumnsLen, 0, capacity());
        clearBit7();
        return true;
    });
    showEnd();
}

bool GraphicLine::undo()
{
    ColumnHistory::State back;
    if (!history.undo(state(), back))
        return false;
    restore(back);
    if (edited)
        edited();
    return true;
}

bool GraphicLine::redo()
{
    ColumnHistory::State forward;
    if (!history.redo(state(), forward))
        return false;
    restore(forward);
    if (edited)
        edited();
    return true;
}

void GraphicLine::showEnd()
{
    const int visible = grid->visibleColCount();
    grid->setLeftCol(length > visible ? length - visible : 0);
    grid->viewport()->update();
}

void GraphicLine::showStart()
{
    grid->setLeftCol(0);
}

void GraphicLine::scroll(int steps)
{
    const int lastStart = std::max(length - grid->visibleColCount(), 0);
    grid->setLeftCol(std::clamp(grid->leftCol() - steps * wheelColumns, 0, lastStart));
}

void GraphicLine::showFocus(bool focused)
{
    grid->setBackground(focused ? focusedBackground : unfocusedBackground);
}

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
