/*
 * Holds one badge for a command and moves bytes to and from it through a BadgeSession. open()
 * relies on take(), which either leaves a badge checked out or turns the refusal into one sentence
 * and an exit code. Transfers that the caller waits for go through waitShowing(), which starts a
 * session job and runs a local event loop until the session's ended notice. A check compares the
 * badge with the records in outcome(), so it has to follow an upload, and it hands its findings
 * from the worker to verified() through verifyError and verifyDiffers.
 */
#include "clibadge.h"

#include "badgechoice.h"
#include "badgediagnosis.h"
#include "badgewriter.h"
#include "commandline.h"
#include "counted.h"
#include "deviceprobe.h"
#include "thiddevice.h"

#include <QEventLoop>

#include <vector>

CliBadge::CliBadge(HidBackend& backend) : backend(backend), badgeSession(backend) {}

CliBadge::~CliBadge()
{
    badgeSession.checkIn();
}

QString CliBadge::path() const
{
    // Without a checked-out device there is no path to give, and the caller gets an empty string.
    return badgeSession.device() ? badgeSession.device()->path() : QString();
}

ExitCode CliBadge::open(const QString& devicePath)
{
    QString error;
    const ExitCode code = take(devicePath, error);
    if (code != ExitCode::Done)
        CommandLine::fail(error);
    return code;
}

ExitCode CliBadge::take(const QString& devicePath, QString& error)
{
    // A badge whose texts cannot be converted is not taken: another one may be.
    const BadgeChoice choice(devicePath);
    // The check-out is not tried unless some device already passes the choice's test, and it then
    // applies the same choice to the candidate it is given, so that both steps agree on what is
    // usable.
    const bool taken = choice.firstUsable(badgeSession.controller()) &&
                       badgeSession.checkOut([&choice](THidDevice* candidate) {
                           return choice.isUsable(*candidate);
                       });
    if (!taken) {
        // Nothing was taken, so the devices that `devicePath` allows are looked at again for a
        // reason: all of them when it is empty, otherwise the one with exactly that path.
        QList<HidDeviceInfo> candidates;
        for (const HidDeviceInfo& candidate : badgeSession.controller().identities()) {
            if (devicePath.isEmpty() || candidate.path == devicePath)
                candidates.append(candidate);
        }
        // Probed afresh, every badge may open: the program that held one at the check-out
        // may have let go since, and then the check-out's refusal is what holds.
        auto diagnosis = BadgeDiagnosis::firstProblem(backend, candidates);
        if (!diagnosis)
            diagnosis = refusedAtCheckOut(devicePath);
        if (diagnosis) {
            error = diagnosis->sentence();
            return exitCodeFor(diagnosis->state);
        }
        // No problem could be named, so the message says what is there instead, such as
        // "/dev/hidraw9: no such device; the badge is /dev/hidraw3".
        error = devicePath.isEmpty() ? QStringLiteral("no badge is plugged in")
                                     : devicePath + QStringLiteral(": no such device; ") +
                                           badgesThere(badgeSession.controller().identities());
        return ExitCode::NoBadge;
    }
    // The badge is already checked out here and stays so on this failure, which is why path() can
    // still name it; close() or the destructor checks it in.
    if (!badgeSession.reading()) {
        error = path() + QStringLiteral(": cannot read reports");
        return ExitCode::BadgeFailed;
    }
    return ExitCode::Done;
}

std::optional<BadgeDiagnosis> CliBadge::refusedAtCheckOut(const QString& devicePath)
{
    for (THidDevice* device : badgeSession.controller().devices()) {
        const auto& failure = device->openFailure();
        if (!failure || !(devicePath.isEmpty() || device->path() == devicePath) ||
            !BadgeDescriptor::hasBadgeUsbIds(device->identity()))
            continue;
        const BadgeDiagnosis diagnosis =
            BadgeDiagnosis::of(DeviceProbe::ofFailedOpen(backend, device->identity(), *failure));
        // A badge that now probes as Ready explains no refusal, and exitCodeFor() would turn that
        // state into Done although nothing was taken.
        if (diagnosis.state != BadgeDiagnosis::State::Ready)
            return diagnosis;
    }
    return std::nullopt;
}

