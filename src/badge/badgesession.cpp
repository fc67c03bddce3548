#include "badgesession.h"

#include "readinterrupt.h"
#include "thiddevice.h"

BadgeSession::BadgeSession(HidBackend& backend, QObject* parent)
    : QObject(parent), hidController(backend)
{
}

BadgeSession::~BadgeSession()
{
    if (busy()) {
        reports.stop();
        worker.join();
    }
    checkIn();
}

bool BadgeSession::checkOut(const THidController::DeviceTest& test)
{
    if (busy() || held)
        return false;
    hidController.CheckOutDevice(held, test);
    readingReports = held && reports.setDevice(held);
    return held != nullptr;
}

void BadgeSession::checkIn()
{
    if (busy() || !held)
        return;
    reports.setDevice(nullptr);
    readingReports = false;
    hidController.CheckInDevice(held);
}

bool BadgeSession::start(Job job)
{
    if (busy() || !held)
        return false;
    hidController.holdChanges(true);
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

bool BadgeSession::run(Job job)
{
    if (!start(std::move(job)))
        return false;
    ++jobNumber;
    endJob();
    return jobResult;
}

void BadgeSession::stop()
{
    if (!busy())
        return;
    reports.stop();
    ++jobNumber;
    worker.join();
}

void BadgeSession::finish(unsigned number)
{
    if (number != jobNumber || !busy())
        return;
    worker.join();
    emit ended(jobResult);
    // The receiver may have started the next job, which holds the changes again.
    if (!busy())
        hidController.holdChanges(false);
}

void BadgeSession::endJob()
{
    worker.join();
    hidController.holdChanges(false);
}
