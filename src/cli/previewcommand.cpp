/*
 * Draws a message file as animation frames, then plays them on the terminal or encodes them as a
 * GIF. The arguments are checked first, then the file is opened, and only then is a badge
 * descriptor chosen. That one descriptor serves all later steps: the file is applied to the
 * content under it, the texts are decoded with its code page, and its highest brightness scales
 * the result. Using another one midway could decode texts with the wrong code page.
 */
#include "previewcommand.h"

#include "badgechoice.h"
#include "badgepreview.h"
#include "commandline.h"
#include "editedmessages.h"
#include "gifanimation.h"
#include "glyphsource.h"
#include "hidrawbackend.h"
#include "isocodepage.h"
#include "openedmessagefile.h"
#include "quotedpart.h"
#include "terminalanimation.h"
#include "terminationsignals.h"
#include "thidcontroller.h"
#include "thiddevice.h"
#include "usualbadge.h"

#include <unistd.h>

namespace
{
// Shared by the help text, the range check and its error message, so the three agree.
constexpr int MaxWidth = 512;

// The first usable badge plugged in tells the code page and limits; without one, the usual
// badge.
BadgeDescriptor badgeAtHand(const QString& wanted)
{
    // Declared before the controller that is built on it, and so destroyed after it. The
    // descriptor is returned by value, made from the serial number while both still exist.
    HidrawBackend backend;
    THidController controller(backend);
    if (THidDevice* device = BadgeChoice(wanted).firstUsable(controller))
        return BadgeDescriptor::fromSerialNumber(device->SerialNumber());
    return usualBadge(UsualCodePage);
}
} // namespace

PreviewCommand::Options::Options()
    : output({QStringLiteral("o"), QStringLiteral("output")},
             QStringLiteral("Write the GIF to this file."), QStringLiteral("file")),
      width(QStringLiteral("width"),
            QStringLiteral("The display's width in LED columns, 1 to %1 (%2 to begin with); the "
                           "badge does not tell it.")
                .arg(MaxWidth)
                .arg(BadgePreview::DefaultWidth),
            QStringLiteral("N")),
      codePage(QStringLiteral("codepage"),
               QStringLiteral("Show the texts as a badge of ISO-8859-N, 1 to 15, would."),
               QStringLiteral("N"))
{
}

ExitCode PreviewCommand::run(const QStringList& arguments, TerminationSignals& termination)
{
    CommandLine command(
        QStringLiteral("Writes what the badge will show of FILE as an animated GIF, or plays it "
                       "on the terminal until a key is pressed when there is no -o and standard "
                       "output is a terminal: the six "
                       "messages in order, each in its mode and speed, empty ones skipped. Texts "
                       "are drawn with the Default LED font, as an approximation of the badge's "
                       "own. No badge is needed: the code page and limits come from --codepage, "
                       "a plugged badge, or the usual badge of ISO-8859-1."),
        QStringLiteral("FILE"), QStringLiteral("The message file, or - for standard input."));
    const Options own;
    command.parser.addOption(command.device);
    command.parser.addOptions(own.all());
    ExitCode code = ExitCode::Done;
    if (!command.parse(arguments, code))
        return code;
    const QStringList files = command.parser.positionalArguments();
    if (files.size() != 1) {
        CommandLine::fail(QStringLiteral("preview needs one FILE; try glowtag-cli preview --help"));
        return ExitCode::BadInput;
    }
    // Starts true because the default width is not parsed. For a width such as "abc", toInt sets
    // it to false and the value is refused.
    bool numeric = true;
    const int columns = command.parser.isSet(own.width)
                            ? command.parser.value(own.width).toInt(&numeric)
                            : BadgePreview::DefaultWidth;
    if (!numeric || columns < 1 || columns > MaxWidth) {
        CommandLine::fail(QStringLiteral("--width must be 1 to %1, not \"%2\"")
                              .arg(MaxWidth)
                              .arg(quotedPart(command.parser.value(own.width))));
        return ExitCode::BadInput;
    }
    // Stays 0 when no code page is asked for, which later means that a plugged badge is looked
    // for.
    int page = 0;
    if (!command.codePage(own.codePage, page))
        return ExitCode::BadInput;
    // A GIF is no sight on a terminal: there it is played.
    const bool onTerminal = !command.parser.isSet(own.output) && isatty(STDOUT_FILENO) == 1;
    // Only the animation has a terminal to leave as it was found; a GIF ends at once.
    if (!onTerminal)
        termination.passOn();

    OpenedMessageFile opened;
    QString error;
    // Opened before any badge is looked for, so a file that cannot be read ends the command
    // without touching a device.
    if (!opened.open(files.first(), error)) {
        CommandLine::fail(error);
        return ExitCode::BadInput;
    }
    // A given code page takes the limits from the usual badge too: no plugged badge is consulted,
    // and the wanted device plays no part.
    const BadgeDescriptor descriptor =
        page > 0 ? usualBadge(page) : badgeAtHand(command.wantedDevice());
    GlyphSource fonts;
    BadgeContent content;
    QStringList warnings;
    // Fills content and collects warnings under the chosen descriptor's limits. On failure nothing
    // is drawn, and warnings gathered so far are not printed.
    if (!opened.applyTo(content, descriptor, fonts, warnings, error)) {
        CommandLine::fail(error);
        return ExitCode::BadInput;
    }
    for (const QString& warning : warnings)
        CommandLine::note(QStringLiteral("%1: warning: %2").arg(files.first(), warning));
    // The texts are drawn with the Default font, which needs no font folder.
    QString unused;
    // Comes after applyTo, which is handed the same fonts object, and before the frames are drawn
    // from it, so that Default is the font selected last.
    static_cast<void>(fonts.select(QStringLiteral("Default"), unused));
    const std::vector<BadgeAnimation::Frame> frames = BadgePreview::frames(
        EditedMessages::decoded(content, IsoCodePage(descriptor.CodePageIndex)), descriptor, fonts,
        columns);
    // Playing hands over termination, not passed on in this case, so that a signal can be dealt
    // with while the terminal is in use. The exit code is the player's own.
    if (onTerminal)
        return TerminalAnimation::play(frames, columns,
                                       LedLook::lit(content.brightness, descriptor.MaxBrightness),
                                       termination);
    QByteArray gif;
    // The GIF is built whole in memory first, so a failed encoding leaves the output file
    // untouched.
    if (!GifAnimation::encode(frames, columns, content.brightness, descriptor.MaxBrightness, gif,
                              error)) {
        CommandLine::fail(QStringLiteral("the GIF could not be made: ") + error);
        return ExitCode::WriteFailed;
    }
    // Without -o the path is empty, the same as the list command passes for its standard output.
    return CommandLine::writeResult(command.parser.value(own.output), gif) ? ExitCode::Done
                                                                           : ExitCode::WriteFailed;
}
