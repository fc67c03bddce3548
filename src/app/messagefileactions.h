#pragma once

#include <QString>

#include <functional>

class GraphicMessages;
class QFileDialog;
class QMimeData;
class QWidget;
class UnsentEdits;
struct BadgeContent;
struct BadgeDescriptor;
struct FormMainLayout;
struct WindowDialogs;

// Message files, as glowtag-cli dumps and sends them: Ctrl+O and drops fill every control from one
// under the same rules as `send` (nothing is sent until Send; a refused file changes nothing),
// Ctrl+S saves what Send would write, Ctrl+Shift+O opens the unsent edits kept as a draft. A file
// opened without a badge is checked and applied once one has been read. Pictures, told from
// message files by their content, go on message 5 or 6.
class MessageFileActions
{
public:
    // What the actions read from and give to the window.
    struct Window {
        QWidget* widget = nullptr;
        // What Send would write now, and the badge's limits.
        std::function<BadgeContent()> content;
        std::function<BadgeDescriptor()> descriptor;
        std::function<void(const BadgeContent&)> show;
    };
    MessageFileActions(const FormMainLayout& controls, GraphicMessages& lines,
                       const UnsentEdits& unsent, const WindowDialogs& dialogs, Window window);

    void open();
    // Asks where to save; `saved` runs once the file is written.
    void save(const std::function<void()>& saved = {});
    bool openFrom(const QString& path);
    bool saveTo(const QString& path);
    // A message file dropped anywhere opens; a picture belongs on message 5 or 6.
    void dropOnWindow(const QMimeData& data);
    void restoreDraft();
    // A file opened while no badge was there is checked against the one just read.
    void openPending();

private:
    QFileDialog* fileDialog(const QString& caption);

    const FormMainLayout& controls;
    GraphicMessages& lines;
    const UnsentEdits& unsent;
    const WindowDialogs& dialogs;
    Window window;
    QString pendingFile;
};
