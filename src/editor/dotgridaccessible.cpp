/*
 * Answers requests for the grid's description with the editor's current cursor sentence; other
 * texts come from QAccessibleWidget.
 */
#include "dotgridaccessible.h"

#include "drawgrid.h"
#include "tformedit.h"

DotGridAccessible::DotGridAccessible(DrawGrid* grid, const TFormEdit& editor)
    : QAccessibleWidget(grid, QAccessible::Canvas), editor(editor)
{
}

QString DotGridAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description)
        return editor.spokenCursor();
    return QAccessibleWidget::text(t);
}
