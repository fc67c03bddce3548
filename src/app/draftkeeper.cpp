#include "draftkeeper.h"

#include "editedcontent.h"
#include "statusline.h"
#include "unsentdraft.h"
#include "unsentedits.h"

#include <utility>

DraftKeeper::DraftKeeper(const EditedContent& content, const UnsentEdits& unsent,
                         StatusLine* status, Window window, QObject* parent)
    : QObject(parent), unsent(unsent), status(status), window(std::move(window))
{
    quiet.setSingleShot(true);
    quiet.setInterval(QuietMs);
    // Restarted by each change: typing writes once, after the last key.
    connect(&content, &EditedContent::changed, &quiet, qOverload<>(&QTimer::start));
    connect(&quiet, &QTimer::timeout, this, &DraftKeeper::keepNow);
}

bool DraftKeeper::keepNow()
{
    quiet.stop();
    if (!window.unsent()) {
        discard();
        return true;
    }
    BadgeContent content = window.content();
    // Restoring the draft removes it, though the window may still show what it held.
    if (written == content && unsent.draft().savedAt().isValid())
        return true;
    if (!unsent.saveDraft(content, window.descriptor(), lastError)) {
        status->showDraftNotWritten(lastError);
        return false;
    }
    written = std::move(content);
    return true;
}

void DraftKeeper::letGo()
{
    quiet.stop();
    written.reset();
}

void DraftKeeper::discard()
{
    quiet.stop();
    if (written)
        unsent.removeDraft();
    written.reset();
}
