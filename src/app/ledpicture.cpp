#include "ledpicture.h"

#include "ledcolumn.h"
#include "ledlook.h"

#include <QPainter>

namespace
{
QColor colour(LedLook::Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}
} // namespace

QPixmap LedPicture::draw(const QByteArray& columns, int cell, qreal ratio)
{
    const QSize size(std::max<int>(1, static_cast<int>(columns.size())) * cell,
                     LedColumn::Rows * cell);
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(colour(LedLook::Background));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor lit = colour(LedLook::lit(1, 1));
    const QColor dark = colour(LedLook::Dark);
    const qreal inset = cell / 8.0;
    for (int x = 0; x < columns.size(); ++x) {
        for (int y = 0; y < LedColumn::Rows; ++y) {
            painter.setBrush(LedColumn::lights(static_cast<std::uint8_t>(columns[x]), y) ? lit
                                                                                         : dark);
            painter.drawEllipse(
                QRectF(x * cell + inset, y * cell + inset, cell - 2 * inset, cell - 2 * inset));
        }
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
