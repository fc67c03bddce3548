#include "ledstrip.h"

#include "ledcolumn.h"
#include "ledlook.h"
#include "ledpicture.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace
{
// Column `column` of `columns`, its row bits only; dark beyond their end.
std::uint8_t columnAt(const QByteArray& columns, int column)
{
    return column < columns.size()
               ? static_cast<std::uint8_t>(static_cast<std::uint8_t>(columns[column]) &
                                           LedColumn::RowBits)
               : 0;
}

// Device rows of a column copied at once: fewer than Qt spreads over threads.
constexpr int copiedRows = 64;
} // namespace

LedStrip::LedStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LedStrip"));
    setAccessibleName(tr("Badge display"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Every pixel is painted, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LedStrip::setColumnCount(int columns)
{
    if (columns == count)
        return;
    count = columns;
    updateGeometry();
    update();
}

void LedStrip::setLitColour(const QColor& colour)
{
    if (colour == lit)
        return;
    lit = colour;
    update(matrixRect());
}

void LedStrip::setColumns(const QByteArray& columns)
{
    // Only the columns that change are painted again.
    for (int column = 0; column < count; ++column) {
        if (columnAt(columns, column) != columnAt(shown, column))
            update(columnRect(column));
    }
    shown = columns;
}

QRect LedStrip::matrixRect() const
{
    const QSize size(count * Cell, LedColumn::Rows * Cell);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QRect LedStrip::columnRect(int column) const
{
    const QRect matrix = matrixRect();
    return QRect(matrix.x() + column * Cell, matrix.y(), Cell, matrix.height());
}

QSize LedStrip::sizeHint() const
{
    return minimumSizeHint();
}

QSize LedStrip::minimumSizeHint() const
{
    return QSize(count * Cell + 2 * Margin, LedColumn::Rows * Cell + 2 * Margin);
}

const QPixmap& LedStrip::columnPicture(std::uint8_t bits, qreal ratio)
{
    if (picturesLit != lit || picturesRatio != ratio) {
        pictures.fill(QPixmap());
        picturesLit = lit;
        picturesRatio = ratio;
    }
    QPixmap& picture = pictures[bits];
    if (picture.isNull()) {
        const QPixmap litLed = LedPicture::led(lit, Cell, ratio);
        const QPixmap darkLed = LedPicture::led(LedPicture::colourOf(LedLook::Dark), Cell, ratio);
        picture = QPixmap(QSize(Cell, LedColumn::Rows * Cell) * ratio);
        picture.setDevicePixelRatio(ratio);
        QPainter painter(&picture);
        for (int row = 0; row < LedColumn::Rows; ++row)
            painter.drawPixmap(0, row * Cell, LedColumn::lights(bits, row) ? litLed : darkLed);
        painter.end();
        // Copied in device pixels, as it is drawn.
        picture.setDevicePixelRatio(1);
    }
    return picture;
}

void LedStrip::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    const QRegion around = QRegion(event->rect()).subtracted(matrixRect());
    for (const QRect& part : around)
        painter.fillRect(part, palette().window());
    // Each column is copied to its place in device pixels, never scaled, and in bands: Qt
    // copies a tall picture (a column, 126 device rows at a ratio of 2) on several threads, and
    // waking them for every column of every frame cost 6 % of a core on an X server.
    painter.scale(1 / ratio, 1 / ratio);
    for (int column = 0; column < count; ++column) {
        const QRect place = columnRect(column);
        if (!place.intersects(event->rect()))
            continue;
        const QPixmap& picture = columnPicture(columnAt(shown, column), ratio);
        const QPoint at = (QPointF(place.topLeft()) * ratio).toPoint();
        for (int top = 0; top < picture.height(); top += copiedRows)
            painter.drawPixmap(
                at + QPoint(0, top), picture,
                QRect(0, top, picture.width(), std::min(copiedRows, picture.height() - top)));
    }
}
