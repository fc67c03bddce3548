/*
 * Looks up the font store, data folder and glyphs anew at each call, with the default folder
 * standing in while there is no store, and passes a cancel to whichever dialogs are set.
 */
#include "windowdialogs.h"

#include "fontfolder.h"
#include "glyphsource.h"
#include "tfontcontroller.h"
#include "tformedit.h"
#include "tformfonts.h"

TFontController* WindowDialogs::store() const
{
    return fonts ? fonts->FontController.get() : nullptr;
}

QString WindowDialogs::dataFolder() const
{
    return store() ? store()->FolderPath : FontFolder::defaultPath();
}

GlyphSource WindowDialogs::glyphs() const
{
    return store() ? GlyphSource(*store()) : GlyphSource(dataFolder());
}

void WindowDialogs::reject() const
{
    if (fonts)
        fonts->reject();
    if (edit)
        edit->reject();
}
