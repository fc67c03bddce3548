#include "sendcommand.h"

#include "badgediagnosis.h"
#include "badgewriter.h"
#include "clibadge.h"
#include "commandline.h"
#include "counted.h"
#include "glyphsource.h"
#include "hidrawbackend.h"
#include "inputfile.h"
#include "messagefile.h"
#include "openedmessagefile.h"
#include "terminalprogress.h"
#include "terminationsignals.h"
#include "uploadreport.h"

#include <QCoreApplication>

#include <csignal>

#include <vector>

namespace
{
// Reads every written record back; false with `error` at the first byte that differs.
bool verify(ReportChannel& channel, const std::vector<BadgeWriter::Record>& written, QString& error)
{
    for (const BadgeWriter::Record& piece : written) {
        QByteArray read(piece.bytes.size(), '\0');
        if (!channel.ReadMemory(reinterpret_cast<std::uint8_t*>(read.data()),
                                static_cast<std::uint16_t>(read.size()),
                                static_cast<std::uint16_t>(piece.address))) {
            error = QStringLiteral("verify: reading %1 back failed").arg(piece.what);
            return false;
        }
        for (int i = 0; i < read.size(); ++i) {
            if (read[i] != piece.bytes[i]) {
                error = QStringLiteral("verify: %1 differs at byte %2 (address %3): wrote 0x%4, "
                                       "read 0x%5")
                            .arg(piece.what)
                            .arg(i + 1)
                            .arg(piece.address + i)
                            .arg(static_cast<std::uint8_t>(piece.bytes[i]), 2, 16, QLatin1Char('0'))
                            .arg(static_cast<std::uint8_t>(read[i]), 2, 16, QLatin1Char('0'));
                return false;
            }
        }
    }
    return true;
}

ExitCode sendRaw(CliBadge& badge, const QString& input, const QByteArray& bytes, bool check,
                 const BadgeWriter::Progress& show)
{
    const BadgeDescriptor& descriptor = badge.descriptor();
    if (bytes.size() != descriptor.memoryEnd()) {
        CommandLine::fail(QStringLiteral("%1: %2, but this badge's memory has %3")
                              .arg(input, counted(bytes.size(), "byte"))
                              .arg(descriptor.memoryEnd()));
        return ExitCode::BadInput;
    }
    if (!badge.writeImage(bytes, show)) {
        CommandLine::fail(badge.path() + QStringLiteral(": writing the badge failed"));
        return ExitCode::BadgeFailed;
    }
    QByteArray image;
    if (check && !badge.readImage(image, [](int, int) {})) {
        CommandLine::fail(QStringLiteral("verify: reading the badge back failed"));
        return ExitCode::BadgeFailed;
    }
    if (check && image != bytes) {
        CommandLine::fail(QStringLiteral("verify: the badge's memory differs from %1").arg(input));
        return ExitCode::BadgeFailed;
    }
    return ExitCode::Done;
}

// The termination signals caught while send runs: the first one's number, and how many came.
struct CaughtSignals {
    int first = 0;
    int count = 0;

    // Also takes a signal that is still on its way.
    bool any()
    {
        QCoreApplication::processEvents();
        return first != 0;
    }
    QString name() const
    {
        return first == SIGINT    ? QStringLiteral("SIGINT")
               : first == SIGTERM ? QStringLiteral("SIGTERM")
                                  : QStringLiteral("SIGHUP");
    }
};

ExitCode stoppedBeforeWriting(CaughtSignals& caught)
{
    CommandLine::fail(QStringLiteral("stopped by %1; nothing was written").arg(caught.name()));
    return signalExit(caught.first);
}

// What the badge holds of what the file leaves out: the header always, for its flags, and the
// messages the file does not give whole.
ExitCode readKept(CliBadge& badge, const MessageFile& file, BadgeContent& content,
                  CaughtSignals& caught)
{
    TerminalProgress progress(QStringLiteral("reading"));
    const bool read = badge.readBack(content, file.keptSlots(), [&progress](int step, int total) {
        progress.show(step, total);
    });
    content = badge.outcome().content;
    if (caught.any())
        return stoppedBeforeWriting(caught);
    if (read)
        return ExitCode::Done;
    if (!badge.outcome().signatureMissing) {
        CommandLine::fail(badge.path() + QStringLiteral(": reading the badge failed"));
        return ExitCode::BadgeFailed;
    }
    CommandLine::fail(QStringLiteral("%1: warning: %2; programming it as blank")
                          .arg(badge.path(), BadgeDiagnosis::blankMemory()));
    content = BadgeContent{};
    return ExitCode::Done;
}
} // namespace

