/*
 * Turns the arguments into either a memory image or a set of messages, and programs the badge with
 * it. The arguments and the input are read before the badge is opened, so a mistake there never
 * touches it. Messages are applied twice: first to empty content, as a check, then over what was
 * read from the badge, so that the upload also carries what the file leaves out. A memory image
 * skips these steps and goes to RawSend. Signals are checked between the steps, since the message
 * depends on whether writing has begun.
 */
#include "sendcommand.h"

#include "caughtsignals.h"
#include "clibadge.h"
#include "commandline.h"
#include "glyphsource.h"
#include "hidrawbackend.h"
#include "inputfile.h"
#include "messagefile.h"
#include "openedmessagefile.h"
#include "rawsend.h"
#include "terminalprogress.h"
#include "transliteration.h"

#include <optional>

namespace
{
// Only for use ahead of the first write, since its message states that nothing was written.
ExitCode stoppedBeforeWriting(CaughtSignals& caught)
{
    CommandLine::fail(QStringLiteral("stopped by %1; nothing was written").arg(caught.name()));
    return caught.exitCode();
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
    // Replaces the trial content of the first applied() whether or not the read succeeded; the
    // file has to be applied again afterwards.
    content = badge.outcome().content;
    // A signal goes before a failed read, so an interrupted read is not reported as a fault of the
    // badge.
    if (caught.any())
        return stoppedBeforeWriting(caught);
    if (read)
        return ExitCode::Done;
    // A failed read ends the send, because the upload would lack what the badge holds. The
    // exception is a missing signature: the badge counts as blank and there is nothing to keep.
    if (!badge.outcome().signatureMissing) {
        CommandLine::fail(badge.path() +
                          QStringLiteral(": reading the badge failed; nothing was written to the "
                                         "badge"));
        return ExitCode::BadgeFailed;
    }
    CommandLine::note(badge.path() + QStringLiteral(": blank badge: writing it whole"));
    // Drops whatever the failed read left, so that the file is applied to empty content.
    content = BadgeContent{};
    return ExitCode::Done;
}

// Puts the file (and the messages of the command line) into `content`, checked against the badge;
// with `closest`, a character the page lacks is written as the closest it holds.
ExitCode applied(const OpenedMessageFile& opened, const BadgeDescriptor& descriptor,
                 GlyphSource& fonts, const Transliteration* closest, BadgeContent& content,
                 const QString& input, bool warn)
{
    QStringList warnings;
    QString error;
    // Carries the replacement table in, null when none was asked for, and the list of changes out.
    MessageFile::Closest changed{closest, {}};
    if (!opened.applyTo(content, descriptor, fonts, warnings, error, &changed)) {
        CommandLine::fail(error);
        return ExitCode::BadInput;
    }
    // sendMessages applies the same file twice; only the first pass prints, or each warning would
    // appear two times.
    if (!warn)
        return ExitCode::Done;
    for (const QString& warning : warnings)
        CommandLine::note(QStringLiteral("%1: warning: %2").arg(input, warning));
    // Without a file name the change is printed alone, not behind an empty name and a colon.
    for (const QString& change : changed.changes)
        CommandLine::note(input.isEmpty() ? change : QStringLiteral("%1: %2").arg(input, change));
    return ExitCode::Done;
}

// The order of steps matters: check the file, read what is kept, apply the file again, upload,
// then verify. Each step before the upload returns on failure with the badge unwritten.
ExitCode sendMessages(CliBadge& badge, const OpenedMessageFile& opened, const QString& input,
                      bool check, const Transliteration* closest, CaughtSignals& caught)
{
    const BadgeDescriptor& descriptor = badge.descriptor();
    GlyphSource fonts;
    // Checked against the badge before anything is read or written.
    BadgeContent content;
    ExitCode code = applied(opened, descriptor, fonts, closest, content, input, true);
    if (code != ExitCode::Done)
        return code;
    code = readKept(badge, opened.file(), content, caught);
    if (code != ExitCode::Done)
        return code;
    // Put in again over what was read: a picture or font that became unreadable meanwhile stops
    // the send before anything is written.
    code = applied(opened, descriptor, fonts, closest, content, input, false);
    if (code != ExitCode::Done)
        return code;
    // The last look before the upload; after it a signal can no longer be answered with "nothing
    // was written".
    if (caught.any())
        return stoppedBeforeWriting(caught);

    TerminalProgress progress(QStringLiteral("writing"));
    if (!badge.upload(content, [&progress](int done, int total) { progress.show(done, total); })) {
        return caught.writingStopped(badge.path(), badge.outcome().stepsDone);
    }
    const QString what = input.isEmpty() ? QStringLiteral("the messages given") : input;
    // The upload was complete although a signal came, so the message says what the badge holds,
    // and the verification is skipped.
    if (caught.any()) {
        CommandLine::fail(
            QStringLiteral("%1: stopped by %2 once the upload had ended; the badge holds %3%4")
                .arg(badge.path(), caught.name(), what,
                     check ? QStringLiteral(", not verified") : QString()));
        return caught.exitCode();
    }
    if (!check)
        return ExitCode::Done;
    QString error;
    const CliBadge::Verified verified = badge.verify(error);
    if (caught.any()) {
        CommandLine::fail(
            QStringLiteral("%1: stopped by %2 while verifying; the badge holds %3, not verified")
                .arg(badge.path(), caught.name(), what));
        return caught.exitCode();
    }
    // Unread means that no comparison was made, so the text adds that the content is held but not
    // verified. A difference keeps the text from verify() alone; both end as BadgeFailed.
    if (verified == CliBadge::Verified::Unread)
        error += QStringLiteral("; ") + CliBadge::heldNotVerified(what);
    if (verified != CliBadge::Verified::Same) {
        CommandLine::fail(badge.path() + QStringLiteral(": ") + error);
        return ExitCode::BadgeFailed;
    }
    CommandLine::note(badge.path() +
                      QStringLiteral(": verified: every byte written reads back the same"));
    return ExitCode::Done;
}
} // namespace

