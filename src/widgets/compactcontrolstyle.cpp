/*
 * Lays out the parts of combo boxes and spin boxes with buttons of a fixed width at the right edge
 * and the text field in the rest. Every other control or part falls through to the base style.
 */
#include "compactcontrolstyle.h"

#include <QStyleOptionComplex>

namespace
{
// The sunken frame every one of these controls draws around itself.
constexpr int frameWidth = 2;
} // namespace

QRect CompactControlStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                          SubControl subControl, const QWidget* widget) const
{
    const QRect inner = option->rect.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    QRect place;
    if (control == CC_ComboBox) {
        // QRect::right() is left + width - 1, hence the + 1 that makes the arrow end on the last
        // inner column.
        const QRect arrow(inner.right() - ComboArrowWidth + 1, inner.top(), ComboArrowWidth,
                          inner.height());
        if (subControl == SC_ComboBoxArrow)
            place = arrow;
        else if (subControl == SC_ComboBoxEditField)
            place = inner.adjusted(0, 0, -ComboArrowWidth, 0);
    } else if (control == CC_SpinBox) {
        const int buttonsLeft = inner.right() - SpinButtonWidth + 1;
        // An odd height gives its spare pixel to the upper button: 17 is split into 9 and 8, with
        // no gap between.
        const int upHeight = (inner.height() + 1) / 2;
        if (subControl == SC_SpinBoxUp)
            place = QRect(buttonsLeft, inner.top(), SpinButtonWidth, upHeight);
        else if (subControl == SC_SpinBoxDown)
            place = QRect(buttonsLeft, inner.top() + upHeight, SpinButtonWidth,
                          inner.height() - upHeight);
        else if (subControl == SC_SpinBoxEditField)
            place = inner.adjusted(0, 0, -SpinButtonWidth, 0);
    }
    // Still null means that no branch above placed this part.
    if (place.isNull())
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // The places above assume left to right; a right-to-left layout gets them mirrored within the
    // control.
    return visualRect(option->direction, option->rect, place);
}
