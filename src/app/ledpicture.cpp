/*
 * Paints columns of LEDs into pixmaps, one byte to a column. A single round dot is painted by
 * led(); draw() stamps a lit and a dark one over the whole matrix, while drawLit() fills plain
 * squares for the lit LEDs alone. Positions are in device-independent pixels, and the ratio
 * enlarges the pixmap behind them.
 */
#include "ledpicture.h"

#include "ledcolumn.h"

#include <QPainter>

QColor LedPicture::colourOf(const LedLook::Rgb& rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

QPixmap LedPicture::led(const QColor& colour, int cell, qreal ratio)
{
    // A cell of 9 at a ratio of 2 takes 18 device pixels each way, yet is still painted in
    // coordinates 0 to 9.
    QPixmap picture(QSize(cell, cell) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(colourOf(LedLook::Background));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // One pixel stays free on each side: a cell of 9 holds a dot 7 wide.
    painter.drawEllipse(QRect(1, 1, cell - 2, cell - 2));
    return picture;
}

QPixmap LedPicture::draw(const QByteArray& columns, int cell, qreal ratio)
{
    // Empty input still gets one column's width, since a painter cannot draw on a null pixmap.
    const QSize size(std::max<int>(1, static_cast<int>(columns.size())) * cell,
                     LedColumn::Rows * cell);
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(colourOf(LedLook::Background));
    const QPixmap lit = led(colourOf(LedLook::lit(1, 1)), cell, ratio);
    const QPixmap dark = led(colourOf(LedLook::Dark), cell, ratio);
    QPainter painter(&pixmap);
    for (int x = 0; x < columns.size(); ++x) {
        for (int y = 0; y < LedColumn::Rows; ++y)
            painter.drawPixmap(x * cell, y * cell,
                               LedColumn::lights(static_cast<std::uint8_t>(columns[x]), y) ? lit
                                                                                           : dark);
    }
    return pixmap;
}

QPixmap LedPicture::drawLit(const QByteArray& columns, int cell, qreal ratio, const QColor& colour)
{
    const QSize size(std::max<int>(1, static_cast<int>(columns.size())) * cell,
                     LedColumn::Rows * cell);
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (int x = 0; x < columns.size(); ++x) {
        for (int y = 0; y < LedColumn::Rows; ++y) {
            if (LedColumn::lights(static_cast<std::uint8_t>(columns[x]), y))
                painter.fillRect(QRect(x * cell, y * cell, cell, cell), colour);
        }
    }
    return pixmap;
}
