#include "imagebox.h"

#include <QMouseEvent>
#include <QPainter>

void ImageBox::setPixmap(const QPixmap& newPicture)
{
    picture = newPicture;
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed(event->button());
}
