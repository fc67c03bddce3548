#include "dumpcommand.h"

#include "badgereader.h"
#include "clibadge.h"
#include "commandline.h"
#include "hidrawbackend.h"
#include "messagefile.h"
#include "terminalprogress.h"

#include <QFile>
#include <QSaveFile>

namespace
{
// Standard output for "" or "-"; otherwise the file, written whole or not at all.
bool writeOut(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty() || path == QLatin1String("-")) {
        QFile out;
        return out.open(stdout, QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
} // namespace

ExitCode DumpCommand::run(const QStringList& arguments)
{
    CommandLine command(QStringLiteral(
        "Reads the whole badge back and writes it as JSON: brightness, header flags and the six "
        "messages (speed, mode, and text or 7 rows of '#' and '.')."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write the JSON to this file."),
                                    QStringLiteral("file"));
    const QCommandLineOption raw(QStringLiteral("raw"),
                                 QStringLiteral("Write the exact memory bytes to this file "
                                                "instead."),
                                 QStringLiteral("file"));
    command.parser.addOptions({command.device, output, raw});
    ExitCode code = ExitCode::Done;
    if (!command.parse(arguments, code))
        return code;

    HidrawBackend backend;
    CliBadge badge(backend);
    code = badge.open(command.parser.value(command.device));
    if (code != ExitCode::Done)
        return code;
    TerminalProgress progress(QStringLiteral("reading"));
    const auto show = [&progress](int done, int total) { progress.show(done, total); };

    QByteArray result;
    if (command.parser.isSet(raw)) {
        if (!badge.readImage(result, show)) {
            CommandLine::fail(badge.path() + QStringLiteral(": reading the badge failed"));
            return ExitCode::BadgeFailed;
        }
    } else {
        BadgeContent content;
        BadgeReader reader(badge.channel());
        if (!reader.read(
                content, [] { return true; }, show)) {
            CommandLine::fail(badge.path() +
                              (reader.signatureMissing()
                                   ? QStringLiteral(": the badge's memory holds no messages "
                                                    "(never programmed, or cut off mid-upload)")
                                   : QStringLiteral(": reading the badge failed")));
            return ExitCode::BadgeFailed;
        }
        result = MessageFile::write(content, badge.descriptor());
    }
    const QString target =
        command.parser.isSet(raw) ? command.parser.value(raw) : command.parser.value(output);
    if (!writeOut(target, result)) {
        CommandLine::fail(QStringLiteral("cannot write %1").arg(target));
        return ExitCode::BadInput;
    }
    return ExitCode::Done;
}
