// Times the real programs reading a whole badge through the system's hidapi: `glowtag-cli dump`
// and the window's readback at start-up. Each runs with the preloaded socket badge (T = G = 2048,
// every record full), which hid_enumerate lists and hidapi opens and reads as a hidraw node;
// the badge is played by a thread in the program's process that notes when the first command
// came, when the last answer went, and how much CPU time the rest of the process used in
// between.

#include "readfloor.h"
#include "timingsummary.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX has programs declare this themselves. runOnce copies it, so that the child keeps the
// caller's environment.
extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

constexpr int QuickRuns = 15;
// Also the number of times the floor is measured.
constexpr int PacedRuns = 7;
// One report per millisecond, as the badge's interrupt endpoint gives them.
constexpr int PacedIntervalUs = 1000;
// A slow badge, 25 ms per report: each dump takes about 40 s.
constexpr int SlowRuns = 3;
constexpr int SlowIntervalUs = 25000;
// Longer than the window takes to start and settle.
constexpr int FirstHoldMs = 1000;

// What one run gave. The defaults describe a failed run, which is what runOnce returns when the
// program cannot be spawned.
struct Run {
    bool ok = false;
    double wholeMs = 0;
    // First command to last answer.
    double transferMs = 0;
    // Up to the moment the exit is seen here. It is printed for the dump alone: for a window it
    // would include the wait for the signal.
    double lastAnswerToExitMs = 0;
    int answers = 0;
    double cpuPerAnswerUs = 0;
    // The part of it spent on the program's main thread.
    double mainCpuPerAnswerUs = 0;
};

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Reads lines of a name, a space and a whole number; others, such as the empty one after the last
// newline, are skipped. A file that cannot be opened gives an empty hash, whose lookups yield 0,
// so that runMany sees 0 answers and rejects the run.
QHash<QByteArray, long long> readFigures(const QString& fileName)
{
    QHash<QByteArray, long long> figures;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return figures;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures.insert(parts[0], parts[1].toLongLong());
    }
    return figures;
}

// Turns a figure into a time point that can be compared with this program's own. That needs the
// badge's thread to write times of the same clock; on Linux the steady clock is CLOCK_MONOTONIC,
// which processes share.
Clock::time_point at(long long nanoseconds)
{
    return Clock::time_point(std::chrono::nanoseconds(nanoseconds));
}

