#pragma once

#include "editedmessages.h"

#include <functional>

class QWidget;
class StatusLine;
class UnsentDraft;
struct BadgeContent;
struct BadgeDescriptor;

// Whether the window differs from what the badge last held, read or sent; the draft that keeps
// such edits when the badge goes or the program ends; and the question on closing with them.
class UnsentEdits
{
public:
    UnsentEdits(StatusLine* status, std::function<QString()> dataFolder);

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
    // A badge at `path` was read: a draft waiting to be restored is offered.
    void offerDraft(const QString& path) const;
    // `content` saved as the draft; false, and said in the status line, when that failed.
    bool keep(const BadgeContent& content, const BadgeDescriptor& descriptor) const;

    // What the user may answer on closing with unsent edits.
    struct Answers {
        std::function<void()> send;
        std::function<void()> save;
        std::function<void()> discard;
    };
    // Send, Save as message file, Discard or Cancel, asked window-modal.
    static void askBeforeClosing(QWidget* window, const Answers& answers);

private:
    StatusLine* status;
    std::function<QString()> dataFolder;
    EditedMessages held;
    bool known = false;
    bool cut = false;
};
