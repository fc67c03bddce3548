#include "fittingspinbox.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyleOptionSpinBox>

namespace
{
// The margin a line edit keeps on each side of its text.
constexpr int lineEditMargin = 2;
} // namespace

FittingSpinBox::FittingSpinBox(QWidget* parent) : QSpinBox(parent)
{
    connect(this, &QSpinBox::textChanged, this, &FittingSpinBox::fitText);
}

int FittingSpinBox::textRoom() const
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()
               ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this)
               .width() -
           2 * lineEditMargin;
}

void FittingSpinBox::changeEvent(QEvent* event)
{
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitText();
}

void FittingSpinBox::resizeEvent(QResizeEvent* event)
{
    QSpinBox::resizeEvent(event);
    fitText();
}

void FittingSpinBox::fitText()
{
    // The box's own font is the one wanted; only its text field gets a smaller one.
    QFont fitted = font();
    const QString shown = text();
    const int room = textRoom();
    int pixels = fitted.pixelSize() > 0 ? fitted.pixelSize() : QFontInfo(fitted).pixelSize();
    while (pixels > SmallestPixels && QFontMetrics(fitted).horizontalAdvance(shown) > room) {
        --pixels;
        fitted.setPixelSize(pixels);
    }
    lineEdit()->setFont(fitted);
}
