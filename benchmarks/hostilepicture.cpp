// glowtag-cli send of a message file naming the worst pictures a header can make, against a
// simulated badge: a progressive JPEG that claims 30000 x 30000 and a 1-bit interlaced PNG of
// 60000 x 60000, made here and never stored, beside a small logo for comparison. Wall time of the
// run and the tool's peak resident memory, each run in a process of its own, so that one run's
// peak does not hide another's.

#include "clifixture.h"
#include "hostilepictures.h"
#include "timingsummary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
constexpr int Runs = 9;

struct Kind {
    const char* name;
    const char* label;
};
constexpr Kind Kinds[] = {
    {"jpeg", "progressive JPEG claiming 30000 x 30000"},
    {"png", "1-bit interlaced PNG of 60000 x 60000"},
    {"logo", "a 64 x 16 PNG logo, for comparison"},
};

QByteArray picture(const QString& kind)
{
    if (kind == QLatin1String("jpeg"))
        return HostilePictures::jpegClaiming(30000, 30000, true);
    if (kind == QLatin1String("png"))
        return HostilePictures::interlacedPng(60000, 60000, true);
    QImage logo(64, 16, QImage::Format_Mono);
    logo.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "png");
    return png;
}

// In the child: one send of the picture at `path`, then its milliseconds, the tool's peak memory in
// kB and its exit code.
int child(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    CliFixture fixture;
    fixture.addBadge();
    if (!fixture.writeFile(QStringLiteral("picture"), file.readAll()) ||
        !fixture.writeFile(QStringLiteral("msgs.json"),
                           R"({"messages": [{"message": 5, "image": "picture"}]})")) {
        std::fprintf(stderr, "cannot write the files\n");
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const CliRun run = fixture.run({QStringLiteral("send"), QStringLiteral("msgs.json")});
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!run.finished) {
        std::fprintf(stderr, "send did not finish\n");
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    std::printf("%f %ld %d\n", ms, usage.ru_maxrss, run.exitCode);
    std::fprintf(stderr, "%s", qPrintable(run.err));
    return 0;
}

bool measure(const Kind& kind, const QString& path)
{
    std::vector<double> times;
    std::vector<double> peaks;
    QString said;
    int exitCode = -1;
    for (int run = 0; run < Runs; ++run) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), path});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            std::fprintf(stderr, "%s failed: %s\n", kind.label,
                         process.readAllStandardError().constData());
            return false;
        }
        const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
        times.push_back(figures.value(0).toDouble());
        peaks.push_back(figures.value(1).toDouble());
        exitCode = figures.value(2).toInt();
        said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    }
    std::printf("%s: exit %d, \"%s\"\n", kind.label, exitCode, qPrintable(said));
    TimingSummary::of(times).print("  send", 1, "ms (goal: at most 500)");
    TimingSummary::of(peaks).print("  peak resident", 1.0 / 1024, "MB (goal: at most 64)");
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("--child"))
        return child(arguments.value(2));
    std::printf("glowtag-cli send of one picture into message 5 of a simulated badge, %d runs "
                "each, each in a fresh process:\n",
                Runs);
    // Made once: the whole PNG takes seconds to compress.
    QTemporaryDir dir;
    for (const Kind& kind : Kinds) {
        const QString path = dir.filePath(QString::fromLatin1(kind.name));
        QFile file(path);
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly) ||
            file.write(picture(QString::fromLatin1(kind.name))) < 0) {
            std::fprintf(stderr, "cannot write %s\n", kind.label);
            return 1;
        }
        file.close();
        std::printf("%s: %lld bytes\n", kind.label, static_cast<long long>(QFile(path).size()));
        if (!measure(kind, path))
            return 1;
    }
    return 0;
}
