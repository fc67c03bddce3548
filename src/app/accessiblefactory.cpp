#include "accessiblefactory.h"

#include "dotgridaccessible.h"
#include "drawgrid.h"
#include "graphiclineaccessible.h"
#include "keyedit.h"
#include "statusline.h"
#include "statuslineaccessible.h"
#include "tformedit.h"

#include <QAccessible>

void AccessibleFactory::install()
{
    QAccessible::installFactory(&AccessibleFactory::create);
}

QAccessibleInterface* AccessibleFactory::create(const QString& className, QObject* object)
{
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
