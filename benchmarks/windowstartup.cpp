// Start-up of the real glowtag window against a plain window with the same kinds of controls and
// no logic: time from the program's start until its window is shown (exposed and drawn), and its
// resident memory one second later, on the offscreen platform.
//
// Start-ups are timed in neighbouring pairs, each program stopped as soon as it has shown its
// window, the order turned around every pair. On a virtual machine one start jumps between a fast
// and a slow speed (here about 22 and 35 ms), and the median of each program's own starts can land
// on either. A slow phase mostly hits both starts of a pair, so the ratio within a pair is
// steadier: the figure is the median of those ratios. Memory is read in a few pairs of their own,
// because the second of waiting it needs makes the next start slow more often.

#include "timingsummary.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
constexpr int Pairs = 100;
constexpr int MemoryPairs = 5;
constexpr int ShownTimeoutMs = 30000;
constexpr int SettleMs = 1000;

// VmRSS of a running process in kB; 0 when it cannot be read.
double residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

void stop(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

// Starts `program` and waits until its window is shown: the milliseconds that took, or a negative
// number when it never showed. The program keeps running.
double startUntilShown(QProcess& process, const QString& program,
                       const QProcessEnvironment& environment)
{
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const auto start = std::chrono::steady_clock::now();
    process.start(program, {});
    QByteArray out;
    while (!out.contains('\n')) {
        if (!process.waitForReadyRead(ShownTimeoutMs)) {
            std::fprintf(stderr, "%s never showed its window: %s\n", qPrintable(program),
                         process.readAllStandardError().constData());
            return -1;
        }
        out += process.readAllStandardOutput();
    }
    const QList<QByteArray> words = out.left(out.indexOf('\n')).split(' ');
    if (words.value(0) != "shown")
        return -1;
    const std::chrono::steady_clock::time_point shown{
        std::chrono::nanoseconds(words.value(1).toLongLong())};
    return std::chrono::duration<double, std::milli>(shown - start).count();
}

double startupMs(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    const double milliseconds = startUntilShown(process, program, environment);
    stop(process);
    return milliseconds;
}

// 0 when the program never showed its window or its memory cannot be read.
double residentKbWhenShown(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    double kb = 0;
    if (startUntilShown(process, program, environment) >= 0) {
        QThread::msleep(SettleMs);
        kb = residentKb(process.processId());
    }
    stop(process);
    return kb;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        return 1;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GLOWTAG_SHOWN_PROBE));
    // A fresh font list for every run, as on a first start.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));

    const QString realProgram = QStringLiteral(GLOWTAG_PROGRAM);
    const QString plainProgram = QStringLiteral(GLOWTAG_PLAIN_PROGRAM);
    std::vector<double> realTimes, plainTimes, pairRatios;
    for (int pair = 0; pair < Pairs; ++pair) {
        double real = 0, plain = 0;
        if (pair % 2 == 0) {
            real = startupMs(realProgram, environment);
            plain = startupMs(plainProgram, environment);
        } else {
            plain = startupMs(plainProgram, environment);
            real = startupMs(realProgram, environment);
        }
        if (real <= 0 || plain <= 0)
            return 1;
        realTimes.push_back(real);
        plainTimes.push_back(plain);
        pairRatios.push_back(real / plain);
    }
    std::vector<double> realMemory, plainMemory;
    for (int pair = 0; pair < MemoryPairs; ++pair) {
        realMemory.push_back(residentKbWhenShown(realProgram, environment));
        plainMemory.push_back(residentKbWhenShown(plainProgram, environment));
        if (realMemory.back() <= 0 || plainMemory.back() <= 0)
            return 1;
    }
    std::printf("glowtag window against a plain window with the same kinds of controls, on the "
                "offscreen platform: start to window shown in %d neighbouring pairs, and resident "
                "memory 1 s after shown in %d more.\n",
                Pairs, MemoryPairs);
    const TimingSummary realTime = TimingSummary::of(realTimes);
    const TimingSummary plainTime = TimingSummary::of(plainTimes);
    const TimingSummary startupRatio = TimingSummary::of(pairRatios);
    const TimingSummary realRss = TimingSummary::of(realMemory);
    const TimingSummary plainRss = TimingSummary::of(plainMemory);
    realTime.print("glowtag", 1, "ms to shown");
    plainTime.print("plain", 1, "ms to shown");
    startupRatio.print("glowtag / plain", 1, "start-up ratio within a pair");
    realRss.print("glowtag", 1.0 / 1024, "MB resident");
    plainRss.print("plain", 1.0 / 1024, "MB resident");
    std::printf("start-up %.2fx (median of the pairs' ratios), memory %.2fx (ratio of medians); "
                "goal: at most 1.15x each\n",
                startupRatio.median, plainRss.median > 0 ? realRss.median / plainRss.median : 0);
    return 0;
}
