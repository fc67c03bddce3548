#include "clickpanel.h"

#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

ClickPanel::ClickPanel(QWidget* parent) : QFrame(parent) {}

void ClickPanel::mousePressEvent(QMouseEvent* event)
{
    // Taking the press makes the release come here as well.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void ClickPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release away from the panel is a click abandoned, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
