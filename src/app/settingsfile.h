#pragma once

#include <QString>

// The rule for the window's settings files in the data folder: one is read and written only
// while it is a regular file of a settings file's size. A FIFO there would block the start, and
// a huge file would cost its size in memory; otherwise their values last only as long as the
// window.
class SettingsFile
{
public:
    static constexpr qint64 MaxBytes = 64 * 1024;

    // Whether the settings at `path` may be read and written; a file not there yet may.
    static bool usable(const QString& path);
};
