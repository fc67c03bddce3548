/*
 * Runs one job at a time on a worker thread against the checked-out badge and reports its end on
 * the session's own thread. A joinable worker is what counts as busy, and checkOut(), checkIn()
 * and start() refuse while there is one. The worker fills `last` and `jobResult`, then queues
 * finish(), which joins it before reading them, so neither needs a lock.
 */
#include "badgesession.h"

#include "readinterrupt.h"
#include "thiddevice.h"

BadgeSession::BadgeSession(HidBackend& backend, QObject* parent)
    : QObject(parent), hidController(backend)
{
}

BadgeSession::~BadgeSession()
{
    stop();
    checkIn();
}

bool BadgeSession::checkOut(const THidController::DeviceTest& test)
{
    if (busy() || held)
        return false;
    if (!hidController.CheckOutDevice(held, test))
        return false;
    readingReports = reports.setDevice(held);
    return true;
}

void BadgeSession::checkIn()
{
    if (busy() || !held)
        return;
    // The channel lets go of the device first, so that it never points at one already checked in.
    reports.setDevice(nullptr);
    readingReports = false;
    hidController.CheckInDevice(held);
}

bool BadgeSession::start(Job job)
{
    if (busy() || !held)
        return false;
    hidController.holdChanges(true);
    // Copied into the job, so that finish() can tell this job's notice from that of one stopped
    // earlier.
    const unsigned number = ++jobNumber;
    worker = std::thread([this, number, job = std::move(job)] {
        // The worker reads the badge itself; stop() cuts its read short.
        ReadInterrupt::acceptOnThisThread();
        jobResult = job(reports);
        QMetaObject::invokeMethod(
            this, [this, number] { finish(number); }, Qt::QueuedConnection);
    });
    return true;
}

bool BadgeSession::beginTransfer(Transfer transfer, const BadgeContent& content)
{
    if (busy() || !held)
        return false;
    // Reset while no worker runs, so the job finds a fresh outcome that no other thread is
    // writing.
    last = Outcome{};
    last.transfer = transfer;
    uploadStopsAsked = 0;
    last.content = content;
    return true;
}

bool BadgeSession::startReadback(const BadgeContent& kept, unsigned slotMask)
{
    return beginTransfer(Transfer::Readback, kept) &&
           start([this, slotMask](ReportChannel& channel) {
               BadgeReader reader(channel);
               const bool read = reader.read(
                   last.content,
                   [this](int done, int total) {
                       ++last.stepsDone;
                       emit progress(done, total);
                   },
                   slotMask);
               last.signatureMissing = reader.signatureMissing();
               return read;
           });
}

bool BadgeSession::startUpload(const BadgeContent& content)
{
    return beginTransfer(Transfer::Upload, content) && start([this](ReportChannel& channel) {
               return BadgeWriter(channel).write(last.content, last.records,
                                                 [this](int position, int maximum) {
                                                     ++last.stepsDone;
                                                     emit progress(position, maximum);
                                                 });
           });
}

void BadgeSession::requestStop()
{
    if (!busy())
        return;
    if (last.transfer != Transfer::Upload) {
        reports.stop();
        return;
    }
    // A badge left waiting for the rest of a transfer would take the next commands as its data.
    if (++uploadStopsAsked > 1)
        reports.stopTransfers();
}

void BadgeSession::stop()
{
    if (!busy())
        return;
    requestStop();
    // Outdates a notice already queued: if job 3 has queued finish(3), the number is now 4 and
    // finish() returns at once.
    ++jobNumber;
    worker.join();
    // The channel serves no further job.
    reports.stop();
}

void BadgeSession::finish(unsigned number)
{
    if (number != jobNumber || !busy())
        return;
    // Queueing the notice is the worker's last act, so this wait is short. It also ends busy(),
    // which lets a receiver of ended() start the next job.
    worker.join();
    last.succeeded = jobResult;
    emit ended(jobResult);
    // The receiver may have started the next job, which holds the changes again.
    if (!busy())
        hidController.holdChanges(false);
}
