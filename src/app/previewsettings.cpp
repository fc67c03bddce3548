/*
 * Reads and writes two values in an INI file, opening it anew for each access. The setters also
 * keep the value in memory, and the getters fall back on that copy while the file is not usable.
 */
#include "previewsettings.h"

#include <QDir>
#include <QSettings>

namespace
{

const QString OpenKey = QStringLiteral("open");
const QString WidthKey = QStringLiteral("width");

} // namespace

PreviewSettings::PreviewSettings(const QString& folder)
    : path(QDir(folder).filePath(QStringLiteral("Preview.ini")))
{
}

bool PreviewSettings::usable() const
{
    return SettingsFile::usable(path);
}

bool PreviewSettings::isOpen() const
{
    if (!usable())
        return open;
    return QSettings(path, QSettings::IniFormat).value(OpenKey, false).toBool();
}

int PreviewSettings::width(int fallback) const
{
    // Zero columns means no width was set in this run, so the caller's fallback applies.
    if (!usable())
        return columns > 0 ? columns : fallback;
    return QSettings(path, QSettings::IniFormat).value(WidthKey, fallback).toInt();
}

void PreviewSettings::setOpen(bool shown)
{
    open = shown;
    if (usable())
        QSettings(path, QSettings::IniFormat).setValue(OpenKey, shown);
}

void PreviewSettings::setWidth(int width)
{
    columns = width;
    if (usable())
        QSettings(path, QSettings::IniFormat).setValue(WidthKey, width);
}
