// Times glowtag-cli from its start to its exit: `dump` of a full badge with T = G = 2048 that
// answers at once, against `--help`, which shows what starting the program alone costs. The
// badge is the simulated one behind the preloaded stand-in for hidapi.

#include "badgedescriptor.h"
#include "simulatedbadge.h"
#include "timingsummary.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
// Applies to each of the two commands, so the program is started 30 times in all.
constexpr int Runs = 15;
constexpr int SlotSize = 2048;

// A valid header and six full records.
QByteArray fullMemory()
{
    QByteArray memory = BadgeHeader::encode(3, 0);
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const int length = SlotSize - SlotRecord::HeadSize;
        // Each record repeats one letter, from 'A' in slot 0 to 'F' in slot 5.
        memory.append(SimulatedBadge::record(length, 0, 0, QByteArray(length, 'A' + slot)));
    }
    return memory;
}

// Writes the badge's memory and the scenario that names it into the same folder. Both files are
// closed when their QFile objects go out of scope on return, so their contents are flushed before
// the first process starts.
bool writeScenario(const QTemporaryDir& dir)
{
    QFile memory(dir.filePath(QStringLiteral("memory.bin")));
    if (!memory.open(QIODevice::WriteOnly) || memory.write(fullMemory()) < 0)
        return false;
    // The descriptor goes in as an array of UTF-16 code units, so each one is kept as a plain
    // number whatever character it stands for.
    QJsonArray serial;
    for (const QChar unit : SimulatedBadge::descriptor(1, 9, 9, SlotSize, SlotSize))
        serial.append(unit.unicode());
    const QJsonObject badge{{QStringLiteral("path"), QStringLiteral("/dev/hidraw7")},
                            {QStringLiteral("vendor"), BadgeDescriptor::UsbVendorId},
                            {QStringLiteral("product"), BadgeDescriptor::UsbProductId},
                            {QStringLiteral("serial"), serial},
                            {QStringLiteral("memory"), QStringLiteral("memory.bin")}};
    QFile scenario(dir.filePath(QStringLiteral("scenario.json")));
    return scenario.open(QIODevice::WriteOnly) &&
           scenario.write(QJsonDocument(QJsonObject{{QStringLiteral("devices"), QJsonArray{badge}}})
                              .toJson()) > 0;
}

// Milliseconds from start to exit of each run; empty when a run failed.
std::vector<double> timeRuns(const QStringList& arguments, const QProcessEnvironment& environment)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        QProcess process;
        process.setProcessEnvironment(environment);
        // Taken before start(), so that creating the process and loading its libraries count too.
        const auto start = std::chrono::steady_clock::now();
        process.start(QStringLiteral(GLOWTAG_CLI_PROGRAM), arguments);
        // waitForFinished() gives false both when the program could not be started and when it is
        // still running after 60 seconds.
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            std::fprintf(stderr, "glowtag-cli %s failed: %s\n", qPrintable(arguments.join(' ')),
                         process.readAllStandardError().constData());
            // Times already taken are dropped, so a summary is never made from fewer than the full
            // number of runs.
            return {};
        }
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return times;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Must outlive the runs, as its destructor deletes the scenario the child processes read.
    QTemporaryDir dir;
    if (!dir.isValid() || !writeScenario(dir)) {
        std::fprintf(stderr, "cannot write the scenario\n");
        return 1;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set only in the environment handed to the children; the benchmark's own process runs without
    // the preloaded library. An LD_PRELOAD value inherited from the caller is replaced.
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GLOWTAG_FAKEHID_LIBRARY));
    environment.insert(QStringLiteral("GLOWTAG_FAKE_HID"),
                       dir.filePath(QStringLiteral("scenario.json")));
    // Points the per-user data folder into the temporary one, so that files in the user's own do
    // not affect the runs.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));

    std::printf("glowtag-cli from start to exit, %d runs each, badge T = G = 2048 with every "
                "record full, answering at once (simulated behind the preloaded stand-in).\n",
                Runs);
    // Both commands get the same environment, so the cost of preloading is in both figures and
    // their difference is what the dump itself adds.
    const std::vector<double> help = timeRuns({QStringLiteral("--help")}, environment);
    const std::vector<double> dump = timeRuns({QStringLiteral("dump")}, environment);
    if (help.empty() || dump.empty())
        return 1;
    TimingSummary::of(help).print("--help", 1, "ms");
    TimingSummary::of(dump).print("dump", 1, "ms");
    return 0;
}
