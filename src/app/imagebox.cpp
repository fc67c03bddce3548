#include "imagebox.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

void ImageBox::setPictureSource(PictureSource newSource)
{
    source = std::move(newSource);
    picture = QPixmap();
    drawForScreen();
    update();
}

void ImageBox::drawForScreen()
{
    const qreal ratio = devicePixelRatioF();
    if (source && (picture.isNull() || !qFuzzyCompare(picture.devicePixelRatio(), ratio)))
        picture = source(ratio);
}

void ImageBox::paintEvent(QPaintEvent*)
{
    // A window moved to another screen, or a changed scale, repaints its boxes.
    drawForScreen();
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
    if (numberShown <= 0)
        return;
    // A small white badge with the number, readable over any icon.
    const QString text = QString::number(numberShown);
    const QFontMetrics metrics(font());
    const QRect box(width() - metrics.horizontalAdvance(text) - 4, height() - metrics.height(),
                    metrics.horizontalAdvance(text) + 4, metrics.height());
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

void ImageBox::setNumber(int shown)
{
    numberShown = shown;
    update();
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button());
}
