/*
 * Keeps a single draft at one path in the given folder. The file itself is the only state:
 * savedAt() reads its presence and time from disk at each call.
 */
#include "unsentdraft.h"

#include "atomicfile.h"
#include "messagefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

UnsentDraft::UnsentDraft(const QString& folder)
    : file(QDir(folder).filePath(QStringLiteral("unsent.json")))
{
}

bool UnsentDraft::save(const BadgeContent& content, const BadgeDescriptor& descriptor,
                       QString& error) const
{
    // The result is not checked, since a folder that could not be made lets the write below fail
    // and say why.
    QDir().mkpath(QFileInfo(file).path());
    QString why;
    if (AtomicFile::write(file, MessageFile::write(content, descriptor), why))
        return true;
    error = QStringLiteral("cannot write %1: %2").arg(file, why);
    return false;
}

QDateTime UnsentDraft::savedAt() const
{
    const QFileInfo info(file);
    return info.isFile() ? info.lastModified() : QDateTime();
}

void UnsentDraft::remove() const
{
    QFile::remove(file);
}