ExitCode CliBadge::exitCodeFor(BadgeDiagnosis::State state)
{
    // There is no default case, so that a compiler that checks switches over enums can point out a
    // state added later.
    switch (state) {
    case BadgeDiagnosis::State::Ready:
        return ExitCode::Done;
    case BadgeDiagnosis::State::NoAccess:
        return ExitCode::NoAccess;
    case BadgeDiagnosis::State::NotABadge:
    case BadgeDiagnosis::State::NotUsable:
    case BadgeDiagnosis::State::CannotOpen:
    case BadgeDiagnosis::State::InUse:
        break;
    }
    return ExitCode::NoBadge;
}

namespace
{
// The regions of the memory map in address order: the header, then each slot whole.
std::vector<std::pair<int, int>> regionsOf(const BadgeDescriptor& descriptor)
{
    // Each pair is an address and a size. Their sum is where the region ends, which the image
    // transfers report as the bytes done.
    std::vector<std::pair<int, int>> regions{{0, BadgeHeader::Size}};
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot)
        regions.emplace_back(descriptor.slotAddress(slot), descriptor.slotSize(slot));
    return regions;
}
} // namespace

bool CliBadge::readBack(const BadgeContent& kept, unsigned slotMask, const Progress& progress)
{
    // The start is passed as a function so that waitShowing() can connect the progress notice
    // before the job runs; a job started here could report its first steps unheard.
    return waitShowing([&] { return badgeSession.startReadback(kept, slotMask); }, progress);
}

bool CliBadge::upload(const BadgeContent& content, const Progress& progress)
{
    return waitShowing([&] { return badgeSession.startUpload(content); }, progress);
}

bool CliBadge::run(const BadgeSession::Job& job)
{
    return waitShowing([&] { return badgeSession.start(job); }, [](int, int) {});
}

bool CliBadge::waitShowing(const std::function<bool()>& start, const Progress& progress)
{
    // Without a context object the notice comes straight from the worker.
    const QMetaObject::Connection shown =
        QObject::connect(&badgeSession, &BadgeSession::progress,
                         [&progress](int done, int total) { progress(done, total); });
    // This stays false when start() refuses. The loop is not entered then, since no job would end
    // and quit it.
    bool succeeded = false;
    if (start()) {
        QEventLoop waiting;
        QObject::connect(&badgeSession, &BadgeSession::ended, &waiting, [&](bool ended) {
            succeeded = ended;
            waiting.quit();
        });
        waiting.exec();
    }
    // The connected lambda refers to the caller's `progress`, which may be gone after the return.
    // Left connected, it would also be called during the next transfer.
    QObject::disconnect(shown);
    return succeeded;
}

CliBadge::Verified CliBadge::verify(QString& error)
{
    return verified(waitShowing([this] { return startVerify(); }, [](int, int) {}), error);
}

bool CliBadge::startVerify()
{
    // Both fields are reset before the start, so that a check that cannot start is not reported
    // with the findings of the one before.
    verifyError.clear();
    verifyDiffers = false;
    // The job refers to the session's own records and not to a copy, so they must stay as they are
    // until it ends.
    const std::vector<BadgeWriter::Record>& written = outcome().records;
    return badgeSession.start([&written, this](ReportChannel& channel) {
        for (const BadgeWriter::Record& piece : written) {
            QByteArray read(piece.bytes.size(), '\0');
            if (!channel.ReadMemory(reinterpret_cast<std::uint8_t*>(read.data()),
                                    static_cast<std::uint16_t>(read.size()),
                                    static_cast<std::uint16_t>(piece.address))) {
                // verifyDiffers is left false here, and that is how verified() tells an unread
                // record from a differing one.
                verifyError = QStringLiteral("verify: reading %1 back failed").arg(piece.what);
                return false;
            }
            for (int i = 0; i < read.size(); ++i) {
                if (read[i] != piece.bytes[i]) {
                    // The byte is counted from 1 and the address from the record's start: a
                    // difference at i = 3 in a record at address 64 is byte 4, address 67. The
                    // casts to an unsigned type keep a byte such as 0xE9 from being printed as a
                    // negative number.
                    verifyError =
                        QStringLiteral("verify: %1 differs at byte %2 (address %3): wrote "
                                       "0x%4, read 0x%5")
                            .arg(piece.what)
                            .arg(i + 1)
                            .arg(piece.address + i)
                            .arg(static_cast<std::uint8_t>(piece.bytes[i]), 2, 16, QLatin1Char('0'))
                            .arg(static_cast<std::uint8_t>(read[i]), 2, 16, QLatin1Char('0'));
                    verifyDiffers = true;
                    return false;
                }
            }
        }
        return true;
    });
}

