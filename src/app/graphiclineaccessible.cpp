#include "graphiclineaccessible.h"

#include "keyedit.h"

GraphicLineAccessible::GraphicLineAccessible(KeyEdit* edit)
    : QAccessibleWidget(edit, QAccessible::Graphic)
{
}

KeyEdit* GraphicLineAccessible::edit() const
{
    return static_cast<KeyEdit*>(widget());
}

QString GraphicLineAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description && edit()->spokenContent)
        return edit()->spokenContent();
    return QAccessibleWidget::text(t);
}

QAccessible::State GraphicLineAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    return state;
}
