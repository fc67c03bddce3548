/*
 * Takes the standard display text and strips every U+0000 from it.
 */
#include "celltextdelegate.h"

QString CellTextDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    QString text = QStyledItemDelegate::displayText(value, locale);
    return text.remove(QChar(0));
}
