/*
 * Remembers one folder in an INI file and hands it out again if it can still be opened. When
 * SettingsFile finds the file unusable, a copy in memory serves for this run.
 */
#include "filedialogfolder.h"

#include "settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <utility>

namespace
{
const QString FolderKey = QStringLiteral("folder");
} // namespace

FileDialogFolder::FileDialogFolder(std::function<QString()> dataFolder)
    : dataFolder(std::move(dataFolder))
{
}

QString FileDialogFolder::path() const
{
    return QDir(dataFolder()).filePath(QStringLiteral("FileDialogs.ini"));
}

// The checks on the text come first, so the disk is asked only about an absolute path of sensible
// length.
bool FileDialogFolder::offered(const QString& folder)
{
    return !folder.isEmpty() && folder.size() <= MaxPathLength && QDir::isAbsolutePath(folder) &&
           QFileInfo(folder).isDir();
}

QString FileDialogFolder::folder() const
{
    const QString file = path();
    // Any value but a string of a folder there is no folder to offer.
    const QVariant value =
        SettingsFile::usable(file) ? QSettings(file, QSettings::IniFormat).value(FolderKey) : kept;
    // An INI value with a bare comma is read as a list, not a string, and counts as no folder.
    const QString folder = value.typeId() == QMetaType::QString ? value.toString() : QString();
    return offered(folder) ? folder : QString();
}

void FileDialogFolder::remember(const QString& chosen)
{
    // The file's name is dropped: /home/a/logo.bmp leaves /home/a. It is kept in memory even when
    // the file can be written, ready should the file become unusable later.
    kept = QFileInfo(chosen).absolutePath();
    const QString file = path();
    if (SettingsFile::usable(file))
        QSettings(file, QSettings::IniFormat).setValue(FolderKey, kept);
}
