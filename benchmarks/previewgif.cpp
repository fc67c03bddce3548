// glowtag-cli preview of six full messages, every one in "move" at the highest speed, to a GIF
// at the usual display width of 44: wall time of the whole program and its peak resident memory.

#include "timingsummary.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
constexpr int Runs = 15;
// The usual badge: 252 characters of text, 508 columns of graphics.
constexpr int TextCharacters = 252;
constexpr int GraphicCharacters = 84;

// Messages 1 to 4 get 252 characters, 5 and 6 get 84. The sentence has 45 characters with its
// trailing space, so eight copies give 360, enough to cut either length from.
QByteArray sixFullMessages()
{
    const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    QJsonArray messages;
    for (int message = 1; message <= 6; ++message) {
        const int length = message <= 4 ? TextCharacters : GraphicCharacters;
        messages.append(QJsonObject{{"message", message},
                                    {"text", words.repeated(8).left(length)},
                                    {"speed", 8},
                                    {"mode", "move"}});
    }
    return QJsonDocument(QJsonObject{{"messages", messages}}).toJson();
}

// One run: wall time in ms and peak resident kB of the child, or false.
bool runOnce(const QByteArray& program, const QByteArray& input, const QByteArray& output,
             double& ms, long& peakKb)
{
    // Taken before the fork, so that the time includes creating the process and loading the
    // program.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return false;
    // execl returns only when it fails. _exit then leaves without flushing the output buffers
    // copied from the parent or running its exit handlers, and 127 makes the parent count the run
    // as failed.
    if (child == 0) {
        execl(program.constData(), program.constData(), "preview", input.constData(), "-o",
              output.constData(), "--quiet", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child; getrusage with RUSAGE_CHILDREN would give the
    // largest peak of all runs so far. The status is only looked at once the wait has succeeded.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // In kB on Linux. The peak carries over from the forked copy of this process, so this program
    // has to stay smaller than the one it measures.
    peakKb = usage.ru_maxrss;
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    QFile input(dir.filePath(QStringLiteral("six.json")));
    if (!dir.isValid() || !input.open(QIODevice::WriteOnly) || input.write(sixFullMessages()) < 0) {
        std::fprintf(stderr, "cannot write the message file\n");
        return 1;
    }
    // Writes out what QFile still buffers; without it the child could read an incomplete file.
    input.close();
    // Every run writes to this same path, so the size printed at the end is that of the last run's
    // GIF.
    const QByteArray gif = dir.filePath(QStringLiteral("preview.gif")).toLocal8Bit();
    std::vector<double> times;
    std::vector<double> memory;
    for (int run = 0; run < Runs; ++run) {
        double ms = 0;
        long peakKb = 0;
        if (!runOnce(GLOWTAG_CLI_PROGRAM, input.fileName().toLocal8Bit(), gif, ms, peakKb)) {
            std::fprintf(stderr, "glowtag-cli preview failed\n");
            return 1;
        }
        times.push_back(ms);
        memory.push_back(static_cast<double>(peakKb));
    }
    std::printf("glowtag-cli preview of six full messages in \"move\" at the highest speed, "
                "width 44, to a GIF (%lld bytes), %d runs:\n",
                static_cast<long long>(QFile(QString::fromLocal8Bit(gif)).size()), Runs);
    TimingSummary::of(times).print("whole program", 1, "ms (goal: at most 200)");
    TimingSummary::of(memory).print("peak resident", 1.0 / 1024, "MB (goal: at most 64)");
    return 0;
}
