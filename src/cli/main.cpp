#include "batchcommand.h"
#include "commandline.h"
#include "dumpcommand.h"
#include "listcommand.h"
#include "outputfile.h"
#include "previewcommand.h"
#include "sendcommand.h"
#include "waitcommand.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{
constexpr char usage[] =
    "Usage: glowtag-cli COMMAND [options]\n"
    "Reads and programs a Glowtag LED badge without the window.\n\n"
    "Commands:\n"
    "  list   every device with the badge's USB identifiers, and whether it can be used\n"
    "  dump   read the whole badge back and write it as JSON (or --raw bytes)\n"
    "  send   program the badge from a JSON file (or a --raw memory image)\n"
    "  wait   block until a badge is plugged in (or --gone)\n"
    "  batch  program one badge per row of a CSV file, for name badges at an event\n"
    "  preview  what the badge will show of a message file, as an animated GIF\n\n"
    "`glowtag-cli COMMAND --help` tells more; --version names the release. ";
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("glowtag-cli"));
    const QStringList arguments = QCoreApplication::arguments();
    const QString name = arguments.value(1);
    if (name.isEmpty() || name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        std::printf("%s%s\n", usage, ExitCodeHelp);
        QString error;
        if (!OutputFile::flushStandardOutput(error))
            return static_cast<int>(ExitCode::WriteFailed);
        return static_cast<int>(name.isEmpty() ? ExitCode::BadInput : ExitCode::Done);
    }
    if (name == QLatin1String("--version"))
        return static_cast<int>(CommandLine::printVersion() ? ExitCode::Done
                                                            : ExitCode::WriteFailed);
    // Each command's parser sees its own name where a program's name would stand.
    const QStringList commandArguments =
        QStringList{QStringLiteral("glowtag-cli ") + name} + arguments.mid(2);
    ExitCode code = ExitCode::BadInput;
    if (name == QLatin1String("list"))
        code = ListCommand::run(commandArguments);
    else if (name == QLatin1String("dump"))
        code = DumpCommand::run(commandArguments);
    else if (name == QLatin1String("send"))
        code = SendCommand::run(commandArguments);
    else if (name == QLatin1String("wait"))
        code = WaitCommand::run(commandArguments);
    else if (name == QLatin1String("batch"))
        code = BatchCommand::run(commandArguments);
    else if (name == QLatin1String("preview"))
        code = PreviewCommand::run(commandArguments);
    else
        CommandLine::fail(
            QStringLiteral("unknown command \"%1\"; try glowtag-cli --help").arg(name));
    return static_cast<int>(code);
}
