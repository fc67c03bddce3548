/*
 * Runs one badge's steps through the session inside `held`. read(), write() and verify() each
 * record their step first and then start it, so a true from them says only that the step has
 * begun; its result comes later through `ended`.
 */
#include "deskbadge.h"

#include "badgereader.h"

DeskBadge::DeskBadge(HidBackend& backend, const QString& path, int row, Ended ended,
                     std::function<void()> progressed)
    : held(backend), node(path), given(row)
{
    // Queued even from this thread, so that the receiver may let the badge go: the session is
    // done with its notice by then.
    connect(
        &held.session(), &BadgeSession::ended, this,
        [this, ended = std::move(ended)](bool succeeded) { ended(*this, succeeded); },
        Qt::QueuedConnection);
    connect(
        &held.session(), &BadgeSession::progress, this,
        [this, progressed = std::move(progressed)](int done, int total) {
            // Stored before the call, so that done() and total() already give the new counts to
            // whoever `progressed` tells.
            stepsDone = done;
            stepsAll = total;
            progressed();
        },
        Qt::QueuedConnection);
}

bool DeskBadge::open()
{
    return held.open(node) == ExitCode::Done;
}

bool DeskBadge::read()
{
    enter(Step::Reading);
    return held.session().startReadback(BadgeContent{}, BadgeReader::AllSlots);
}

bool DeskBadge::write(const BadgeContent& content)
{
    enter(Step::Writing);
    return held.session().startUpload(content);
}

bool DeskBadge::verify()
{
    enter(Step::Verifying);
    return held.startVerify();
}

void DeskBadge::enter(Step step)
{
    now = step;
    // Otherwise the finished step's counts would stand under the new step until its first notice.
    stepsDone = stepsAll = 0;
}
