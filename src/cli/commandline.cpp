#include "commandline.h"

#include <QCoreApplication>

#include <cstdio>

CommandLine::CommandLine(const QString& description, const QString& positional,
                         const QString& positionalHelp)
{
    parser.setApplicationDescription(description + QStringLiteral("\n\n") +
                                     QString::fromLatin1(ExitCodeHelp));
    parser.addHelpOption();
    if (!positional.isEmpty())
        parser.addPositionalArgument(positional, positionalHelp);
}

bool CommandLine::parse(const QStringList& arguments, ExitCode& code)
{
    if (!parser.parse(arguments)) {
        fail(parser.errorText());
        code = ExitCode::BadInput;
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        // Qt names the program's file; the usage line names the command instead.
        QString help = parser.helpText();
        help.replace(QCoreApplication::arguments().constFirst(), arguments.constFirst());
        std::fputs(qPrintable(help), stdout);
        code = ExitCode::Done;
        return false;
    }
    return true;
}

void CommandLine::fail(const QString& message)
{
    std::fprintf(stderr, "glowtag-cli: %s\n", qPrintable(message));
}
