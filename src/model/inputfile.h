#pragma once

#include <QByteArray>
#include <QString>

// A message file or memory image read whole, but never beyond a limit far above what any badge
// holds: an endless stream such as /dev/zero is refused after that much, with memory bounded.
class InputFile
{
public:
    static constexpr qint64 MaxBytes = 1024 * 1024;

    // Standard input for "-". False with `error` ("cannot read X: reason", or that it is too
    // large).
    [[nodiscard]] static bool read(const QString& path, QByteArray& bytes, QString& error);
};
