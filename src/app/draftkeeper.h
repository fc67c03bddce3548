#pragma once

#include "badgecontent.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class EditedContent;
class StatusLine;
class UnsentEdits;

// Keeps unsent edits as the draft a little after each edit, so that a crash, SIGKILL or a power
// cut loses at most those seconds and the next start offers them. It writes only what differs
// from its last write, and removes the draft it wrote once nothing is unsent: the edits were
// sent, undone or discarded.
class DraftKeeper : public QObject
{
    Q_OBJECT
public:
    // The quiet after an edit before the draft is written: typing writes once, not per key.
    static constexpr int QuietMs = 2000;

    // What the keeper reads from the window.
    struct Window {
        std::function<bool()> unsent;
        std::function<BadgeContent()> content;
        std::function<BadgeDescriptor()> descriptor;
    };
    // The draft follows each change of `content` once the window has been quiet for a while.
    DraftKeeper(const EditedContent& content, const UnsentEdits& unsent, StatusLine* status,
                Window window, QObject* parent = nullptr);

    // The draft follows the window now; false, and said in the status line, when the edits
    // could not be kept.
    bool keepNow();
    // Why the last write failed.
    const QString& error() const { return lastError; }
    // The badge goes: the draft stays, to be offered when a badge is read next.
    void letGo();
    // The window closes as asked: the draft written here goes with it.
    void discard();

private:
    const UnsentEdits& unsent;
    StatusLine* status;
    Window window;
    QTimer quiet;
    // What the draft holds as written here; none when this wrote none.
    std::optional<BadgeContent> written;
    QString lastError;
};
