#include "unsentdraft.h"

#include "messagefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

UnsentDraft::UnsentDraft(const QString& folder)
    : file(QDir(folder).filePath(QStringLiteral("unsent.json")))
{
}

bool UnsentDraft::save(const BadgeContent& content, const BadgeDescriptor& descriptor,
                       QString& error) const
{
    QDir().mkpath(QFileInfo(file).path());
    QSaveFile draft(file);
    const QByteArray bytes = MessageFile::write(content, descriptor);
    // commit() alone misses a failed flush of the last buffered bytes.
    if (!draft.open(QIODevice::WriteOnly) || draft.write(bytes) != bytes.size() || !draft.flush() ||
        !draft.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(file, draft.errorString());
        return false;
    }
    return true;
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