// Runs `arguments` with the socket badge preloaded and `settings` added to the environment, its
// output thrown away. With `terminate`, the program is sent SIGTERM once the badge has been
// quiet after the transfer, as a window does not end by itself.
Run runOnce(const std::vector<const char*>& arguments, const QStringList& settings,
            const QTemporaryDir& dir, bool terminate)
{
    const QString figuresName = dir.filePath(QStringLiteral("figures"));
    // Figures left by the run before would be taken for this one's, and with `terminate` their
    // mere presence would end the window at once.
    QFile::remove(figuresName);
    // Owns the strings that envp points into, so it must outlive the spawn and stay unchanged once
    // the pointers are taken.
    std::vector<QByteArray> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    for (const QString& setting : settings)
        environment.push_back(setting.toLocal8Bit());
    environment.push_back("LD_PRELOAD=" GLOWTAG_SOCKET_BADGE_PRELOAD);
    environment.push_back("GLOWTAG_BADGE_FIGURES=" + QFile::encodeName(figuresName));
    // Keeps the programs away from the user's own data and settings. All runs share the folder, so
    // a later run finds what an earlier one stored there.
    environment.push_back("XDG_DATA_HOME=" + QFile::encodeName(dir.filePath("data")));
    environment.push_back("XDG_CONFIG_HOME=" + QFile::encodeName(dir.filePath("config")));
    std::vector<char*> envp;
    // By reference, as the pointers must lead into the vector's entries and not into a copy that
    // ends with each turn.
    for (QByteArray& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    // posix_spawn asks for pointers to non-const characters but does not change the strings, hence
    // the cast.
    std::vector<char*> argv;
    for (const char* argument : arguments)
        argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    pid_t pid = 0;
    // Taken before the spawn, so that wholeMs includes creating the process and loading the
    // program.
    const Clock::time_point start = Clock::now();
    // Takes argv[0] as a path, without a search through PATH, and returns an error number instead
    // of setting errno.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    // The figures file appearing is the sign that the transfer is over, looked for every 5 ms.
    // After 60 s the signal goes out regardless, so a window that never reads the badge cannot
    // hang the benchmark.
    if (terminate) {
        while (!QFile::exists(figuresName) && Clock::now() - start < std::chrono::seconds(60))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        kill(pid, SIGTERM);
    }
    int status = 0;
    // Waiting comes before reading the figures: by then the program has ended and can no longer be
    // writing them.
    waitpid(pid, &status, 0);
    const Clock::time_point end = Clock::now();

    const QHash<QByteArray, long long> figures = readFigures(figuresName);
    run.answers = static_cast<int>(figures.value("answers"));
    // A program killed by the signal does not count as exited, so a window has to catch SIGTERM
    // and end with status 0 for its run to count.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.wholeMs = milliseconds(end - start);
    run.transferMs =
        milliseconds(at(figures.value("lastAnswer")) - at(figures.value("firstCommand")));
    run.lastAnswerToExitMs = milliseconds(end - at(figures.value("lastAnswer")));
    // From nanoseconds for the whole transfer to microseconds per answer: 32000000 ns over 1600
    // answers are 32000 us / 1600 = 20 us. Without answers it stays 0 instead of dividing by zero.
    run.cpuPerAnswerUs = run.answers > 0 ? figures.value("othersCpu") / 1000.0 / run.answers : 0;
    run.mainCpuPerAnswerUs = run.answers > 0 ? figures.value("makerCpu") / 1000.0 / run.answers : 0;
    return run;
}

// All or nothing: the first failed run drops those before it, and the empty result is what main
// takes for failure. A program that ends well without having read the badge fails too, as its
// figures would mean nothing.
std::vector<Run> runMany(int count, const std::vector<const char*>& arguments,
                         const QStringList& settings, const QTemporaryDir& dir, bool terminate)
{
    std::vector<Run> runs;
    for (int i = 0; i < count; ++i) {
        const Run run = runOnce(arguments, settings, dir, terminate);
        if (!run.ok || run.answers == 0) {
            std::fprintf(stderr, "bench_programreadback: %s failed\n", arguments.front());
            return {};
        }
        runs.push_back(run);
    }
    return runs;
}

// Picks one figure out of every run through a pointer to member, such as &Run::wholeMs, in the
// order of the runs.
template <typename Field> std::vector<double> column(const std::vector<Run>& runs, Field field)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(run.*field);
    return values;
}

// The ratio is taken within each run and summarised afterwards, so a slow run is compared with its
// own transfer. 1650 ms around a transfer of 1600 ms gives 1.03; the part above 1 is start-up and
// exit.
std::vector<double> wholeOverTransfer(const std::vector<Run>& runs)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(run.wholeMs / run.transferMs);
    return values;
}

