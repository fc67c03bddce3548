// glowtag-cli batch at a simulated desk: badges answering one report per millisecond, plugged
// one after another, each already holding last year's messages. From the badges' own stamps and
// the batch log: arrival notice to the first command, last answer to "done", and the whole time
// per badge against its transfer time alone.

#include "clifixture.h"
#include "simulatedbadge.h"
#include "timingsummary.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
// As many as an event has; a first argument asks for fewer, for a quick look.
constexpr int DefaultBadges = 300;
// Room for a badge's reads and writes at one report per ms, and for the hands at the desk.
constexpr int PlacedEveryMs = 600;
constexpr int HeldMs = 500;

struct Stamps {
    double present = 0;
    double firstWrite = 0;
    double lastRead = 0;
    double done = 0;
};

QByteArray lastYearsBadge()
{
    QByteArray memory("\xAA\x55\x03\x00\x00\x00\x00\x00", 8);
    for (int slot = 0; slot < 6; ++slot) {
        const QByteArray name("Last year's name");
        const QByteArray record = SimulatedBadge::record(static_cast<int>(name.size()), 0, 0, name);
        memory.append(record).append(QByteArray((slot < 4 ? 256 : 512) - record.size(), '\0'));
    }
    return memory;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int Badges = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultBadges;
    CliFixture fixture;
    fixture.keepTimes();
    fixture.setTimeLimit((Badges + 10) * PlacedEveryMs);
    QByteArray people = "name,company\n";
    for (int row = 1; row <= Badges; ++row) {
        const QString node = QStringLiteral("/dev/hidraw%1").arg(100 + row);
        ScenarioBadge& badge = fixture.addBadge(node);
        badge.memory = lastYearsBadge();
        badge.reportIntervalUs = 1000;
        badge.writeIntervalUs = 1000;
        badge.appearAfterMs = 200 + (row - 1) * PlacedEveryMs;
        badge.goneAfterMs = badge.appearAfterMs + HeldMs;
        people += QStringLiteral("Attendee %1,Company %1\n").arg(row).toUtf8();
    }
    fixture.writeFile(QStringLiteral("t.json"), R"({"messages": [{"message": 1, "text": "{name}"},
        {"message": 2, "text": "{company}"}]})");
    fixture.writeFile(QStringLiteral("p.csv"), people);
    const CliRun run = fixture.run({"batch", "t.json", "p.csv", "--log", "batch.log", "--quiet"});
    if (run.exitCode != 0) {
        std::fprintf(stderr, "batch failed (%d): %s\n", run.exitCode, qPrintable(run.err));
        return 1;
    }
    QHash<QString, Stamps> badges;
    for (const QString& line : fixture.times()) {
        const QStringList parts = line.split(QLatin1Char(' '));
        const double ms = parts.value(0).toDouble() / 1000;
        Stamps& stamps = badges[parts.value(2)];
        const QString event = parts.value(1);
        if (event == QLatin1String("present"))
            stamps.present = ms;
        else if (event == QLatin1String("write") && stamps.firstWrite == 0)
            stamps.firstWrite = ms;
        else if (event == QLatin1String("read"))
            stamps.lastRead = ms;
    }
    QFile log(fixture.filePath(QStringLiteral("batch.log")));
    if (!log.open(QIODevice::ReadOnly))
        return 1;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.value(QStringLiteral("result")) == QLatin1String("done"))
            badges[event.value(QStringLiteral("device")).toString()].done = static_cast<double>(
                QDateTime::fromString(event.value(QStringLiteral("time")).toString(),
                                      Qt::ISODateWithMs)
                    .toMSecsSinceEpoch());
    }
    std::vector<double> toFirstCommand;
    std::vector<double> toDone;
    std::vector<double> wholeOverTransfer;
    for (const Stamps& stamps : badges) {
        if (stamps.done == 0)
            continue;
        toFirstCommand.push_back(stamps.firstWrite - stamps.present);
        toDone.push_back(stamps.done - stamps.lastRead);
        wholeOverTransfer.push_back((stamps.done - stamps.present) /
                                    (stamps.lastRead - stamps.firstWrite));
    }
    std::printf("glowtag-cli batch, %zu badges at 1 report per ms, placed %d ms apart\n",
                toDone.size(), PlacedEveryMs);
    TimingSummary::of(toFirstCommand).print("arrival notice to first command", 1, "ms");
    TimingSummary::of(toDone).print("last answer to done (log line, 1 ms steps)", 1, "ms");
    TimingSummary::of(wholeOverTransfer).print("whole time per badge / transfer time", 1, "x");
    return toDone.size() == static_cast<std::size_t>(Badges) ? 0 : 1;
}
