#include "uploadrun.h"

#include "badgesession.h"
#include "formmainlayout.h"
#include "queuedinput.h"
#include "statusline.h"

#include <QProgressBar>
#include <QTime>

UploadRun::UploadRun(const FormMainLayout& controls, BadgeSession& session)
    : controls(controls), session(session)
{
}

UploadRun::~UploadRun() = default;

bool UploadRun::start(const BadgeContent& content)
{
    if (session.busy() || !session.startUpload(content))
        return false;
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
    quitAfterUpload = true;
    controls.Status->showFinishingSend();
    return true;
}

bool UploadRun::ended(bool sent)
{
    inputDuringUpload.reset();
    if (sent) {
        controls.Status->showSent(QTime::currentTime());
    } else {
        // A bar left half full would look like an upload still running.
        controls.ProgressBar->setValue(0);
        controls.Status->showSendFailed(session.outcome().stepsDone);
    }
    return quitAfterUpload;
}

void UploadRun::release()
{
    inputDuringUpload.reset();
}