// All runs are divided by the same floor: 30 us per answer over a floor of 10 us gives 3.
std::vector<double> overFloor(const std::vector<Run>& runs, double floorUs)
{
    std::vector<double> values;
    for (const Run& run : runs)
        values.push_back(run.cpuPerAnswerUs / floorUs);
    return values;
}
} // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString atOnce = QStringLiteral("GLOWTAG_BADGE_INTERVAL_US=0");
    const QString paced = QStringLiteral("GLOWTAG_BADGE_INTERVAL_US=%1").arg(PacedIntervalUs);
    const QString slow = QStringLiteral("GLOWTAG_BADGE_INTERVAL_US=%1").arg(SlowIntervalUs);
    const std::vector<const char*> dump{GLOWTAG_CLI_PROGRAM, "dump"};

    // Not through runMany, which would reject runs without answers: here only the exit status
    // matters.
    std::vector<double> help;
    for (int i = 0; i < QuickRuns; ++i) {
        const Run run = runOnce({GLOWTAG_CLI_PROGRAM, "--help"}, {atOnce}, dir, false);
        if (!run.ok)
            return 1;
        help.push_back(run.wholeMs);
    }
    // The groups run one after the other, never side by side, so that they do not compete for the
    // processor.
    const std::vector<Run> quick = runMany(QuickRuns, dump, {atOnce}, dir, false);
    const std::vector<Run> pacedDump = runMany(PacedRuns, dump, {paced}, dir, false);
    const std::vector<Run> slowDump = runMany(SlowRuns, dump, {slow}, dir, false);
    const QString offscreen = QStringLiteral("QT_QPA_PLATFORM=offscreen");
    // The hold keeps the window's start-up out of the figures, as the transfer counts from when
    // the badge takes the held command.
    const std::vector<Run> window = runMany(
        PacedRuns, {GLOWTAG_PROGRAM},
        {paced, offscreen, QStringLiteral("GLOWTAG_BADGE_FIRST_HOLD_MS=%1").arg(FirstHoldMs)}, dir,
        true);
    // The same without the hold: start-up work that overlaps the transfer is now counted in the
    // CPU time per report.
    const std::vector<Run> windowAtStart =
        runMany(PacedRuns, {GLOWTAG_PROGRAM}, {paced, offscreen}, dir, true);
    if (quick.empty() || pacedDump.empty() || slowDump.empty() || window.empty() ||
        windowAtStart.empty())
        return 1;
    // Measured with the dump's own number of answers and the paced interval, so that both sides of
    // the ratio cover the same traffic. It has to follow the check above, since it reads the first
    // quick run.
    std::vector<double> floors;
    for (int i = 0; i < PacedRuns; ++i)
        floors.push_back(ReadFloor::cpuPerReportUs(quick.front().answers,
                                                   std::chrono::microseconds(PacedIntervalUs)));
    const double floorUs = TimingSummary::of(floors).median;

    // Printing starts after all measuring, so a failed group leaves no partial table on standard
    // output.
    std::printf("The real programs reading a full badge (T = G = 2048, %d answer reports) through "
                "the system's hidapi,\nplayed by a thread in the program's own process on a socket "
                "pair in place of the node.\n",
                quick.front().answers);
    std::printf("\nglowtag-cli --help, start to exit (what starting alone costs), %d runs:\n",
                QuickRuns);
    TimingSummary::of(help).print("whole", 1, "ms");
    std::printf("\nglowtag-cli dump, badge answering at once, %d runs:\n", QuickRuns);
    TimingSummary::of(column(quick, &Run::wholeMs)).print("whole", 1, "ms");
    TimingSummary::of(column(quick, &Run::lastAnswerToExitMs))
        .print("last answer to exit", 1, "ms");
    std::printf("\nglowtag-cli dump, one answer report per ms, %d runs:\n", PacedRuns);
    TimingSummary::of(column(pacedDump, &Run::wholeMs)).print("whole", 1, "ms");
    TimingSummary::of(column(pacedDump, &Run::transferMs)).print("transfer", 1, "ms");
    TimingSummary::of(wholeOverTransfer(pacedDump)).print("whole / transfer", 1, "x");
    TimingSummary::of(column(pacedDump, &Run::cpuPerAnswerUs)).print("CPU per report", 1, "us");
    TimingSummary::of(overFloor(pacedDump, floorUs)).print("CPU per report / floor", 1, "x");
    std::printf("\nglowtag-cli dump, one answer report per 25 ms, %d runs:\n", SlowRuns);
    TimingSummary::of(column(slowDump, &Run::wholeMs)).print("whole", 1, "ms");
    TimingSummary::of(column(slowDump, &Run::transferMs)).print("transfer", 1, "ms");
    TimingSummary::of(wholeOverTransfer(slowDump)).print("whole / transfer", 1, "x");
    std::printf("\nThe window's readback (offscreen), one answer report per ms, %d runs each; the "
                "badge holds\nthe first command %d ms, so that the window's start-up is over:\n",
                PacedRuns, FirstHoldMs);
    TimingSummary::of(column(window, &Run::transferMs)).print("transfer", 1, "ms");
    TimingSummary::of(column(window, &Run::cpuPerAnswerUs)).print("CPU per report", 1, "us");
    TimingSummary::of(overFloor(window, floorUs)).print("CPU per report / floor", 1, "x");
    // A part of the CPU time per report above, not an addition to it.
    TimingSummary::of(column(window, &Run::mainCpuPerAnswerUs))
        .print("of which the main thread", 1, "us");
    std::printf("and at once, the start-up's work running beside the transfer:\n");
    TimingSummary::of(column(windowAtStart, &Run::cpuPerAnswerUs)).print("CPU per report", 1, "us");
    std::printf(
        "\n- whole: spawn to exit, seen by this program\n"
        "- transfer: the badge's first command to its last answer (from when it takes a held "
        "command)\n"
        "- CPU per report: the program's CPU time over the transfer, less the badge "
        "thread's, per answer report;\n  each report arrives on its own, 1 ms after the "
        "one before\n"
        "- floor: a plain loop without Qt that polls a socket pair and reads each report as it "
        "comes, 1 ms apart,\n  in this run: %.1f us per report (median of %d)\n",
        floorUs, PacedRuns);
    return 0;
}