CliBadge::Verified CliBadge::verified(bool succeeded, QString& error) const
{
    // To be called once the job has ended, because the worker writes the two fields read below
    // while it runs.
    if (succeeded)
        return Verified::Same;
    error = verifyError;
    if (verifyDiffers)
        return Verified::Differs;
    // The job did not even start.
    if (error.isEmpty())
        error = QStringLiteral("verify: reading the badge back failed");
    return Verified::Unread;
}

QString CliBadge::heldNotVerified(const QString& what)
{
    return QStringLiteral("the badge holds %1, but it was not verified").arg(what);
}

bool CliBadge::readImage(QByteArray& image, const Progress& progress)
{
    const BadgeDescriptor& map = descriptor();
    image = QByteArray(map.memoryEnd(), '\0');
    // data() gives the array its own buffer here, before the worker fills it through the raw
    // pointer. The array must not be resized or copied over until run() returns.
    std::uint8_t* const bytes = reinterpret_cast<std::uint8_t*>(image.data());
    return run([&map, bytes, &progress](ReportChannel& channel) {
        for (const auto& [address, size] : regionsOf(map)) {
            if (!channel.ReadMemory(bytes + address, static_cast<std::uint16_t>(size),
                                    static_cast<std::uint16_t>(address)))
                return false;
            progress(address + size, map.memoryEnd());
        }
        return true;
    });
}

bool CliBadge::writeImage(const QByteArray& image, const Progress& progress)
{
    const BadgeDescriptor& map = descriptor();
    // An image of any other length is refused before a byte is sent, since the job reads from the
    // buffer up to the end of each region without a check of its own.
    if (image.size() != map.memoryEnd())
        return false;
    const std::uint8_t* const bytes = reinterpret_cast<const std::uint8_t*>(image.constData());
    return run([&map, bytes, &progress](ReportChannel& channel) {
        for (const auto& [address, size] : regionsOf(map)) {
            // A failure ends the job at this region; the regions before it have already been sent
            // and are not put back.
            if (!channel.writeTransfer(static_cast<std::uint16_t>(address), bytes + address, size))
                return false;
            progress(address + size, map.memoryEnd());
        }
        return true;
    });
}

QString CliBadge::badgesThere(const QList<HidDeviceInfo>& devices)
{
    QStringList badges;
    for (const HidDeviceInfo& device : devices) {
        if (BadgeDescriptor::hasBadgeUsbIds(device))
            badges.append(device.path);
    }
    if (badges.isEmpty())
        return QStringLiteral("no badge is plugged in");
    return (badges.size() == 1 ? QStringLiteral("the badge is ")
                               : QStringLiteral("the badges are ")) +
           badges.join(QStringLiteral(", "));
}

QString CliBadge::summary(const BadgeDescriptor& descriptor)
{
    return QStringLiteral("ISO-8859-%1, speed 1 to %2, brightness 1 to %3, %4 of %5, %6 of %7")
        .arg(descriptor.CodePageIndex)
        .arg(descriptor.MaxSpeed)
        .arg(descriptor.MaxBrightness)
        .arg(counted(descriptor.TextSlotCount, "text slot"),
             counted(descriptor.TextSlotSize, "byte"),
             counted(descriptor.GraphicSlotCount, "graphic slot"),
             counted(descriptor.GraphicSlotSize, "byte"));
}
