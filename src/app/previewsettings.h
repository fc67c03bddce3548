#pragma once

#include <QString>

// Preview.ini: whether the preview was open and its display's width. The file is read and
// written only while it is a regular file of a settings file's size: a FIFO there would block
// the start, and a huge file would cost its size in memory. Otherwise the values last only as
// long as the window.
class PreviewSettings
{
public:
    static constexpr qint64 MaxBytes = 64 * 1024;

    explicit PreviewSettings(const QString& folder);

    bool isOpen() const;
    int width(int fallback) const;
    void setOpen(bool open);
    void setWidth(int columns);

private:
    bool usable() const;

    QString path;
    bool open = false;
    int columns = 0;
};
