#include "atomicfile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace
{
// As deep as Linux follows links; a longer chain is taken for a loop.
constexpr int MaxLinkDepth = 40;

// Where a chain of links ends; empty for a loop.
QString resolved(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == MaxLinkDepth)
            return {};
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}
} // namespace

bool AtomicFile::write(const QString& path, const QByteArray& bytes, QString& error)
{
    const QString target = resolved(path);
    if (target.isEmpty()) {
        error = QStringLiteral("too many levels of symbolic links");
        return false;
    }
    const QFileInfo existing(target);
    if (QFileInfo(path).isSymLink() && existing.exists() && !existing.isFile()) {
        error = QStringLiteral("the link points at no regular file");
        return false;
    }
    // QSaveFile writes beside the target, keeps its permissions and syncs before the rename;
    // commit() alone misses a failed flush of the last buffered bytes.
    QSaveFile file(target);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
        file.commit())
        return true;
    error = file.errorString();
    return false;
}
