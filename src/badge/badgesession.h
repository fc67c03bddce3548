#pragma once

#include "badgecontent.h"
#include "badgereader.h"
#include "badgewriter.h"
#include "reportchannel.h"
#include "thidcontroller.h"

#include <QObject>

#include <functional>
#include <thread>

class HidBackend;
class THidDevice;

// The badge the program works on: the controller that lists the devices, the badge checked out
// from it, the report channel to that badge, and the one transfer (a job: a readback or an
// upload) that runs at a time on a worker thread of its own, so that the thread that owns the
// session never waits for the badge. While a job runs, device changes are held and taken up
// when it has ended, so that no device object changes under it. The readback and the upload of a
// whole badge are the session's own jobs: the window and the tool start them alike and read what
// they came to from outcome().
class BadgeSession : public QObject
{
    Q_OBJECT
public:
    // Runs on the worker with the channel to the held badge; returns success.
    using Job = std::function<bool(ReportChannel& channel)>;

    enum class Transfer { None, Readback, Upload };
    // What the last readback or upload came to. Written by the worker: read it once the job has
    // ended (ended(), or stop() has returned).
    struct Outcome {
        Transfer transfer = Transfer::None;
        bool succeeded = false;
        // A readback: what was read, with the slots it left out as they were given. An upload:
        // what was written, bit 7 of the graphic columns cleared. On failure, part of either.
        BadgeContent content;
        // A readback whose header kept lacking its signature: the badge answers, but its memory
        // holds no messages (never programmed, or cut off mid-upload).
        bool signatureMissing = false;
        // The progress() notices given. For an upload, the records written whole, in order: the
        // header, then slots 1 to 6; the later ones hold what they held before.
        int stepsDone = 0;
        // An upload: those records as they were sent.
        std::vector<BadgeWriter::Record> records;
    };

    // Lists devices through `backend`, which must outlive the session.
    explicit BadgeSession(HidBackend& backend, QObject* parent = nullptr);
    // Ends a running job within one wait and checks the badge in.
    ~BadgeSession() override;
    BadgeSession(const BadgeSession&) = delete;
    BadgeSession& operator=(const BadgeSession&) = delete;

    THidController& controller() { return hidController; }
    ReportChannel& channel() { return reports; }
    const BadgeDescriptor& descriptor() const { return reports.descriptor(); }
    // The checked-out badge, or nullptr.
    THidDevice* device() const { return held; }

    // Checks out the first device that passes `test` and opens it for the channel. Returns whether
    // one was checked out; nothing happens while a job runs or one is held.
    [[nodiscard]] bool checkOut(const THidController::DeviceTest& test);
    // Whether the held badge is open for the channel's reads: false when it could not be opened.
    bool reading() const { return readingReports; }
    // Checks the held badge in; not while a job runs.
    void checkIn();

    // Whether a job runs: from start() until its ended() notice has been given.
    bool busy() const { return worker.joinable(); }
    // Starts `job` on the worker; ended() follows on this object's thread. False, and nothing
    // starts, when no badge is held or a job runs already.
    [[nodiscard]] bool start(Job job);

    // Starts reading the held badge back: the header, then the slots in `slotMask` (bit k for
    // slot k); the others keep what `kept` holds. progress() follows each step, on the worker.
    [[nodiscard]] bool startReadback(const BadgeContent& kept = {},
                                     unsigned slotMask = BadgeReader::AllSlots);
    // Starts writing `content`, header and six slots, into the held badge. progress() follows
    // the header and each slot, on the worker.
    [[nodiscard]] bool startUpload(const BadgeContent& content);
    // The last readback or upload; its kind (and nothing else) while it runs.
    const Outcome& outcome() const { return last; }
    // Whether an upload runs.
    bool uploading() const { return busy() && last.transfer == Transfer::Upload; }
    // Asks the running job to end, without waiting for it. A readback, or a job of the caller's,
    // ends within one wait. An upload once begun is let finish; asked a second time, it ends
    // after the transfer under way, which is written whole (as is every transfer when a write
    // fails). The ended() notice follows as usual.
    void requestStop();
    // Asks as requestStop() does and waits for the job's end on this thread, without an ended()
    // notice. For shutting down: the channel serves no further job, and device changes stay held.
    void stop();

signals:
    // The job has ended with `succeeded`; device changes held meanwhile are taken up right after.
    void ended(bool succeeded);
    // Emitted on the worker; a receiver on another thread gets it queued.
    void progress(int done, int total);

private:
    // On this object's thread: the worker of job `number` has returned.
    void finish(unsigned number);
    // Makes `transfer` the last one, with `content` to work on; false when no job can start.
    [[nodiscard]] bool beginTransfer(Transfer transfer, const BadgeContent& content);

    THidController hidController;
    ReportChannel reports;
    THidDevice* held = nullptr;
    bool readingReports = false;
    std::thread worker;
    // Counts jobs, so that the notice of a job that was stopped is ignored.
    unsigned jobNumber = 0;
    // Written by the worker before it returns.
    bool jobResult = false;
    Outcome last;
    // Stop requests for the running upload.
    int uploadStopsAsked = 0;
};
