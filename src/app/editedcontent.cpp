/*
 * Holds the last reading of the controls and announces each new one, telling the user's edits from
 * fills by the program.
 */
#include "editedcontent.h"

#include <QScopedValueRollback>

#include <utility>

EditedContent::EditedContent(Reader readControls, QObject* parent)
    : QObject(parent), read(std::move(readControls))
{
}

void EditedContent::edited()
{
    // While a fill runs the controls are half old, half new; fill() reads them once at its end.
    if (fillingNow)
        return;
    current = read();
    emit changed(true);
}

void EditedContent::reread()
{
    current = read();
    emit changed(false);
}

void EditedContent::fill(const std::function<void()>& fillControls)
{
    {
        // The flag falls back at the end of this block, before reread() announces the change, and
        // also if fillControls throws.
        const QScopedValueRollback<bool> filling(fillingNow, true);
        fillControls();
    }
    reread();
}
