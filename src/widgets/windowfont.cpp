#include "windowfont.h"

#include <QFontDatabase>
#include <QStringList>

QFont WindowFont::sansSerif(const QString& family, int pixels)
{
    // DejaVu Sans Condensed comes with the package installed with the program; the others are
    // narrow faces a system may have instead.
    const QStringList wanted{family, QStringLiteral("DejaVu Sans Condensed"),
                             QStringLiteral("Liberation Sans Narrow"),
                             QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    // A face the system lacks costs a fontconfig search each time a font names it, most of a
    // millisecond at start-up for the Windows faces; only the installed ones are named. When
    // none is, the whole list is, so that fontconfig's own substitutes still apply.
    static const QStringList installed = QFontDatabase::families();
    QStringList present;
    for (const QString& name : wanted) {
        if (installed.contains(name))
            present.append(name);
    }
    QFont font;
    font.setFamilies(present.isEmpty() ? wanted : present);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}
