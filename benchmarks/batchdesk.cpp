// glowtag-cli batch at a simulated desk: badges answering one report per millisecond, each
// already holding last year's messages, plugged one after another, then four at a time. From the
// badges' own stamps and the batch log: arrival notice to the first command, last answer to
// "done", the whole time per badge against its transfer time alone, and the time for four
// plugged together against one badge's transfer.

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

// Four badges at once should cost little more than one.
constexpr int HubPorts = 4;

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
// Runs batch over `badges` badges plugged `together` at a time; their stamps, by node in order
// of plugging. Empty when the run failed.
std::vector<Stamps> runDesk(int badges, int together)
{
    CliFixture fixture;
    fixture.keepTimes();
    fixture.setTimeLimit((badges / together + 10) * PlacedEveryMs);
    QByteArray people = "name,company\n";
    QStringList nodes;
    for (int row = 1; row <= badges; ++row) {
        nodes << QStringLiteral("/dev/hidraw%1").arg(100 + row);
        ScenarioBadge& badge = fixture.addBadge(nodes.back());
        badge.memory = lastYearsBadge();
        badge.reportIntervalUs = 1000;
        badge.writeIntervalUs = 1000;
        badge.appearAfterMs = 200 + (row - 1) / together * PlacedEveryMs;
        badge.goneAfterMs = badge.appearAfterMs + HeldMs;
        people += QStringLiteral("Attendee %1,Company %1\n").arg(row).toUtf8();
    }
    fixture.writeFile(QStringLiteral("t.json"), R"({"messages": [{"message": 1, "text": "{name}"},
        {"message": 2, "text": "{company}"}]})");
    fixture.writeFile(QStringLiteral("p.csv"), people);
    const CliRun run = fixture.run({"batch", "t.json", "p.csv", "--log", "batch.log", "--quiet"});
    if (run.exitCode != 0) {
        std::fprintf(stderr, "batch failed (%d): %s\n", run.exitCode, qPrintable(run.err));
        return {};
    }
    QHash<QString, Stamps> byNode;
    for (const QString& line : fixture.times()) {
        const QStringList parts = line.split(QLatin1Char(' '));
        const double ms = parts.value(0).toDouble() / 1000;
        Stamps& stamps = byNode[parts.value(2)];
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
        return {};
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.value(QStringLiteral("result")) == QLatin1String("done"))
            byNode[event.value(QStringLiteral("device")).toString()].done = static_cast<double>(
                QDateTime::fromString(event.value(QStringLiteral("time")).toString(),
                                      Qt::ISODateWithMs)
                    .toMSecsSinceEpoch());
    }
    std::vector<Stamps> stamps;
    for (const QString& node : nodes)
        stamps.push_back(byNode.value(node));
    return stamps;
}

// The three figures of each badge done; false unless every badge was done.
bool printPerBadge(const std::vector<Stamps>& badges)
{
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
    TimingSummary::of(toFirstCommand).print("arrival notice to first command", 1, "ms");
    TimingSummary::of(toDone).print("last answer to done (log line, 1 ms steps)", 1, "ms");
    TimingSummary::of(wholeOverTransfer).print("whole time per badge / transfer time", 1, "x");
    return !badges.empty() && toDone.size() == badges.size();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int Badges =
        argc > 1 ? std::max(HubPorts, std::atoi(argv[1])) / HubPorts * HubPorts : DefaultBadges;
    const std::vector<Stamps> oneByOne = runDesk(Badges, 1);
    std::printf("glowtag-cli batch, %d badges at 1 report per ms, placed %d ms apart\n", Badges,
                PlacedEveryMs);
    bool everyOneDone = printPerBadge(oneByOne);

    const std::vector<Stamps> together = runDesk(Badges, HubPorts);
    std::printf("glowtag-cli batch, %d badges at 1 report per ms, %d at a time, placed %d ms "
                "apart\n",
                Badges, HubPorts, PlacedEveryMs);
    everyOneDone = printPerBadge(together) && everyOneDone;
    // From the four's arrival to the last of them done, against the mean of their transfers.
    std::vector<double> fourOverOne;
    for (std::size_t first = 0; first + HubPorts <= together.size(); first += HubPorts) {
        double arrived = together[first].present;
        double lastDone = 0;
        double transfers = 0;
        for (std::size_t badge = first; badge < first + HubPorts; ++badge) {
            arrived = std::min(arrived, together[badge].present);
            lastDone = std::max(lastDone, together[badge].done);
            transfers += together[badge].lastRead - together[badge].firstWrite;
        }
        fourOverOne.push_back((lastDone - arrived) / (transfers / HubPorts));
    }
    TimingSummary::of(fourOverOne)
        .print("four at once / one badge's transfer (goal: at most 1.3)", 1, "x");
    return everyOneDone ? 0 : 1;
}
