#include "atomicfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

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
        error = QCoreApplication::translate("AtomicFile", "too many levels of symbolic links");
        return false;
    }
    const QFileInfo existing(target);
    if (QFileInfo(path).isSymLink() && existing.exists() && !existing.isFile()) {
        error = QCoreApplication::translate("AtomicFile", "the link points at no regular file");
        return false;
    }
    // QSaveFile writes beside the target, keeps its permissions and syncs before the rename.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    errno = 0;
    // commit() alone misses a failed flush of the last buffered bytes.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Qt names no reason for a write cut short (a full disk, a file size limit).
        error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
