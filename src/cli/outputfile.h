#pragma once

#include <QByteArray>
#include <QString>

// Where a command's result goes: standard output, a regular file replaced whole or not at all,
// or anything else (a FIFO, a device, a symbolic link such as /dev/stdout) written in place, so
// that the node itself is never replaced. Every write is checked to the end.
class OutputFile
{
public:
    // Standard output for "" or "-". False with `error` (where and why) when any part of the
    // write or its flush failed.
    [[nodiscard]] static bool write(const QString& path, const QByteArray& bytes, QString& error);
    // Flushes and closes standard output as the program ends; false with `error` when anything
    // written there was lost. One closed before the program started is no failure.
    [[nodiscard]] static bool closeStandardOutput(QString& error);
};
