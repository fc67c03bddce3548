#include "sendcommand.h"

#include "badgejson.h"
#include "badgewriter.h"
#include "clibadge.h"
#include "commandline.h"
#include "hidrawbackend.h"
#include "terminalprogress.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace
{
struct Written {
    QString what;
    int address;
    QByteArray bytes;
};

// The header and the six records exactly as the upload wrote them.
std::vector<Written> writtenBy(const BadgeContent& content, const BadgeDescriptor& descriptor)
{
    std::vector<Written> written{
        {QStringLiteral("the header"), 0,
         BadgeHeader::encode(static_cast<std::uint8_t>(content.brightness - 1),
                             content.headerFlags)}};
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const BadgeContent::Message& message = content.messages[slot];
        const int count = slot < BadgeDescriptor::TextSlots
                              ? static_cast<int>(message.payload.size())
                              : BadgeWriter::sentColumns(message.payload);
        QByteArray record;
        SlotRecord::encode(
            message.payload.left(count), static_cast<std::uint8_t>(message.speed - 1),
            static_cast<std::uint8_t>(message.mode), descriptor.slotSize(slot), record);
        written.push_back(
            {QStringLiteral("message %1").arg(slot + 1), descriptor.slotAddress(slot), record});
    }
    return written;
}

// Reads every written piece back; false with `error` at the first byte that differs.
bool verify(ReportChannel& channel, const std::vector<Written>& written, QString& error)
{
    for (const Written& piece : written) {
        QByteArray read(piece.bytes.size(), '\0');
        if (!channel.ReadMemory(reinterpret_cast<std::uint8_t*>(read.data()),
                                static_cast<std::uint16_t>(read.size()),
                                static_cast<std::uint16_t>(piece.address))) {
            error = QStringLiteral("verify: reading %1 back failed").arg(piece.what);
            return false;
        }
        for (int i = 0; i < read.size(); ++i) {
            if (read[i] != piece.bytes[i]) {
                error = QStringLiteral("verify: %1 differs at byte %2 (address %3): wrote 0x%4, "
                                       "read 0x%5")
                            .arg(piece.what)
                            .arg(i + 1)
                            .arg(piece.address + i)
                            .arg(static_cast<std::uint8_t>(piece.bytes[i]), 2, 16, QLatin1Char('0'))
                            .arg(static_cast<std::uint8_t>(read[i]), 2, 16, QLatin1Char('0'));
                return false;
            }
        }
    }
    return true;
}

bool readInput(const QString& path, QByteArray& bytes)
{
    QFile file;
    if (path == QLatin1String("-")) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            return false;
    } else {
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
    }
    bytes = file.readAll();
    return true;
}
} // namespace

ExitCode SendCommand::run(const QStringList& arguments)
{
    CommandLine command(QStringLiteral("Programs the badge from FILE, JSON as `dump` writes it. A "
                                       "graphic message may give \"text\" (with \"font\") or "
                                       "\"image\" instead of \"graphic\". Nothing is written "
                                       "unless all of it fits the badge."),
                        QStringLiteral("FILE"),
                        QStringLiteral("The JSON file, or - for "
                                       "standard input."));
    const QCommandLineOption check(QStringLiteral("verify"),
                                   QStringLiteral("Read back everything written and compare."));
    const QCommandLineOption raw(QStringLiteral("raw"),
                                 QStringLiteral("Write this memory image, taken with `dump "
                                                "--raw`, instead of FILE."),
                                 QStringLiteral("file"));
    command.parser.addOptions({command.device, check, raw});
    ExitCode code = ExitCode::Done;
    if (!command.parse(arguments, code))
        return code;
    const QStringList files = command.parser.positionalArguments();
    const bool isRaw = command.parser.isSet(raw);
    if (files.size() != (isRaw ? 0 : 1)) {
        CommandLine::fail(isRaw ? QStringLiteral("send --raw takes no FILE")
                                : QStringLiteral("send needs one FILE (- for standard input)"));
        return ExitCode::BadInput;
    }
    const QString input = isRaw ? command.parser.value(raw) : files.first();
    QByteArray bytes;
    if (!readInput(input, bytes)) {
        CommandLine::fail(QStringLiteral("cannot read %1").arg(input));
        return ExitCode::BadInput;
    }

    HidrawBackend backend;
    CliBadge badge(backend);
    code = badge.open(command.parser.value(command.device));
    if (code != ExitCode::Done)
        return code;
    const BadgeDescriptor& descriptor = badge.descriptor();
    TerminalProgress progress(QStringLiteral("writing"));
    const auto show = [&progress](int done, int total) { progress.show(done, total); };

    if (isRaw) {
        if (bytes.size() != descriptor.memoryEnd()) {
            CommandLine::fail(QStringLiteral("%1: %2 bytes, but this badge's memory has %3")
                                  .arg(input)
                                  .arg(bytes.size())
                                  .arg(descriptor.memoryEnd()));
            return ExitCode::BadInput;
        }
        if (!badge.writeImage(bytes, show)) {
            CommandLine::fail(badge.path() + QStringLiteral(": writing the badge failed"));
            return ExitCode::BadgeFailed;
        }
        QByteArray image;
        if (command.parser.isSet(check) && !badge.readImage(image, [](int, int) {})) {
            CommandLine::fail(QStringLiteral("verify: reading the badge back failed"));
            return ExitCode::BadgeFailed;
        }
        if (command.parser.isSet(check) && image != bytes) {
            CommandLine::fail(
                QStringLiteral("verify: the badge's memory differs from %1").arg(input));
            return ExitCode::BadgeFailed;
        }
        return ExitCode::Done;
    }

    BadgeContent content;
    QString error;
    const QDir baseDir =
        input == QLatin1String("-") ? QDir::current() : QFileInfo(input).absoluteDir();
    if (!BadgeJson::fromJson(bytes, descriptor, baseDir, content, error)) {
        CommandLine::fail(QStringLiteral("%1: %2").arg(input, error));
        return ExitCode::BadInput;
    }
    if (!BadgeWriter(badge.channel()).write(content, show)) {
        CommandLine::fail(badge.path() + QStringLiteral(": writing the badge failed"));
        return ExitCode::BadgeFailed;
    }
    if (command.parser.isSet(check) &&
        !verify(badge.channel(), writtenBy(content, descriptor), error)) {
        CommandLine::fail(badge.path() + QStringLiteral(": ") + error);
        return ExitCode::BadgeFailed;
    }
    return ExitCode::Done;
}