ExitCode SendCommand::run(const QStringList& arguments)
{
    CommandLine command(QStringLiteral("Programs the badge from FILE, a message file as `dump` "
                                       "writes it. Only what the file names changes; the rest "
                                       "keeps what the badge holds. Nothing is written unless "
                                       "all of it fits the badge."),
                        QStringLiteral("FILE"),
                        QStringLiteral("The JSON file, or - for "
                                       "standard input."));
    const QCommandLineOption check(QStringLiteral("verify"),
                                   QStringLiteral("Read back everything written and compare."));
    const QCommandLineOption raw(QStringLiteral("raw"),
                                 QStringLiteral("Write this memory image, taken with `dump "
                                                "--raw`, instead of FILE."),
                                 QStringLiteral("file"));
    command.parser.addOptions({command.device, check, raw});
    ExitCode code = ExitCode::Done;
    if (!command.parse(arguments, code))
        return code;
    const QStringList files = command.parser.positionalArguments();
    const bool isRaw = command.parser.isSet(raw);
    if (files.size() != (isRaw ? 0 : 1)) {
        CommandLine::fail(isRaw ? QStringLiteral("send --raw takes no FILE")
                                : QStringLiteral("send needs one FILE (- for standard input)"));
        return ExitCode::BadInput;
    }
    const QString input = isRaw ? command.parser.value(raw) : files.first();
    QByteArray image;
    OpenedMessageFile opened;
    QString error;
    if (isRaw ? !InputFile::read(input, image, error) : !opened.open(input, error)) {
        CommandLine::fail(error);
        return ExitCode::BadInput;
    }

    HidrawBackend backend;
    CliBadge badge(backend);
    // Before the first write a signal ends send with nothing written. Once writing has begun, the
    // upload is let finish; a second signal ends it after the message under way.
    TerminationSignals termination;
    CaughtSignals caught;
    QObject::connect(&termination, &TerminationSignals::received, [&](int signalNumber) {
        if (caught.count++ == 0)
            caught.first = signalNumber;
        badge.requestStop();
    });
    code = badge.open(command.wantedDevice());
    if (code != ExitCode::Done)
        return code;
    const BadgeDescriptor& descriptor = badge.descriptor();
    TerminalProgress progress(QStringLiteral("writing"));
    const auto show = [&progress](int done, int total) { progress.show(done, total); };
    if (isRaw)
        return sendRaw(badge, input, image, command.parser.isSet(check), show);

    GlyphSource fonts;
    // Checked against the badge before anything is read or written.
    BadgeContent content;
    QStringList warnings;
    if (!opened.applyTo(content, descriptor, fonts, warnings, error)) {
        CommandLine::fail(error);
        return ExitCode::BadInput;
    }
    for (const QString& warning : warnings)
        CommandLine::fail(QStringLiteral("%1: warning: %2").arg(input, warning));
    code = readKept(badge, opened.file(), content, caught);
    if (code != ExitCode::Done)
        return code;
    // Put in again over what was read: a picture or font that became unreadable meanwhile stops
    // the send before anything is written.
    warnings.clear();
    if (!opened.applyTo(content, descriptor, fonts, warnings, error)) {
        CommandLine::fail(error);
        return ExitCode::BadInput;
    }
    if (caught.any())
        return stoppedBeforeWriting(caught);

    if (!badge.upload(content, show)) {
        // A second signal ends the upload between transfers; a failing write may cut the record
        // under way.
        const QString left = UploadReport::left(badge.outcome().stepsDone, caught.count < 2);
        if (caught.any()) {
            CommandLine::fail(
                QStringLiteral("%1: stopped by %2; %3").arg(badge.path(), caught.name(), left));
            return signalExit(caught.first);
        }
        CommandLine::fail(badge.path() + QStringLiteral(": writing the badge failed; ") + left);
        return ExitCode::BadgeFailed;
    }
    if (caught.any()) {
        CommandLine::fail(
            QStringLiteral(
                "%1: stopped by %2 once the upload had ended; the badge holds the file%3")
                .arg(badge.path(), caught.name(),
                     command.parser.isSet(check) ? QStringLiteral(", not verified") : QString()));
        return signalExit(caught.first);
    }
    if (command.parser.isSet(check) && !badge.run([&](ReportChannel& channel) {
            return verify(channel, BadgeWriter::records(content, descriptor), error);
        })) {
        CommandLine::fail(badge.path() + QStringLiteral(": ") + error);
        return ExitCode::BadgeFailed;
    }
    return ExitCode::Done;
}
