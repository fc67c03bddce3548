#include "inputfile.h"

#include <QFile>

#include <unistd.h>

bool InputFile::read(const QString& path, QByteArray& bytes, QString& error)
{
    const bool standardInput = path == QLatin1String("-");
    const QString name = standardInput ? QStringLiteral("standard input") : path;
    QFile file(path);
    const bool opened = standardInput ? file.open(STDIN_FILENO, QIODevice::ReadOnly)
                                      : file.open(QIODevice::ReadOnly);
    if (!opened) {
        error = QStringLiteral("cannot read %1: %2").arg(name, file.errorString());
        return false;
    }
    // One byte more than allowed tells a file at the limit from one beyond it. A pipe may give
    // less than asked for at a time.
    bytes.clear();
    while (bytes.size() <= MaxBytes) {
        const QByteArray piece = file.read(MaxBytes + 1 - bytes.size());
        if (piece.isEmpty())
            break;
        bytes.append(piece);
    }
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("cannot read %1: %2").arg(name, file.errorString());
        return false;
    }
    if (bytes.size() > MaxBytes) {
        bytes.clear();
        error = QStringLiteral("%1 is larger than %2 MiB, far more than any badge holds")
                    .arg(name)
                    .arg(MaxBytes / (1024 * 1024));
        return false;
    }
    return true;
}
