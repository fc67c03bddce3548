#include "outputfile.h"

#include "atomicfile.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{
const QString standardOutput = QStringLiteral("standard output");

// Only a regular file, or nothing yet, is replaced atomically; the path itself is looked at, so
// that a link is written through rather than replaced.
bool replacesAtomically(const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

bool writeWhole(QFileDevice& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size() && file.flush();
}

QString standardOutputError(int number)
{
    return standardOutput + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(number));
}

// Whatever a library may have buffered in stdio.
bool flushStandardOutput(QString& error)
{
    errno = 0;
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return true;
    error = standardOutputError(errno != 0 ? errno : EIO);
    return false;
}
} // namespace

bool OutputFile::write(const QString& path, const QByteArray& bytes, QString& error)
{
    if (path.isEmpty() || path == QLatin1String("-")) {
        // What printf may have buffered goes first.
        if (!flushStandardOutput(error))
            return false;
        QFile out;
        if (out.open(STDOUT_FILENO, QIODevice::WriteOnly) && writeWhole(out, bytes))
            return true;
        error = standardOutput + QStringLiteral(": ") + out.errorString();
        return false;
    }
    if (replacesAtomically(path)) {
        QString why;
        if (AtomicFile::write(path, bytes, why))
            return true;
        error = path + QStringLiteral(": ") + why;
        return false;
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && writeWhole(file, bytes)) {
        file.close();
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    error = path + QStringLiteral(": ") + file.errorString();
    return false;
}

bool OutputFile::closeStandardOutput(QString& error)
{
    if (!flushStandardOutput(error))
        return false;
    // A file on a network share may report a lost write only when it is closed.
    if (::close(STDOUT_FILENO) == 0 || errno == EBADF)
        return true;
    error = standardOutputError(errno);
    return false;
}
