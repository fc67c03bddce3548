/*
 * Each explain() whose status check returns true arms a one-shot timer that runs the caller's
 * callback, so tries go on only while that callback leads back to explain().
 */
#include "badgeinuseretry.h"

#include "statusline.h"
#include "thidcontroller.h"

#include <utility>

namespace
{
constexpr int retryMs = 1000;
} // namespace

BadgeInUseRetry::BadgeInUseRetry(StatusLine* status, HidBackend& backend,
                                 const THidController& controller, std::function<void()> tryAgain)
    : status(status), backend(backend), controller(controller)
{
    retry.setSingleShot(true);
    retry.setInterval(retryMs);
    connect(&retry, &QTimer::timeout, this, std::move(tryAgain));
}

void BadgeInUseRetry::explain()
{
    // Starting a running timer begins its wait anew, so calls in quick succession give one try; a
    // false result leaves a pending try running until stop().
    if (status->showDeviceProblems(backend, controller.identities()))
        retry.start();
}
