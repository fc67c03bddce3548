#include "commandline.h"
#include "commandregistry.h"
#include "outputfile.h"
#include "quotedpart.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("glowtag-cli"));
    const QStringList arguments = QCoreApplication::arguments();
    const QString name = arguments.value(1);
    if (name.isEmpty() || name == QLatin1String("--help") || name == QLatin1String("-h") ||
        name == QLatin1String("help")) {
        std::printf("%s%s\n", qPrintable(CommandRegistry::usage()), ExitCodeHelp);
        QString error;
        if (!OutputFile::flushStandardOutput(error))
            return static_cast<int>(ExitCode::WriteFailed);
        return static_cast<int>(name.isEmpty() ? ExitCode::BadInput : ExitCode::Done);
    }
    if (name == QLatin1String("--version"))
        return static_cast<int>(CommandLine::printVersion() ? ExitCode::Done
                                                            : ExitCode::WriteFailed);
    const std::vector<CommandRegistry::Command> commands = CommandRegistry::commands();
    const CommandRegistry::Command* command = CommandRegistry::find(commands, name);
    if (!command) {
        CommandLine::fail(
            QStringLiteral("unknown command \"%1\"; try glowtag-cli --help").arg(quotedPart(name)));
        return static_cast<int>(ExitCode::BadInput);
    }
    // Each command's parser sees its own name where a program's name would stand.
    return static_cast<int>(
        command->run(QStringList{QStringLiteral("glowtag-cli ") + name} + arguments.mid(2)));
}
