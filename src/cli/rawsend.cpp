/*
 * Writes a whole memory image to the badge and, on request, reads it back and compares the two. A
 * signal is looked for before the writing, after it and after the read-back, because the message
 * has to say what the badge holds at that point: nothing new, or the image not yet verified.
 */
#include "rawsend.h"

#include "caughtsignals.h"
#include "clibadge.h"
#include "commandline.h"
#include "counted.h"
#include "terminalprogress.h"

ExitCode RawSend::run(CliBadge& badge, const QString& input, const QByteArray& image, bool check,
                      CaughtSignals& caught)
{
    const BadgeDescriptor& descriptor = badge.descriptor();
    // The size has to match exactly: an image one byte short or long is refused before anything is
    // written.
    if (image.size() != descriptor.memoryEnd()) {
        CommandLine::fail(QStringLiteral("%1: %2, but this badge's memory has %3")
                              .arg(input, counted(image.size(), "byte"))
                              .arg(descriptor.memoryEnd()));
        return ExitCode::BadInput;
    }
    if (caught.any()) {
        CommandLine::fail(QStringLiteral("stopped by %1; nothing was written").arg(caught.name()));
        return caught.exitCode();
    }
    // Counts the calls of the progress callback, so that a write that stops early can report how
    // many regions it got through.
    int regionsWritten = 0;
    bool written = false;
    {
        // The inner block destroys the bar, and so ends its line, before a message below is
        // printed.
        TerminalProgress progress(QStringLiteral("writing"));
        caught.beginWriting();
        written = badge.writeImage(image, [&](int done, int total) {
            ++regionsWritten;
            progress.show(done, total);
        });
        caught.endWriting();
    }
    if (!written)
        return caught.writingStopped(badge.path(), regionsWritten);
    const QString notVerified = check ? QStringLiteral(", not verified") : QString();
    if (caught.any()) {
        CommandLine::fail(QStringLiteral("%1: stopped by %2 once the writing had ended; the badge "
                                         "holds %3%4")
                              .arg(badge.path(), caught.name(), input, notVerified));
        return caught.exitCode();
    }
    if (!check)
        return ExitCode::Done;
    QByteArray read;
    const bool readBack = badge.readImage(read, [](int, int) {});
    // Looked at before the result of the read: a signal is reported as such even when the read
    // failed as well.
    if (caught.any()) {
        CommandLine::fail(QStringLiteral("%1: stopped by %2 while verifying; the badge holds %3, "
                                         "not verified")
                              .arg(badge.path(), caught.name(), input));
        return caught.exitCode();
    }
    if (!readBack) {
        CommandLine::fail(QStringLiteral("verify: reading the badge back failed; ") +
                          CliBadge::heldNotVerified(input));
        return ExitCode::BadgeFailed;
    }
    if (read != image) {
        CommandLine::fail(QStringLiteral("verify: the badge's memory differs from %1").arg(input));
        return ExitCode::BadgeFailed;
    }
    CommandLine::note(
        QStringLiteral("%1: verified: the badge's memory equals %2").arg(badge.path(), input));
    return ExitCode::Done;
}
