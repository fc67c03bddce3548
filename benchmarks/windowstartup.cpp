// Start-up of the real glowtag window against a plain window with the same kinds of controls and
// no logic: time from the program's start until its window is shown (exposed and drawn), and its
// resident memory one second later. The two run as neighbouring pairs on the offscreen platform,
// so that a slow phase of the machine hits both alike.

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
constexpr int Pairs = 40;
constexpr int ShownTimeoutMs = 30000;
constexpr int SettleMs = 1000;

struct Run {
    double startupMs = 0;
    double rssKb = 0;
};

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

bool runOnce(const QString& program, const QProcessEnvironment& environment, Run& run)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const auto start = std::chrono::steady_clock::now();
    process.start(program, {});
    QByteArray out;
    while (!out.contains('\n')) {
        if (!process.waitForReadyRead(ShownTimeoutMs)) {
            std::fprintf(stderr, "%s never showed its window: %s\n", qPrintable(program),
                         process.readAllStandardError().constData());
            process.kill();
            process.waitForFinished();
            return false;
        }
        out += process.readAllStandardOutput();
    }
    const QList<QByteArray> words = out.left(out.indexOf('\n')).split(' ');
    const std::chrono::steady_clock::time_point shown{
        std::chrono::nanoseconds(words.value(1).toLongLong())};
    run.startupMs = std::chrono::duration<double, std::milli>(shown - start).count();
    QThread::msleep(SettleMs);
    run.rssKb = residentKb(process.processId());
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    return words.value(0) == "shown" && run.rssKb > 0;
}

double ratio(const TimingSummary& real, const TimingSummary& plain)
{
    return plain.median > 0 ? real.median / plain.median : 0;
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

    std::vector<double> realTimes, plainTimes, realMemory, plainMemory;
    for (int pair = 0; pair < Pairs; ++pair) {
        Run real, plain;
        if (!runOnce(QStringLiteral(GLOWTAG_PROGRAM), environment, real) ||
            !runOnce(QStringLiteral(GLOWTAG_PLAIN_PROGRAM), environment, plain))
            return 1;
        realTimes.push_back(real.startupMs);
        plainTimes.push_back(plain.startupMs);
        realMemory.push_back(real.rssKb);
        plainMemory.push_back(plain.rssKb);
    }
    std::printf("glowtag window against a plain window with the same kinds of controls, %d "
                "neighbouring pairs on the offscreen platform: start to window shown, and "
                "resident memory 1 s later.\n",
                Pairs);
    const TimingSummary realTime = TimingSummary::of(realTimes);
    const TimingSummary plainTime = TimingSummary::of(plainTimes);
    const TimingSummary realRss = TimingSummary::of(realMemory);
    const TimingSummary plainRss = TimingSummary::of(plainMemory);
    realTime.print("glowtag", 1, "ms to shown");
    plainTime.print("plain", 1, "ms to shown");
    realRss.print("glowtag", 1.0 / 1024, "MB resident");
    plainRss.print("plain", 1.0 / 1024, "MB resident");
    std::printf("ratio of medians: start-up %.2fx, memory %.2fx (goal: at most 1.15x each)\n",
                ratio(realTime, plainTime), ratio(realRss, plainRss));
    return 0;
}
