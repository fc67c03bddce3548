#include "messagefileactions.h"

#include "atomicfile.h"
#include "badgecontent.h"
#include "formmainlayout.h"
#include "glyphsource.h"
#include "graphicmessages.h"
#include "keyedit.h"
#include "messagefile.h"
#include "messagefilename.h"
#include "openedmessagefile.h"
#include "picturefile.h"
#include "statusline.h"
#include "unsentdraft.h"
#include "unsentedits.h"
#include "windowdialogs.h"

#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include <utility>

MessageFileActions::MessageFileActions(const FormMainLayout& controls, GraphicMessages& lines,
                                       const UnsentEdits& unsent, const WindowDialogs& dialogs,
                                       Window window)
    : controls(controls), lines(lines), unsent(unsent), dialogs(dialogs), window(std::move(window)),
      dialogFolder([&dialogs] { return dialogs.dataFolder(); })
{
}

QFileDialog* MessageFileActions::fileDialog(const QString& caption)
{
    // Shown window-modal and answered through a signal, so that no nested event loop runs while
    // the user chooses.
    auto* dialog = new QFileDialog(window.widget, caption, dialogFolder.folder(),
                                   tr("Message files (*.json);;All files (*)"));
    dialog->setObjectName(QStringLiteral("FileDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Connected first, so that the folder is kept whatever the choice then does.
    QObject::connect(dialog, &QFileDialog::fileSelected, window.widget,
                     [this](const QString& path) { dialogFolder.remember(path); });
    return dialog;
}

void MessageFileActions::open()
{
    // A picture goes on the graphic line that has the focus, else on message 5.
    GraphicLine* pictureLine = controls.TntEdit6->hasFocus() ? &lines.line6() : &lines.line5();
    QFileDialog* dialog = fileDialog(tr("Open messages"));
    dialog->setNameFilters({tr("Message files (*.json)"),
                            tr("Pictures for message 5 or 6 (*.png *.jpg *.jpeg *.bmp "
                               "*.gif)"),
                            tr("All files (*)")});
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QObject::connect(dialog, &QFileDialog::fileSelected, window.widget,
                     [this, pictureLine](const QString& path) {
                         if (!PictureFile::isPicture(path))
                             openFromAsking(path);
                         else if (!controls.PanelData->isEnabled())
                             controls.Status->showFileProblem(
                                 tr("%1: a picture is placed on message 5 or 6 once a "
                                    "badge is read")
                                     .arg(path));
                         else
                             lines.placePictureFile(*pictureLine, path);
                     });
    dialog->open();
}

void MessageFileActions::save(const std::function<void()>& saved)
{
    QFileDialog* dialog = fileDialog(tr("Save messages"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("json"));
    QStringList texts;
    for (const QLineEdit* edit : controls.textEdits())
        texts << edit->text();
    const QString name = MessageFileName::suggested(lastFile, texts);
    // The last file in its own folder; a new name in the folder chosen last.
    dialog->selectFile(lastFile.isEmpty() ? name : lastFile);
    QObject::connect(dialog, &QFileDialog::fileSelected, window.widget,
                     [this, saved](const QString& path) {
                         if (saveTo(path) && saved)
                             saved();
                     });
    dialog->open();
}

void MessageFileActions::saveAgain(const std::function<void()>& saved)
{
    if (lastFile.isEmpty())
        save(saved);
    else if (saveTo(lastFile) && saved)
        saved();
}

bool MessageFileActions::openFrom(const QString& path)
{
    // The badge's limits and code page decide what a file may hold: without a badge, the file
    // waits to be checked against the next one read.
    if (!controls.PanelData->isEnabled()) {
        QString error;
        OpenedMessageFile readable;
        if (!readable.open(path, error)) {
            controls.Status->showFileProblem(error);
            return false;
        }
        pendingFile = path;
        controls.Status->showNote(tr("%1 is opened once a badge has been read, and "
                                     "checked against it")
                                      .arg(path));
        return true;
    }
    BadgeContent content = window.content();
    QStringList warnings;
    if (!read(path, content, warnings))
        return false;
    window.show(content);
    if (warnings.isEmpty())
        controls.Status->showOpened(path);
    else
        controls.Status->showNote(tr("%1: %2").arg(path, warnings.join(QStringLiteral("; "))));
    return true;
}

bool MessageFileActions::read(const QString& path, BadgeContent& content,
                              QStringList& warnings) const
{
    // Typed text is drawn with the glyphs the window types with, not yet saved ones included.
    GlyphSource fonts = dialogs.glyphs();
    OpenedMessageFile opened;
    QString error;
    if (opened.open(path, error) &&
        opened.applyTo(content, window.descriptor(), fonts, warnings, error))
        return true;
    controls.Status->showFileProblem(error);
    return false;
}

void MessageFileActions::openOverEdits(const QString& path, const QString& opening,
                                       const std::function<void()>& open)
{
    if (!window.unsentEdits()) {
        open();
        return;
    }
    // Read once first, so that a file that would change nothing asks nothing.
    BadgeContent checked = window.content();
    QStringList warnings;
    if (read(path, checked, warnings))
        UnsentEdits::askBeforeOpening(window.widget, opening,
                                      {{}, [this, open] { save(open); }, open});
}

void MessageFileActions::openFromAsking(const QString& path)
{
    openOverEdits(path, tr("Opening %1").arg(path), [this, path] {
        if (openFrom(path))
            lastFile = path;
    });
}

bool MessageFileActions::saveTo(const QString& path)
{
    QString error;
    QStringList leftOut;
    if (!AtomicFile::write(
            path, MessageFile::write(window.content(), window.descriptor(), &leftOut), error)) {
        controls.Status->showFileProblem(tr("cannot write %1: %2").arg(path, error));
        return false;
    }
    lastFile = path;
    if (leftOut.isEmpty())
        controls.Status->showSaved(path);
    else
        controls.Status->showNote(tr("Saved %1; %2").arg(path, leftOut.join(QStringLiteral("; "))));
    return true;
}

void MessageFileActions::dropOnWindow(const QMimeData& data)
{
    // A picture has a place only on message 5 or 6; a message file fills the whole window.
    const QList<QUrl> urls = data.urls();
    const QString path =
        !urls.isEmpty() && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
    if (data.hasImage() || (!path.isEmpty() && PictureFile::isPicture(path))) {
        controls.Status->showFileProblem(tr("%1: a picture goes on message 5 or 6; drop it there")
                                             .arg(path.isEmpty() ? tr("The picture") : path));
        return;
    }
    if (!path.isEmpty())
        openFromAsking(path);
    else if (!urls.isEmpty())
        controls.Status->showFileProblem(
            tr("%1: only files on this computer can be opened").arg(urls.first().toString()));
}

void MessageFileActions::restoreDraft()
{
    const UnsentDraft draft = unsent.draft();
    const QDateTime saved = draft.savedAt();
    // Without a draft there is nothing to ask about: restoring says so.
    if (!saved.isValid())
        restoreDraftNow();
    else
        openOverEdits(draft.path(),
                      tr("Restoring the unsent edits from %1")
                          .arg(saved.time().toString(QStringLiteral("HH:mm"))),
                      [this] { restoreDraftNow(); });
}

void MessageFileActions::restoreDraftNow()
{
    // Asked again: the draft may have gone while the question was open.
    const UnsentDraft draft = unsent.draft();
    const QDateTime saved = draft.savedAt();
    if (!saved.isValid()) {
        controls.Status->showNote(tr("There are no unsent edits to restore."));
        return;
    }
    // Opened without a badge it would wait for one, and be gone from the folder meanwhile.
    if (!controls.PanelData->isEnabled()) {
        controls.Status->showNote(tr("The unsent edits from %1 stay kept until a badge is read; "
                                     "Ctrl+Shift+O then restores them.")
                                      .arg(saved.time().toString(QStringLiteral("HH:mm"))));
        return;
    }
    if (!openFrom(draft.path()))
        return;
    unsent.removeDraft();
    controls.Status->showDraftRestored(saved.time());
}

void MessageFileActions::openPending()
{
    if (!pendingFile.isEmpty())
        openFrom(std::exchange(pendingFile, QString()));
}
