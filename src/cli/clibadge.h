#pragma once

#include "badgediagnosis.h"
#include "badgesession.h"
#include "exitcode.h"

#include <QString>

#include <functional>
#include <optional>

class HidBackend;

// The badge the tool works on, held through the same session as the window's, and checked in
// again when it goes out of scope. Every transfer runs on the session's worker while the tool
// waits for it.
class CliBadge
{
public:
    explicit CliBadge(HidBackend& backend);
    ~CliBadge();
    CliBadge(const CliBadge&) = delete;
    CliBadge& operator=(const CliBadge&) = delete;

    // Takes the badge at `devicePath`, or the first that passes the badge test when it is
    // empty. On failure the reason goes to standard error in one line.
    ExitCode open(const QString& devicePath);

    // Lets the held badge go, so that another can be opened.
    void close() { badgeSession.checkIn(); }
    // The devices there are, and their arrivals and departures.
    THidController& controller() { return badgeSession.controller(); }

    // Runs `job` on the held badge's channel and returns its result. Its callbacks run on the
    // worker while this thread waits, handling its events (a termination signal among them).
    [[nodiscard]] bool run(const BadgeSession::Job& job);

    using Progress = std::function<void(int done, int total)>;
    // The session's readback and upload, waited for while this thread handles its events (a
    // termination signal among them); `progress` hears of each step on the worker. outcome()
    // then holds what they came to.
    [[nodiscard]] bool readBack(const BadgeContent& kept, unsigned slotMask,
                                const Progress& progress);
    [[nodiscard]] bool upload(const BadgeContent& content, const Progress& progress);
    const BadgeSession::Outcome& outcome() const { return badgeSession.outcome(); }
    // Asks a readback or an upload under way to end (see BadgeSession::requestStop).
    void requestStop() { badgeSession.requestStop(); }
    const BadgeDescriptor& descriptor() const { return badgeSession.descriptor(); }
    QString path() const;

    enum class Verified { Same, Differs, Unread };
    // Reads back every record the last upload wrote and compares; `error` names the first byte
    // that differs, or the record that could not be read back.
    [[nodiscard]] Verified verify(QString& error);
    // The same without waiting: starts the check as the session's job (false when it cannot
    // start), and, once its ended() notice has come with `succeeded`, says how it went.
    [[nodiscard]] bool startVerify();
    [[nodiscard]] Verified verified(bool succeeded, QString& error) const;
    // The session, for a caller that starts its jobs and hears of their ends itself.
    BadgeSession& session() { return badgeSession; }
    // What a verify that could not read back leaves: "the badge holds `what`, but it was not
    // verified".
    static QString heldNotVerified(const QString& what);

    // The whole memory map, header and six slots, as one image; `progress` gets bytes done.
    [[nodiscard]] bool readImage(QByteArray& image, const Progress& progress);
    [[nodiscard]] bool writeImage(const QByteArray& image, const Progress& progress);

    // The exit status that a device in `state` gives: Done when it can be used.
    static ExitCode exitCodeFor(BadgeDiagnosis::State state);
    // The devices with the badge's USB IDs among `devices`, in words: "the badges are /dev/hidraw3,
    // /dev/hidraw7", or that none is plugged in.
    static QString badgesThere(const QList<HidDeviceInfo>& devices);
    // The descriptor in words: code page, ranges and slots.
    static QString summary(const BadgeDescriptor& descriptor);

private:
    ExitCode take(const QString& devicePath, QString& error);
    // Why the check-out's own open of a badge at `devicePath` (any, when empty) failed; none
    // when no such open failed.
    std::optional<BadgeDiagnosis> refusedAtCheckOut(const QString& devicePath);
    // Waits for the transfer that `start` begins, telling `progress` of its steps.
    [[nodiscard]] bool waitShowing(const std::function<bool()>& start, const Progress& progress);

    HidBackend& backend;
    BadgeSession badgeSession;
    // What the last check found.
    QString verifyError;
    bool verifyDiffers = false;
};
