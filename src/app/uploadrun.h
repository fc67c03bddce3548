#pragma once

#include <memory>

class BadgeSession;
class QueuedInput;
class UnsentEdits;
struct BadgeContent;
struct EditedMessages;
struct FormMainLayout;

// The window's side of a Send: the messages are read-only while it runs, and no input is taken,
// the bar follows it, the status line says how it went (what a cut one left on the badge), and
// a request to quit waits for its end, so that the badge is never left half-written by closing
// the window.
class UploadRun
{
public:
    UploadRun(const FormMainLayout& controls, BadgeSession& session, UnsentEdits& unsent);
    ~UploadRun();

    // False when the badge is busy or the upload could not start.
    bool start(const BadgeContent& content);
    // The upload under way ends whole, then the program; false when none runs.
    bool quitAfterEnd();
    // The upload has ended, the window showing `shown`; true when the program is to end now.
    bool ended(bool sent, const EditedMessages& shown);
    // The window is going: input is no longer held back for it.
    void release();

private:
    const FormMainLayout& controls;
    BadgeSession& session;
    UnsentEdits& unsent;
    std::unique_ptr<QueuedInput> inputDuringUpload;
    // Requests to quit during the upload: the first waits for its end, a second ends it after
    // the transfer under way.
    int stopsAsked = 0;
};
