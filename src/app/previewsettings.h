#pragma once

#include "settingsfile.h"

#include <QString>

// Preview.ini: whether the preview was open and its display's width, kept under SettingsFile's
// rule.
class PreviewSettings
{
public:
    static constexpr qint64 MaxBytes = SettingsFile::MaxBytes;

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
