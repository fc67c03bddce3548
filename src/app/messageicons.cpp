#include "messageicons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace
{
constexpr qreal fold = 8.0; // size of the dog-ear at the top right corner

// A sheet of paper with a folded top right corner, leaving room for what is drawn on it.
QPixmap blankPage(qreal ratio)
{
    QPixmap pixmap(QSize(MessageIcons::Size, MessageIcons::Size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF page(5.5, 1.5, 21.0, 29.0);
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();

    QLinearGradient paper(page.topLeft(), page.bottomRight());
    paper.setColorAt(0.0, Qt::white);
    paper.setColorAt(1.0, QColor(226, 230, 236));
    painter.setPen(QPen(QColor(110, 116, 126), 1.0));
    painter.setBrush(paper);
    painter.drawPath(outline);

    QPainterPath dogEar;
    dogEar.moveTo(page.right() - fold, page.top());
    dogEar.lineTo(page.right() - fold, page.top() + fold);
    dogEar.lineTo(page.right(), page.top() + fold);
    dogEar.closeSubpath();
    painter.setBrush(QColor(200, 205, 214));
    painter.drawPath(dogEar);
    return pixmap;
}

// An icon depends on the ratio alone, so the rows of a window share one drawing.
QPixmap drawnOnce(const char* name, qreal ratio, QPixmap (*draw)(qreal))
{
    const QString key = QStringLiteral("glowtag-%1@%2").arg(QLatin1String(name)).arg(ratio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = draw(ratio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap drawTextIcon(qreal ratio)
{
    QPixmap pixmap = blankPage(ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // A bold serif capital drawn as a path, so that it looks the same whatever fonts exist.
    QPainterPath letter;
    letter.moveTo(9.0, 27.0);
    letter.lineTo(14.5, 8.0);
    letter.lineTo(17.5, 8.0);
    letter.lineTo(23.0, 27.0);
    letter.lineTo(19.5, 27.0);
    letter.lineTo(18.3, 22.5);
    letter.lineTo(13.7, 22.5);
    letter.lineTo(12.5, 27.0);
    letter.closeSubpath();
    QPainterPath counter;
    counter.moveTo(14.4, 19.5);
    counter.lineTo(17.6, 19.5);
    counter.lineTo(16.0, 13.0);
    counter.closeSubpath();
    letter = letter.subtracted(counter);

    painter.setPen(QPen(QColor(120, 0, 0), 0.8));
    painter.setBrush(QColor(220, 20, 20));
    painter.drawPath(letter);
    return pixmap;
}

QPixmap drawGraphicIcon(qreal ratio)
{
    QPixmap pixmap = blankPage(ratio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // A stroke of paint on the page, then the brush that made it, lying diagonally.
    QPainterPath stroke;
    stroke.moveTo(10.0, 22.0);
    stroke.cubicTo(11.5, 28.0, 17.0, 21.0, 22.5, 26.5);
    painter.setPen(QPen(QColor(30, 90, 220), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stroke);

    painter.translate(17.5, 13.5);
    painter.rotate(225.0);
    // Along the brush's own axis: tip at negative y, handle end at positive y.
    QPainterPath bristles;
    bristles.moveTo(-2.6, 0.0);
    bristles.cubicTo(-2.8, -4.0, -1.0, -7.0, 0.0, -9.5);
    bristles.cubicTo(1.0, -7.0, 2.8, -4.0, 2.6, 0.0);
    bristles.closeSubpath();
    painter.setPen(QPen(QColor(20, 50, 140), 0.7));
    painter.setBrush(QColor(40, 110, 235));
    painter.drawPath(bristles);

    QLinearGradient metal(-2.8, 0.0, 2.8, 0.0);
    metal.setColorAt(0.0, QColor(150, 155, 165));
    metal.setColorAt(0.5, QColor(235, 238, 242));
    metal.setColorAt(1.0, QColor(130, 135, 145));
    painter.setPen(QPen(QColor(90, 95, 105), 0.6));
    painter.setBrush(metal);
    painter.drawRect(QRectF(-2.8, 0.0, 5.6, 4.0));

    QLinearGradient wood(-2.2, 0.0, 2.2, 0.0);
    wood.setColorAt(0.0, QColor(150, 80, 30));
    wood.setColorAt(0.5, QColor(215, 140, 70));
    wood.setColorAt(1.0, QColor(130, 65, 25));
    painter.setPen(QPen(QColor(100, 50, 20), 0.6));
    painter.setBrush(wood);
    painter.drawRoundedRect(QRectF(-2.2, 4.0, 4.4, 13.0), 2.0, 2.0);
    return pixmap;
}
} // namespace

QPixmap MessageIcons::textIcon(qreal ratio)
{
    return drawnOnce("text-icon", ratio, drawTextIcon);
}

QPixmap MessageIcons::graphicIcon(qreal ratio)
{
    return drawnOnce("graphic-icon", ratio, drawGraphicIcon);
}
