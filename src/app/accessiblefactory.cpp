#include "accessiblefactory.h"

#include "dotgridaccessible.h"
#include "drawgrid.h"
#include "graphiclineaccessible.h"
#include "keyedit.h"
#include "statusline.h"
#include "statuslineaccessible.h"
#include "tformedit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>

void AccessibleFactory::install()
{
    QAccessible::installFactory(&AccessibleFactory::create);
}

QAccessibleInterface* AccessibleFactory::create(const QString& className, QObject* object)
{
    // Plain widgets made windows, which Qt leaves unnamed fillers: a screen reader names the
    // window it enters by its title only when it is heard as one.
    if (className == QLatin1String("TFormMain") || className == QLatin1String("PreviewWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // A plain frame holding controls is a panel: heard as a frame, a screen reader took it for a
    // window of its own.
    if (className == QLatin1String("QFrame") && object->metaObject() == &QFrame::staticMetaObject &&
        !static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (className == QLatin1String("KeyEdit"))
        return new GraphicLineAccessible(static_cast<KeyEdit*>(object));
    if (className == QLatin1String("StatusLine"))
        return new StatusLineAccessible(static_cast<StatusLine*>(object));
    // The other grids (the main window's previews, the font editor's glyph) keep Qt's own.
    if (className == QLatin1String("DrawGrid")) {
        if (const auto* editor = qobject_cast<const TFormEdit*>(object->parent()))
            return new DotGridAccessible(static_cast<DrawGrid*>(object), *editor);
    }
    return nullptr;
}
