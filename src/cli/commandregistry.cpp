/*
 * Keeps the table of subcommands and derives the usage text from it. A caller takes the table from
 * commands(), looks a name up with find() and calls the row's function pointers.
 */
#include "commandregistry.h"

#include "batchcommand.h"
#include "dumpcommand.h"
#include "listcommand.h"
#include "previewcommand.h"
#include "sendcommand.h"
#include "waitcommand.h"

namespace
{
// The summaries start after a name this wide; a longer name pushes its own along.
constexpr int NameWidth = 5;
} // namespace

std::vector<CommandRegistry::Command> CommandRegistry::commands()
{
    // The rows are filled by position: name, summary, options, whether it takes files, run. The
    // lambdas capture nothing, which lets them serve as plain function pointers, and each builds
    // an Options object just to return its list.
    return {
        {QStringLiteral("list"),
         QStringLiteral(
             "every device with the badge's USB identifiers, and whether it can be used"),
         [] { return ListCommand::Options().all(); }, false, &ListCommand::run},
        {QStringLiteral("dump"),
         QStringLiteral("read the whole badge back and write it as JSON (or --raw bytes)"),
         [] { return DumpCommand::Options().all(); }, false, &DumpCommand::run},
        {QStringLiteral("send"),
         QStringLiteral("program the badge from a JSON file (or a --raw memory image)"),
         [] { return SendCommand::Options().all(); }, true, &SendCommand::run},
        {QStringLiteral("wait"), QStringLiteral("block until a badge is plugged in (or --gone)"),
         [] { return WaitCommand::Options().all(); }, false, &WaitCommand::run},
        {QStringLiteral("batch"),
         QStringLiteral("program one badge per row of a CSV file, for name badges at an event"),
         [] { return BatchCommand::Options().all(); }, true, &BatchCommand::run},
        {QStringLiteral("preview"),
         QStringLiteral("what the badge will show of a message file, as an animated GIF"),
         [] { return PreviewCommand::Options().all(); }, true, &PreviewCommand::run},
    };
}

// The pointer leads into the caller's vector, so that vector must outlive it and stay unchanged.
// Names must match exactly: "Send" finds nothing.
const CommandRegistry::Command* CommandRegistry::find(const std::vector<Command>& commands,
                                                      const QString& name)
{
    for (const Command& command : commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

QString CommandRegistry::usage()
{
    QString text = QStringLiteral("Usage: glowtag-cli COMMAND [options]\n"
                                  "Reads and programs a Glowtag LED badge without the window.\n\n"
                                  "Commands:\n");
    // "send" is padded to five characters, while the seven of "preview" are kept whole and push
    // its summary two columns to the right.
    for (const Command& command : commands())
        text += QStringLiteral("  %1  %2\n")
                    .arg(command.name.leftJustified(NameWidth), command.summary);
    return text + QStringLiteral("\n`glowtag-cli COMMAND --help` tells more; --version names the "
                                 "release. ");
}
