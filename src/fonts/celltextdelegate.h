#pragma once

#include <QStyledItemDelegate>

// Draws the text of a grid cell; a cell holding U+0000 (a byte without a character) looks empty
// instead of showing the font's box for an unknown character.
class CellTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
