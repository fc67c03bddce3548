#include "uploadrun.h"

#include "badgesession.h"
#include "formmainlayout.h"
#include "queuedinput.h"
#include "statusline.h"
#include "unsentedits.h"

#include <QProgressBar>
#include <QTime>

UploadRun::UploadRun(const FormMainLayout& controls, BadgeSession& session, UnsentEdits& unsent)
    : controls(controls), session(session), unsent(unsent)
{
}

UploadRun::~UploadRun() = default;

bool UploadRun::start(const BadgeContent& content)
{
    if (session.busy() || !session.startUpload(content))
        return false;
    stopsAsked = 0;
    // The status line says why what is typed now changes nothing.
    controls.setEditable(false);
    controls.Status->showSending();
    // Clicks made while the upload runs must not start another one or change what is sent.
    inputDuringUpload = QueuedInput::block();
    return true;
}

bool UploadRun::quitAfterEnd()
{
    if (!session.uploading())
        return false;
    session.requestStop();
    ++stopsAsked;
    controls.Status->showFinishingSend();
    return true;
}

bool UploadRun::ended(bool sent, const EditedMessages& shown)
{
    release();
    if (sent) {
        controls.Status->showSent(QTime::currentTime());
        unsent.remember(shown);
    } else {
        // A bar left half full would look like an upload still running.
        controls.ProgressBar->setValue(0);
        // Only a second request to quit ends an upload between two records; a failing write
        // may have cut the one it was writing.
        controls.Status->showSendFailed(session.outcome().stepsDone, stopsAsked < 2);
        unsent.uploadCut();
    }
    return stopsAsked > 0;
}

void UploadRun::release()
{
    inputDuringUpload.reset();
    controls.setEditable(true);
}
