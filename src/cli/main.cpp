#include "commandline.h"
#include "commandregistry.h"
#include "quotedpart.h"
#include "terminationsignals.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

namespace
{
ExitCode runCommand(TerminationSignals& termination)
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
            QStringLiteral("unknown command \"%1\"; try glowtag-cli --help").arg(quotedPart(name)));
        return ExitCode::BadInput;
    }
    // Each command's parser sees its own name where a program's name would stand.
    return command->run(QStringList{QStringLiteral("glowtag-cli ") + name} + arguments.mid(2),
                        termination);
}
} // namespace

int main(int argc, char** argv)
{
    // Before anything else runs: a closed pipe is a write that failed (exit 5), not the end of
    // the tool, and a signal that comes while it starts is kept for the command.
    std::signal(SIGPIPE, SIG_IGN);
    TerminationSignals termination;
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("glowtag-cli"));
    ExitCode code = runCommand(termination);
    // What is still buffered may be lost only now, on a full disk.
    if (!CommandLine::closeStandardOutput() && code == ExitCode::Done)
        code = ExitCode::WriteFailed;
    std::fflush(stderr);
    // A command stopped by a signal ends by it, once the badge is let go and the log synced, so
    // that a calling shell stops too: a shell loop goes on after a program that merely exits 130.
    if (const int signalNumber = signalBehind(code))
        TerminationSignals::endBy(signalNumber);
    // A signal that came after the command's last look for one ends the tool as well.
    termination.passOn();
    return static_cast<int>(code);
}
