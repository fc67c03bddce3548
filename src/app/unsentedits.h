#pragma once

#include "editedmessages.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

class QFileSystemWatcher;
class QWidget;
class StatusLine;
class UnsentDraft;
struct BadgeContent;
struct BadgeDescriptor;

// Whether the window differs from what the badge last held, read or sent; the draft that keeps
// such edits when the badge goes or the program ends; and the question asked before they go.
class UnsentEdits
{
    Q_DECLARE_TR_FUNCTIONS(UnsentEdits)

public:
    UnsentEdits(StatusLine* status, std::function<QString()> dataFolder);
    ~UnsentEdits();

    // What the badge holds now is `shown`.
    void remember(const EditedMessages& shown);
    // An upload was cut: the badge holds part of it, which differs from anything shown until it
    // is read or written whole again.
    void uploadCut() { cut = true; }
    // No badge is held: nothing to differ from.
    void forget() { known = false; }
    bool knows() const { return known; }
    bool differ(const EditedMessages& shown) const { return known && (cut || shown != held); }

    UnsentDraft draft() const;
    // The draft written or removed, and `draftKept` told whether one is kept now.
    [[nodiscard]] bool saveDraft(const BadgeContent& content, const BadgeDescriptor& descriptor,
                                 QString& error) const;
    void removeDraft() const;
    // `kept` hears whether a draft is kept: at once, whenever it is written or removed here, and
    // when the data folder changes from outside.
    void followDraft(std::function<void(bool kept)> kept);
    // The data folder may be another now: it is followed instead.
    void followDraftFolder();
    // A badge at `path` was read: a draft waiting to be restored is offered.
    void offerDraft(const QString& path) const;

    // What the user may answer when unsent edits are about to go; Send is offered only where
    // `send` is given.
    struct Answers {
        std::function<void()> send;
        std::function<void()> save;
        std::function<void()> discard;
    };
    // Send, Save as message file, Discard or Cancel, asked window-modal; Send only when
    // `answers.send` is given.
    static void askBeforeClosing(QWidget* window, const Answers& answers);
    // Save as message file, Discard or Cancel, before what `opening` names ("Opening x.json")
    // replaces the edits.
    static void askBeforeOpening(QWidget* window, const QString& opening, const Answers& answers);
    // The question, when it is up, goes unanswered: the program ends without it.
    static void closeQuestion(QWidget* window);

private:
    void tellDraft() const;
    static void ask(QWidget* window, const QString& text, const Answers& answers);

    StatusLine* status;
    std::function<QString()> dataFolder;
    std::function<void(bool)> draftKept;
    // Made only once someone follows the draft.
    std::unique_ptr<QFileSystemWatcher> folderWatch;
    EditedMessages held;
    bool known = false;
    bool cut = false;
};
