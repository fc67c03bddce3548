/*
 * Probes the HID devices that carry the badge's USB identifiers and reports each as a text line at
 * once, or all of them as one JSON array at the end. A probe leads to a diagnosis, and the
 * diagnosis gives both the state reported and an exit code that feeds two flags. After the loop
 * those flags settle the result: one ready device is enough for Done, and otherwise NoAccess comes
 * before NoBadge.
 */
#include "listcommand.h"

#include "badgedescriptor.h"
#include "badgediagnosis.h"
#include "clibadge.h"
#include "commandline.h"
#include "deviceprobe.h"
#include "hidrawbackend.h"
#include "limitsjson.h"
#include "terminationsignals.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace
{
// The state as a script compares it: stable words, not the sentence a person reads.
QString stateName(BadgeDiagnosis::State state)
{
    switch (state) {
    case BadgeDiagnosis::State::Ready:
        return QStringLiteral("ready");
    case BadgeDiagnosis::State::NotABadge:
        return QStringLiteral("not a badge");
    case BadgeDiagnosis::State::NotUsable:
        return QStringLiteral("not usable");
    case BadgeDiagnosis::State::NoAccess:
        return QStringLiteral("no access");
    case BadgeDiagnosis::State::InUse:
        return QStringLiteral("in use");
    // Leaves the switch for the return below it. With no default label, a compiler that warns
    // about switches can point out a state added later.
    case BadgeDiagnosis::State::CannotOpen:
        break;
    }
    return QStringLiteral("cannot be opened");
}

// One device for `list --json`: node, state, why not, and what its descriptor says.
QJsonObject deviceObject(const DeviceProbe& probe, const BadgeDiagnosis& diagnosis)
{
    QJsonObject device{{QStringLiteral("node"), probe.device.path},
                       {QStringLiteral("state"), stateName(diagnosis.state)}};
    if (diagnosis.state != BadgeDiagnosis::State::Ready)
        device.insert(QStringLiteral("problem"), diagnosis.problem);
    // With a descriptor problem the object ends here, so a script cannot count on the code page
    // and limits being there.
    if (!probe.descriptorProblem.isEmpty())
        return device;
    const QJsonObject limits = LimitsJson::of(probe.descriptor);
    // Merged flat beside the other keys. insert replaces a key of the same name, so a limit must
    // not be called "node", "state" or "problem".
    for (auto limit = limits.begin(); limit != limits.end(); ++limit)
        device.insert(limit.key(), limit.value());
    return device;
}
} // namespace

// These words and keys are spelled out again in stateName, deviceObject and LimitsJson::of, so a
// change there needs one here.
ListCommand::Options::Options()
    : json(QStringLiteral("json"),
           QStringLiteral(
               "Write a JSON array instead, one object per device: \"node\", \"state\" "
               "(\"ready\", \"not a badge\", \"not usable\", \"no access\", \"cannot "
               "be opened\", \"in use\"), \"problem\" unless ready, and from its descriptor "
               "\"codePage\", \"maxSpeed\", \"maxBrightness\", \"textLength\" and "
               "\"graphicColumns\"."))
{
}

ExitCode ListCommand::run(const QStringList& arguments, TerminationSignals& termination)
{
    // Nothing here needs finishing: a signal ends it at once, as it would any program.
    termination.passOn();
    CommandLine command(QStringLiteral(
        "Lists every device with the badge's USB identifiers (04d9:e002): its node, what its "
        "descriptor says, and \"ready\" or why it cannot be used."));
    const Options own;
    command.parser.addOption(command.device);
    command.parser.addOptions(own.all());
    ExitCode code = ExitCode::Done;
    if (!command.parse(arguments, code))
        return code;
    const QString wanted = command.wantedDevice();

    HidrawBackend backend;
    bool ready = false;
    bool denied = false;
    QJsonArray devices;
    for (const HidDeviceInfo& info : backend.enumerate()) {
        // A wanted node must match the path exactly and carry the badge's identifiers as well:
        // other hardware at that path is skipped and ends as "no such device".
        if (!BadgeDescriptor::hasBadgeUsbIds(info) || (!wanted.isEmpty() && info.path != wanted))
            continue;
        const DeviceProbe probe = DeviceProbe::of(backend, info);
        const BadgeDiagnosis diagnosis = BadgeDiagnosis::of(probe);
        const ExitCode state = CliBadge::exitCodeFor(diagnosis.state);
        // Filled for text output too, since an empty array is how the end of the command knows
        // that nothing matched.
        devices.append(deviceObject(probe, diagnosis));
        if (!command.parser.isSet(own.json)) {
            QString line = info.path + QStringLiteral(": ");
            if (probe.descriptorProblem.isEmpty())
                line += CliBadge::summary(probe.descriptor) + QStringLiteral(": ");
            // Each device as soon as it is probed, before a slow one after it.
            if (!CommandLine::writeResult(
                    {}, (line + diagnosis.problem + QLatin1Char('\n')).toLocal8Bit()))
                return ExitCode::WriteFailed;
        }
        ready = ready || state == ExitCode::Done;
        denied = denied || state == ExitCode::NoAccess;
    }
    // When nothing matched, an empty array is still written, so that a script has JSON to parse
    // beside the failing exit code.
    if (command.parser.isSet(own.json) &&
        !CommandLine::writeResult({}, QJsonDocument(devices).toJson()))
        return ExitCode::WriteFailed;
    if (devices.isEmpty())
        CommandLine::fail(wanted.isEmpty() ? QStringLiteral("no badge is plugged in")
                                           : wanted + QStringLiteral(": no such device; ") +
                                                 CliBadge::badgesThere(backend.enumerate()));
    if (ready)
        return ExitCode::Done;
    return denied ? ExitCode::NoAccess : ExitCode::NoBadge;
}
