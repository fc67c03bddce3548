#include "userlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

bool UserLanguage::load(const QLocale& locale)
{
    // Installed first, so that a language installed after it is asked first.
    if (englishPlurals.load(QStringLiteral("glowtag_en"), QLatin1String(Folder)))
        QCoreApplication::installTranslator(&englishPlurals);
    for (const QString& name : locale.uiLanguages()) {
        const QLocale wanted(name);
        // A user who puts English before a translated language wants the English.
        if (wanted.language() == QLocale::English)
            return false;
        if (!window.load(wanted, QStringLiteral("glowtag"), QStringLiteral("_"),
                         QLatin1String(Folder)))
            continue;
        QCoreApplication::installTranslator(&window);
        // Qt's own files are a package apart: without them its dialogs stay English.
        if (qt.load(wanted, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        return true;
    }
    return false;
}

QString UserLanguage::language() const
{
    return window.language();
}
