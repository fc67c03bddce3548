#include "settingsfile.h"

#include <QFileInfo>

bool SettingsFile::usable(const QString& path)
{
    // Follows a link, as QSettings does.
    const QFileInfo info(path);
    return !info.exists() || (info.isFile() && info.size() <= MaxBytes);
}
