#include "commandline.h"
#include "commandregistry.h"

#include <QCoreApplication>

#include <csignal>

namespace
{
ExitCode runCommand()
{
    const QStringList arguments = QCoreApplication::arguments();
    const QString name = arguments.value(1);
    if (name.isEmpty() || name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        if (!CommandLine::writeResult({}, (CommandRegistry::usage() +
                                           QString::fromLatin1(ExitCodeHelp) + QLatin1Char('\n'))
                                              .toLocal8Bit()))
            return ExitCode::WriteFailed;
        return name.isEmpty() ? ExitCode::BadInput : ExitCode::Done;
    }
    if (name == QLatin1String("--version"))
        return CommandLine::printVersion() ? ExitCode::Done : ExitCode::WriteFailed;
    const std::vector<CommandRegistry::Command> commands = CommandRegistry::commands();
    const CommandRegistry::Command* command = CommandRegistry::find(commands, name);
    if (!command) {
        CommandLine::fail(
            QStringLiteral("unknown command \"%1\"; try glowtag-cli --help").arg(name));
        return ExitCode::BadInput;
    }
    // Each command's parser sees its own name where a program's name would stand.
    return command->run(QStringList{QStringLiteral("glowtag-cli ") + name} + arguments.mid(2));
}
} // namespace

int main(int argc, char** argv)
{
    // A closed pipe is a write that failed (exit 5), not the end of the tool.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("glowtag-cli"));
    const ExitCode code = runCommand();
    // What is still buffered may be lost only now, on a full disk.
    if (!CommandLine::closeStandardOutput() && code == ExitCode::Done)
        return static_cast<int>(ExitCode::WriteFailed);
    return static_cast<int>(code);
}
