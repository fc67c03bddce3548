/*
 * Gives a screen reader the status line's whole message as its name.
 */
#include "statuslineaccessible.h"

#include "statusline.h"

StatusLineAccessible::StatusLineAccessible(StatusLine* line)
    : QAccessibleWidget(line, QAccessible::StatusBar)
{
}

QString StatusLineAccessible::text(QAccessible::Text t) const
{
    // The label's own text may be cut with an ellipsis.
    if (t == QAccessible::Name)
        return static_cast<const StatusLine*>(widget())->message();
    return QAccessibleWidget::text(t);
}
