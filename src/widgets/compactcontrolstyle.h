#pragma once

#include <QProxyStyle>

// Narrows the drop-down button of combo boxes and the step buttons of spin boxes, so that the
// small controls of a fixed layout give their text the room the buttons would otherwise take.
// The controls keep their outer size; only the split between text and buttons changes.
class CompactControlStyle : public QProxyStyle
{
public:
    static constexpr int ComboArrowWidth = 12;
    static constexpr int SpinButtonWidth = 9;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
};