SendCommand::Options::Options()
    : verify(QStringLiteral("verify"),
             QStringLiteral("Read back everything written and compare, then say so.")),
      raw(QStringLiteral("raw"),
          QStringLiteral("Write this memory image, taken with `dump --raw`, instead of FILE."),
          QStringLiteral("file"))
{
}

ExitCode SendCommand::run(const QStringList& arguments, TerminationSignals& termination)
{
    CommandLine command(QStringLiteral("Programs the badge from FILE, a message file as `dump` "
                                       "writes it, and from --text, --speed and --mode, which "
                                       "go over what FILE gives (FILE may then be left out). "
                                       "Only what they name changes; the rest keeps what the "
                                       "badge holds. Nothing is written unless all of it fits "
                                       "the badge."),
                        QStringLiteral("FILE"),
                        QStringLiteral("The JSON file, or - for "
                                       "standard input."));
    const Options own;
    command.parser.addOption(command.device);
    command.parser.addOptions(own.all());
    // parse() sets this when it returns false, and the command ends with it.
    ExitCode code = ExitCode::Done;
    if (!command.parse(arguments, code))
        return code;
    const QStringList files = command.parser.positionalArguments();
    const bool isRaw = command.parser.isSet(own.raw);
    const bool hasOptions = own.messages.given(command.parser);
    const bool transliterate = command.parser.isSet(own.transliterate);
    if (isRaw && (!files.isEmpty() || hasOptions)) {
        CommandLine::fail(QStringLiteral("send --raw takes no FILE, --text, --speed or --mode"));
        return ExitCode::BadInput;
    }
    if (isRaw && transliterate) {
        CommandLine::fail(QStringLiteral("send --raw takes no --transliterate: it writes the "
                                         "image's bytes as they are"));
        return ExitCode::BadInput;
    }
    // A raw send with a FILE was refused above, so this is about messages: two files are too many,
    // and no file is accepted only with an option. `send --text` with its value passes, a bare
    // `send` does not.
    if (files.size() > 1 || (!isRaw && !hasOptions && files.isEmpty())) {
        CommandLine::fail(QStringLiteral("send needs one FILE (- for standard input) or --text, "
                                         "--speed or --mode; try glowtag-cli send --help"));
        return ExitCode::BadInput;
    }
    // value(0) gives an empty string when the list is empty, so an empty input stands for "options
    // only" from here on.
    const QString input = isRaw ? command.parser.value(own.raw) : files.value(0);
    QByteArray image;
    OpenedMessageFile opened;
    MessageFile options;
    QString error;
    // The file is opened before the options are read, so its error is the one shown when both are
    // bad. With no file the open is skipped and only the options are read.
    if (isRaw ? !InputFile::read(input, image, error)
              : (!input.isEmpty() && !opened.open(input, error)) ||
                    !own.messages.read(command.parser, options, error)) {
        CommandLine::fail(error);
        return ExitCode::BadInput;
    }
    // Comes after the open, so that the options go over what the file gave.
    opened.takeFrom(options);

    HidrawBackend backend;
    // Declared before the signal handling, whose callback refers to it: locals are destroyed in
    // reverse order, so the badge outlives the callback.
    CliBadge badge(backend);
    // Before the first write a signal ends send with nothing written. Once writing has begun, the
    // upload is let finish; a second signal ends it after the message under way.
    CaughtSignals caught(termination, [&badge] { badge.requestStop(); });
    code = badge.open(command.wantedDevice());
    if (code != ExitCode::Done)
        return code;
    if (isRaw)
        return RawSend::run(badge, input, image, command.parser.isSet(own.verify), caught);
    // Filled only for --transliterate; otherwise a null pointer is passed on. It lives here so
    // that the pointer holds for both passes in sendMessages.
    std::optional<Transliteration> closest;
    if (transliterate)
        closest.emplace();
    return sendMessages(badge, opened, input, command.parser.isSet(own.verify),
                        closest ? &*closest : nullptr, caught);
}
