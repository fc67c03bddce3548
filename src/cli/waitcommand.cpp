#include "waitcommand.h"

#include "badgechoice.h"
#include "badgediagnosis.h"
#include "commandline.h"
#include "deviceprobe.h"
#include "hidrawbackend.h"
#include "quotedpart.h"
#include "terminationsignals.h"
#include "thidcontroller.h"
#include "thiddevice.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace
{
constexpr int MinTimeoutSeconds = 1;
constexpr int MaxTimeoutSeconds = 24 * 60 * 60;
} // namespace

WaitCommand::Options::Options()
    : gone(QStringLiteral("gone"), QStringLiteral("Wait until the badge has been removed.")),
      timeout(QStringLiteral("timeout"),
              QStringLiteral("Give up after this many seconds, 1 to 86400 (exit 3)."),
              QStringLiteral("seconds"))
{
}

ExitCode WaitCommand::run(const QStringList& arguments, TerminationSignals& termination)
{
    // Nothing here needs finishing: a signal ends it at once, as it would any program.
    termination.passOn();
    CommandLine command(QStringLiteral("Waits until a badge is plugged in and no other program "
                                       "holds it (or, with --gone, until no badge is), without "
                                       "polling (a badge in use is looked at each second). "
                                       "Returns at once when that is so already."));
    const Options own;
    command.parser.addOption(command.device);
    command.parser.addOptions(own.all());
    ExitCode code = ExitCode::Done;
    if (!command.parse(arguments, code))
        return code;
    bool numeric = true;
    const double seconds = command.parser.isSet(own.timeout)
                               ? command.parser.value(own.timeout).toDouble(&numeric)
                               : 0;
    // Written so that NaN fails it too; a day is longer than any unattended wait needs.
    if (command.parser.isSet(own.timeout) &&
        !(numeric && seconds >= MinTimeoutSeconds && seconds <= MaxTimeoutSeconds)) {
        CommandLine::fail(QStringLiteral("--timeout takes %1 to %2 seconds, not \"%3\"")
                              .arg(MinTimeoutSeconds)
                              .arg(MaxTimeoutSeconds)
                              .arg(quotedPart(command.parser.value(own.timeout))));
        return ExitCode::BadInput;
    }
    const QString wanted = command.wantedDevice();
    const bool untilGone = command.parser.isSet(own.gone);

    HidrawBackend backend;
    THidController controller(backend);
    // Any badge counts, usable or not: `send` after it says what is wrong with one. But one in
    // use by another program is not there for the command after this one until it is free; its
    // lock goes with no notice, so it is looked at again each second, and said once per holder.
    const BadgeChoice choice(wanted);
    QTimer inUseRetry;
    inUseRetry.setInterval(1000);
    QString toldInUse;
    // The badge found in use at the last look; empty when none was.
    QString inUseNow;
    const auto isFree = [&](THidDevice* device) {
        if (untilGone)
            return true;
        const BadgeDiagnosis diagnosis =
            BadgeDiagnosis::of(DeviceProbe::of(backend, device->identity()));
        if (diagnosis.state != BadgeDiagnosis::State::InUse)
            return true;
        if (diagnosis.sentence() != toldInUse) {
            toldInUse = diagnosis.sentence();
            CommandLine::note(toldInUse + QStringLiteral("; waiting until it is free"));
        }
        inUseNow = device->path();
        inUseRetry.start();
        return false;
    };
    const auto done = [&](const std::vector<THidDevice*>& devices) {
        inUseNow.clear();
        const bool present = std::any_of(devices.begin(), devices.end(), [&](THidDevice* device) {
            return choice.isWanted(*device) && isFree(device);
        });
        return present != untilGone;
    };
    if (done(BadgeChoice::present(controller)))
        return ExitCode::Done;

    QEventLoop loop;
    const auto check = [&] {
        if (done(controller.devices()))
            loop.exit(static_cast<int>(ExitCode::Done));
    };
    QObject::connect(&controller, &THidController::OnArrival, &loop, check);
    QObject::connect(&controller, &THidController::OnDeviceUnplug, &loop, check);
    QObject::connect(&inUseRetry, &QTimer::timeout, &loop, check);
    if (seconds > 0)
        QTimer::singleShot(static_cast<int>(seconds * 1000), &loop,
                           [&loop] { loop.exit(static_cast<int>(ExitCode::NoBadge)); });
    const auto ended = static_cast<ExitCode>(loop.exec());
    if (ended == ExitCode::NoBadge) {
        const QString what = wanted.isEmpty() ? QStringLiteral("badge") : wanted;
        const QString given = command.parser.value(own.timeout);
        CommandLine::fail(
            untilGone ? QStringLiteral("the %1 was still there after %2 s").arg(what, given)
            : inUseNow.isEmpty()
                ? QStringLiteral("no %1 came within %2 s").arg(what, given)
                : QStringLiteral("%1 was still in use after %2 s").arg(inUseNow, given));
    }
    return ended;
}
