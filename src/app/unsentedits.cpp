#include "unsentedits.h"

#include "statusline.h"
#include "unsentdraft.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

UnsentEdits::UnsentEdits(StatusLine* status, std::function<QString()> dataFolder)
    : status(status), dataFolder(std::move(dataFolder))
{
}

void UnsentEdits::remember(const EditedMessages& shown)
{
    held = shown;
    known = true;
    cut = false;
}

UnsentDraft UnsentEdits::draft() const
{
    return UnsentDraft(dataFolder());
}

void UnsentEdits::offerDraft(const QString& path) const
{
    const QDateTime saved = draft().savedAt();
    if (saved.isValid())
        status->showDraftOffered(path, saved.time());
}

bool UnsentEdits::keep(const BadgeContent& content, const BadgeDescriptor& descriptor) const
{
    QString error;
    if (draft().save(content, descriptor, error))
        return true;
    status->showFileProblem(QStringLiteral("The unsent edits could not be kept: ") + error);
    return false;
}

void UnsentEdits::askBeforeClosing(QWidget* window, const Answers& answers)
{
    auto* question = new QMessageBox(QMessageBox::Question, QStringLiteral("Unsent edits"),
                                     QStringLiteral("The messages were changed since the last "
                                                    "Send. Send them to the badge, save them as "
                                                    "a message file, or discard them?"),
                                     QMessageBox::NoButton, window);
    question->setObjectName(QStringLiteral("UnsentEditsQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* send = question->addButton(QStringLiteral("&Send"), QMessageBox::AcceptRole);
    question->addButton(QMessageBox::Save);
    question->addButton(QMessageBox::Discard);
    question->addButton(QMessageBox::Cancel);
    question->setDefaultButton(send);
    // Answered through a signal, so that no nested event loop runs while the user chooses.
    QObject::connect(
        question, &QMessageBox::buttonClicked, window, [question, send, answers](auto* button) {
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
