/*
 * Compares the window with a snapshot of the badge, and tells a listener whether a draft is kept.
 * remember(), uploadCut() and forget() set the state that differ() reads. Draft operations build a
 * fresh UnsentDraft from the folder `dataFolder` returns at that moment, so when the folder
 * changes only the watcher has to be moved. Saving, removing and outside changes to the folder end
 * in tellDraft(), while the questions return at once and answer through callbacks.
 */
#include "unsentedits.h"

#include "statusline.h"
#include "unsentdraft.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace
{
// The question is found again by this name when the program ends without an answer.
QString questionName()
{
    return QStringLiteral("UnsentEditsQuestion");
}
} // namespace

UnsentEdits::UnsentEdits(StatusLine* status, std::function<QString()> dataFolder)
    : status(status), dataFolder(std::move(dataFolder))
{
}

// Defined here, where QFileSystemWatcher is a complete type: the header only declares it, and the
// unique_ptr must be able to delete it.
UnsentEdits::~UnsentEdits() = default;

void UnsentEdits::remember(const EditedMessages& shown)
{
    held = shown;
    known = true;
    // Otherwise differ() would stay true after an earlier cut upload, even with the window equal
    // to `held`.
    cut = false;
}

UnsentDraft UnsentEdits::draft() const
{
    return UnsentDraft(dataFolder());
}

bool UnsentEdits::saveDraft(const BadgeContent& content, const BadgeDescriptor& descriptor,
                            QString& error) const
{
    // A failed write leaves the draft that was there, if any.
    const bool saved = draft().save(content, descriptor, error);
    // Tells what savedAt() finds, not `saved`: with an older draft still there, a failed write
    // reports true to the listener.
    tellDraft();
    return saved;
}

void UnsentEdits::removeDraft() const
{
    draft().remove();
    tellDraft();
}

void UnsentEdits::followDraft(std::function<void(bool kept)> kept)
{
    draftKept = std::move(kept);
    folderWatch = std::make_unique<QFileSystemWatcher>();
    // The watcher is also the context object, so replacing or destroying it ends the connection
    // that captures `this`.
    QObject::connect(folderWatch.get(), &QFileSystemWatcher::directoryChanged, folderWatch.get(),
                     [this] { tellDraft(); });
    followDraftFolder();
}

void UnsentEdits::followDraftFolder()
{
    if (folderWatch) {
        // A folder not there yet is not watched; the window's own drafts are told all the same.
        if (const QStringList watched = folderWatch->directories(); !watched.isEmpty())
            folderWatch->removePaths(watched);
        if (const QString folder = dataFolder(); QFileInfo(folder).isDir())
            folderWatch->addPath(folder);
    }
    tellDraft();
}

void UnsentEdits::tellDraft() const
{
    if (draftKept)
        draftKept(draft().savedAt().isValid());
}

void UnsentEdits::offerDraft(const QString& path) const
{
    const QDateTime saved = draft().savedAt();
    if (saved.isValid())
        status->showDraftOffered(path, saved.time());
}

void UnsentEdits::askBeforeClosing(QWidget* window, const Answers& answers)
{
    ask(window,
        tr("The messages were changed since the last Send. Send them to the badge, save them as a "
           "message file, or discard them?"),
        answers);
}

void UnsentEdits::askBeforeOpening(QWidget* window, const QString& opening, const Answers& answers)
{
    ask(window,
        tr("%1 replaces the messages changed since the last Send. Save them as a message file "
           "first, or discard them?")
            .arg(opening),
        answers);
}

void UnsentEdits::ask(QWidget* window, const QString& text, const Answers& answers)
{
    auto* question = new QMessageBox(QMessageBox::Question, tr("Unsent edits"), text,
                                     QMessageBox::NoButton, window);
    question->setObjectName(questionName());
    question->setAttribute(Qt::WA_DeleteOnClose);
    // Null without a Send answer; a clicked button is never null, so the first branch below cannot
    // then call an empty function.
    QPushButton* send =
        answers.send ? question->addButton(tr("&Send"), QMessageBox::AcceptRole) : nullptr;
    QPushButton* save = question->addButton(QMessageBox::Save);
    question->addButton(QMessageBox::Discard);
    question->addButton(QMessageBox::Cancel);
    question->setDefaultButton(send ? send : save);
    // Answered through a signal, so that no nested event loop runs while the user chooses.
    QObject::connect(
        question, &QMessageBox::buttonClicked, window, [question, send, answers](auto* button) {
            // Send is a custom button, for which standardButton() gives NoButton, so it is told by
            // its pointer. Cancel matches no branch and leaves the edits alone.
            const QMessageBox::StandardButton answer = question->standardButton(button);
            if (button == send)
                answers.send();
            else if (answer == QMessageBox::Save)
                answers.save();
            else if (answer == QMessageBox::Discard)
                answers.discard();
        });
    question->open();
}

void UnsentEdits::closeQuestion(QWidget* window)
{
    // Closing counts as Cancel, so none of the three callbacks runs, and the box then deletes
    // itself.
    if (auto* question = window->findChild<QMessageBox*>(questionName()))
        question->close();
}
