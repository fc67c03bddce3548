#include "windowfont.h"

#include <QStringList>

QFont WindowFont::sansSerif(const QString& family, int pixels)
{
    QFont font;
    // DejaVu Sans Condensed comes with the package installed with the program; the others are
    // narrow faces a system may have instead.
    font.setFamilies({family, QStringLiteral("DejaVu Sans Condensed"),
                      QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}
