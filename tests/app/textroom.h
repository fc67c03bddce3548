#pragma once

#include "compactcombobox.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <cmath>

// How wide a text is drawn, and how much room a control gives it: what the tests that find a
// text cut by its control measure.

// The room a combo box gives its current text: its edit field, in the style it is drawn with,
// less the pixel the label leaves free on each side.
inline int comboTextRoom(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    const auto* compact = qobject_cast<const CompactComboBox*>(&combo);
    return (compact ? compact->drawingStyle() : combo.style())
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
               .width() -
           2;
}

inline int textWidth(const QFont& font, const QString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// How far right of its start a text lights pixels: its advance less the room the last glyph
// leaves after itself (a colon's), which may pass the control's edge with nothing cut.
inline int inkWidth(const QFont& font, const QString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).boundingRect(text).right()));
}
