#pragma once

#include <memory>

class BadgeSession;
class QueuedInput;
struct BadgeContent;
struct FormMainLayout;

// The window's side of a Send: no input is taken while it runs, the bar follows it, the status
// line says how it went, and a request to quit waits for its end, so that the badge is never
// left half-written by closing the window.
class UploadRun
{
public:
    UploadRun(const FormMainLayout& controls, BadgeSession& session);
    ~UploadRun();

    // False when the badge is busy or the upload could not start.
    bool start(const BadgeContent& content);
    // The upload under way ends whole, then the program; false when none runs.
    bool quitAfterEnd();
    // The upload has ended; true when the program is to end now.
    bool ended(bool sent);
    // The window is going: input is no longer held back for it.
    void release();

private:
    const FormMainLayout& controls;
    BadgeSession& session;
    std::unique_ptr<QueuedInput> inputDuringUpload;
    bool quitAfterUpload = false;
};
