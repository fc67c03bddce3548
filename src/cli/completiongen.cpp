// Build tool: writes glowtag-cli's bash completion from its template, with the commands and
// their options taken from the tool's list of commands.
// Usage: glowtag_completiongen <template> <output>

#include "commandregistry.h"
#include "outputfile.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace
{
// The template's blanks, each filled in once.
constexpr char CommandsBlank[] = "@COMMANDS@";
constexpr char OptionsBlank[] = "@COMMAND_OPTIONS@";
// No blank occurs inside another: here an underscore and not an @ stands before COMMANDS@, so the
// count for the first blank is not raised by this one.
constexpr char FileCommandsBlank[] = "@FILE_COMMANDS@";

bool fill(QString& text, const char* blank, const QString& filled)
{
    const QString name = QString::fromLatin1(blank);
    // A missing blank would silently drop its list from the completion, so both none and several
    // are refused.
    if (text.count(name) != 1) {
        std::fprintf(stderr, "glowtag_completiongen: the template must hold %s once\n", blank);
        return false;
    }
    text.replace(name, filled);
    return true;
}
} // namespace

// The output is written only after all blanks are filled, so a faulty template leaves an existing
// output file untouched. Each failure returns 1, which lets the build stop.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: glowtag_completiongen <template> <output>\n");
        return 1;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "glowtag_completiongen: %s: %s\n", argv[1],
                     qPrintable(input.errorString()));
        return 1;
    }
    QString text = QString::fromUtf8(input.readAll());

    QStringList names;
    QStringList optionLines;
    QStringList fileCommands;
    for (const CommandRegistry::Command& command : CommandRegistry::commands()) {
        names << command.name;
        QStringList options;
        for (const QCommandLineOption& option : command.options()) {
            // The completion offers long names only: --output, not -o.
            for (const QString& name : option.names()) {
                if (name.size() > 1)
                    options << QStringLiteral("--") + name;
            }
        }
        // Gives one branch of a shell case per command. The space inside the quotes parts these
        // options from those the variable already holds.
        optionLines << QStringLiteral("        %1) options+=\" %2\" ;;")
                           .arg(command.name, options.join(QLatin1Char(' ')));
        if (command.takesFiles)
            fileCommands << command.name;
    }
    // The file commands are joined as a case pattern, "send|batch|preview" with the present table.
    // The first blank that fails ends the chain, and fill() has then already said why.
    if (!fill(text, CommandsBlank, names.join(QLatin1Char(' '))) ||
        !fill(text, OptionsBlank, optionLines.join(QLatin1Char('\n'))) ||
        !fill(text, FileCommandsBlank, fileCommands.join(QLatin1Char('|'))))
        return 1;
    QString error;
    if (!OutputFile::write(QString::fromLocal8Bit(argv[2]), text.toUtf8(), error)) {
        std::fprintf(stderr, "glowtag_completiongen: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
