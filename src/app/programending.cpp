#include "programending.h"

#include "badgesession.h"
#include "draftkeeper.h"
#include "unsentedits.h"
#include "uploadrun.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

ProgramEnding::ProgramEnding(const BadgeSession& session, UploadRun& upload, DraftKeeper& drafts,
                             Window window)
    : session(session), upload(upload), drafts(drafts), window(std::move(window))
{
}

bool ProgramEnding::mayClose()
{
    if (session.uploading()) {
        static_cast<void>(upload.quitAfterEnd());
        return false;
    }
    if (answered || !window.unsent()) {
        drafts.discard();
        return true;
    }
    const auto closeNow = [this] {
        answered = true;
        window.widget->close();
    };
    const auto send = [this] {
        window.send();
        static_cast<void>(upload.quitAfterEnd());
    };
    UnsentEdits::askBeforeClosing(window.widget,
                                  {session.device() ? send : std::function<void()>(),
                                   [this, closeNow] { window.save(closeNow); }, closeNow});
    return false;
}

void ProgramEnding::signalled()
{
    ++signalCount;
    // Asked again, the upload ends after the transfer under way.
    if (!upload.quitAfterEnd())
        endBySignal();
}

bool ProgramEnding::uploadEnded()
{
    if (signalCount == 0)
        return false;
    endBySignal();
    return true;
}

void ProgramEnding::endBySignal()
{
    // Asked twice, the program ends whatever becomes of the edits: the session would kill it.
    if (!drafts.keepNow() && signalCount == 1)
        return;
    UnsentEdits::closeQuestion(window.widget);
    // exit(), not quit(): quit() asks the window to close, which would ask about the edits.
    QCoreApplication::exit(0);
}
