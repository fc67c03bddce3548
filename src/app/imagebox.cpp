#include "imagebox.h"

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
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button());
}
