/*
 * Paints the closed box through a borrowed style, or the widget's own when none is set, without
 * calling setStyle().
 */
#include "compactcombobox.h"

#include <QPainter>
#include <QStyleOptionComboBox>

CompactComboBox::CompactComboBox(QWidget* parent) : QComboBox(parent) {}

void CompactComboBox::setDrawingStyle(QStyle* style)
{
    DrawingStyle = style;
    update();
}

QStyle* CompactComboBox::drawingStyle() const
{
    return DrawingStyle ? DrawingStyle : style();
}

void CompactComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A style may draw the label in the painter's current pen, so it is set before either part.
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle* drawing = drawingStyle();
    // The frame and arrow come first, so that the label lies on top.
    drawing->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    drawing->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, this);
}
