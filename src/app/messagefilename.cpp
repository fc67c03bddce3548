/*
 * Derives a file name from the last file's path or, failing that, from the first text that leaves
 * a non-empty stem.
 */
#include "messagefilename.h"

#include <QFileInfo>

QString MessageFileName::suggested(const QString& lastFile, const QStringList& texts)
{
    if (!lastFile.isEmpty())
        return QFileInfo(lastFile).fileName();
    for (const QString& text : texts) {
        const QString name = stem(text);
        if (!name.isEmpty())
            return name + QStringLiteral(".json");
    }
    return QStringLiteral("badge.json");
}

QString MessageFileName::stem(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        kept += c.isLetterOrNumber() || c == u'-' || c == u'_' ? c : QChar(u' ');
    // "--Sale: 50%" is by now "--Sale  50 "; simplified gives "--Sale 50", and the loop leaves
    // "Sale 50".
    kept = kept.simplified();
    while (kept.startsWith(u'-') || kept.startsWith(u' '))
        kept.remove(0, 1);
    return kept.left(MaxStemLength).trimmed();
}
