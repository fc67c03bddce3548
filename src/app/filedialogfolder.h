#pragma once

#include <QString>

#include <functional>

// FileDialogs.ini in the data folder: the folder a message file or picture was last chosen in,
// where the next file dialog opens, across runs. Kept under SettingsFile's rule; a folder that
// is gone, relative or longer than a path can be is not offered.
class FileDialogFolder
{
public:
    static constexpr int MaxPathLength = 4096;

    explicit FileDialogFolder(std::function<QString()> dataFolder);

    // The folder to open in; empty when there is none to offer.
    QString folder() const;
    // `chosen` was picked in a dialog: its folder is the next one's.
    void remember(const QString& chosen);

private:
    QString path() const;
    static bool offered(const QString& folder);

    std::function<QString()> dataFolder;
    // The folder while the file cannot be used.
    QString kept;
};
