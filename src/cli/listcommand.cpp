/*
 * Prints one line on standard output for each matching device and folds their states into a single
 * exit code. Each device is probed, the probe is diagnosed, and the diagnosis supplies both the
 * text of the line and the state that counts. The exit code is chosen only after the loop and the
 * flush, so that a lost listing outranks whatever was found.
 */
#include "listcommand.h"

#include "badgedescriptor.h"
#include "badgediagnosis.h"
#include "clibadge.h"
#include "commandline.h"
#include "deviceprobe.h"
#include "hidrawbackend.h"
#include "outputfile.h"

#include <cstdio>

ExitCode ListCommand::run(const QStringList& arguments)
{
    CommandLine command(QStringLiteral(
        "Lists every device with the badge's USB identifiers (04d9:e002): its node, what its "
        "descriptor says, and \"ready\" or why it cannot be used."));
    command.parser.addOption(command.device);
    ExitCode code = ExitCode::Done;
    if (!command.parse(arguments, code))
        return code;
    const QString wanted = command.wantedDevice();

    HidrawBackend backend;
    bool ready = false;
    bool denied = false;
    bool listed = false;
    for (const HidDeviceInfo& info : backend.enumerate()) {
        if (!BadgeDescriptor::hasBadgeUsbIds(info) || (!wanted.isEmpty() && info.path != wanted))
            continue;
        const DeviceProbe probe = DeviceProbe::of(backend, info);
        const BadgeDiagnosis diagnosis = BadgeDiagnosis::of(probe);
        const ExitCode state = CliBadge::exitCodeFor(diagnosis.state);
        QString line = info.path + QStringLiteral(": ");
        // The summary needs a descriptor that was read without a problem; otherwise the line goes
        // from the node straight to the diagnosis.
        if (probe.descriptorProblem.isEmpty())
            line += CliBadge::summary(probe.descriptor) + QStringLiteral(": ");
        std::printf("%s\n", qPrintable(line + diagnosis.problem));
        listed = true;
        // One ready badge is enough: with one ready and one denied the command ends with 0, with
        // one denied and one otherwise unusable with 4.
        ready = ready || state == ExitCode::Done;
        denied = denied || state == ExitCode::NoAccess;
    }
    QString error;
    if (!OutputFile::flushStandardOutput(error)) {
        CommandLine::fail(QStringLiteral("the result could not be written to ") + error);
        return ExitCode::WriteFailed;
    }
    // Goes to standard error, so standard output stays empty when nothing matched.
    if (!listed)
        CommandLine::fail(wanted.isEmpty() ? QStringLiteral("no badge is plugged in")
                                           : wanted + QStringLiteral(": no such device; ") +
                                                 CliBadge::badgesThere(backend.enumerate()));
    if (ready)
        return ExitCode::Done;
    return denied ? ExitCode::NoAccess : ExitCode::NoBadge;
}
