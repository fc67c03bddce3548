#pragma once

#include <QByteArray>
#include <QString>

// A file replaced whole or not at all: the bytes go to a temporary file beside it, which is
// synced to disk and renamed over it, so that a crash or a full disk leaves the old file whole.
// A symbolic link stays: what it points at is replaced, with its temporary file beside it, so
// that the rename is atomic there.
class AtomicFile
{
public:
    // Writes `bytes` to `path`, keeping the permissions of the file replaced. False with `error`
    // saying why when the file was not replaced; then it holds what it held. A link to anything
    // but a regular file is refused: a FIFO or a device would be replaced by a file.
    [[nodiscard]] static bool write(const QString& path, const QByteArray& bytes, QString& error);
};
