#pragma once

#include "filedialogfolder.h"

#include <QCoreApplication>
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
// Ctrl+S saves what Send would write to the file opened or saved last (Ctrl+Shift+S, and Ctrl+S
// the first time, ask where), Ctrl+Shift+O opens the unsent edits kept as a draft. A file
// opened without a badge is checked and applied once one has been read. Pictures, told from
// message files by their content, go on message 5 or 6. Opening over unsent edits asks first
// whether to save them or discard them. The dialogs open in the folder chosen last, also in an
// earlier run, and Save suggests a name.
class MessageFileActions
{
    Q_DECLARE_TR_FUNCTIONS(MessageFileActions)

public:
    // What the actions read from and give to the window.
    struct Window {
        QWidget* widget = nullptr;
        // What Send would write now, and the badge's limits.
        std::function<BadgeContent()> content;
        std::function<BadgeDescriptor()> descriptor;
        std::function<void(const BadgeContent&)> show;
        // Whether the window holds edits the badge does not.
        std::function<bool()> unsentEdits;
    };
    MessageFileActions(const FormMainLayout& controls, GraphicMessages& lines,
                       const UnsentEdits& unsent, const WindowDialogs& dialogs, Window window);

    void open();
    // Asks where to save; `saved` runs once the file is written.
    void save(const std::function<void()>& saved = {});
    // Saves to the file opened or saved last without asking; asks where when there is none.
    void saveAgain(const std::function<void()>& saved = {});
    bool openFrom(const QString& path);
    bool saveTo(const QString& path);
    // A message file dropped anywhere opens; a picture belongs on message 5 or 6.
    void dropOnWindow(const QMimeData& data);
    void restoreDraft();
    // A file opened while no badge was there is checked against the one just read.
    void openPending();

private:
    QFileDialog* fileDialog(const QString& caption);
    // `path` applied to `content`; false, and said in the status line, when it is refused.
    bool read(const QString& path, BadgeContent& content, QStringList& warnings) const;
    // `open` runs at once without unsent edits, else once the user has saved or discarded them;
    // a file that would be refused is refused without a question. `opening` names what is to
    // replace the edits.
    void openOverEdits(const QString& path, const QString& opening,
                       const std::function<void()>& open);
    void openFromAsking(const QString& path);
    void restoreDraftNow();

    const FormMainLayout& controls;
    GraphicMessages& lines;
    const UnsentEdits& unsent;
    const WindowDialogs& dialogs;
    Window window;
    QString pendingFile;
    FileDialogFolder dialogFolder;
    // The message file opened or saved last, where Ctrl+S saves.
    QString lastFile;
};
