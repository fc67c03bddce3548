#pragma once

#include <functional>

class BadgeSession;
class DraftKeeper;
class QWidget;
class UploadRun;

// How the window and the program end with edits the badge does not hold. An upload under way
// ends whole first. Closing the window asks whether to Send, save or discard the edits. A
// termination signal (a logout, `systemctl --user stop`) may come with nobody at the screen: the
// edits are kept as the draft and the program ends, the question included; should the draft
// fail, the window stays saying why, and a second signal ends it at once.
class ProgramEnding
{
public:
    // What the ending reads from and asks of the window.
    struct Window {
        QWidget* widget = nullptr;
        std::function<bool()> unsent;
        // Send, offered while a badge is held.
        std::function<void()> send;
        // Asks where to save; the function given runs once the file is written.
        std::function<void(const std::function<void()>&)> save;
    };
    ProgramEnding(const BadgeSession& session, UploadRun& upload, DraftKeeper& drafts,
                  Window window);

    // The window is asked to close: false while it stays, for an upload or the question. Closed
    // as asked, it takes the draft of its edits along.
    bool mayClose();
    // SIGTERM, SIGINT or SIGHUP came.
    void signalled();
    // The upload under way has ended; true when a signal was waiting for that and is taken up.
    bool uploadEnded();

private:
    void endBySignal();

    const BadgeSession& session;
    UploadRun& upload;
    DraftKeeper& drafts;
    Window window;
    // The question was answered with Discard, or the edits were saved.
    bool answered = false;
    int signalCount = 0;
};
