#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class HidBackend;
class StatusLine;
class THidController;

// Says in the status line why no badge is held. When the reason is a badge another program
// holds, it tries again each second: that program's lock goes with no notice that every backend
// gives (a simulated badge has no node to watch), so one open() a try.
class BadgeInUseRetry : public QObject
{
public:
    BadgeInUseRetry(StatusLine* status, HidBackend& backend, const THidController& controller,
                    std::function<void()> tryAgain);

    void explain();
    void stop() { retry.stop(); }

private:
    StatusLine* status;
    HidBackend& backend;
    const THidController& controller;
    QTimer retry;
};
