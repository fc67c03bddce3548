/*
 * Carries refused drafts through a small state: hold() enters it, keepAgain() or letGo() leaves
 * it, and outside it both do nothing. A keepAgain() that fails stays in it and shows the new
 * error.
 */
#include "unkeptedits.h"

#include "draftkeeper.h"
#include "formmainlayout.h"
#include "statusline.h"

#include <QAction>

#include <utility>

UnkeptEdits::UnkeptEdits(const FormMainLayout& controls, DraftKeeper& drafts,
                         std::function<void(bool)> released)
    : controls(controls), drafts(drafts), released(std::move(released))
{
}

void UnkeptEdits::hold(const BadgeDescriptor& descriptor, const QString& error)
{
    held = true;
    badge = descriptor;
    controls.DiscardEdits->setEnabled(true);
    controls.Status->showEditsHeld(error);
}

void UnkeptEdits::keepAgain()
{
    if (!held)
        return;
    if (!drafts.keepNow()) {
        controls.Status->showEditsHeld(drafts.error());
        return;
    }
    // The draft is for the next badge read to offer, no longer the keeper's to remove.
    drafts.letGo();
    // Reset before the callback, so that code run by `released` already finds holding() false and
    // a default descriptor.
    release();
    released(true);
}

void UnkeptEdits::letGo()
{
    if (!held)
        return;
    release();
    released(false);
}

void UnkeptEdits::release()
{
    held = false;
    badge = BadgeDescriptor{};
    controls.DiscardEdits->setEnabled(false);
}
