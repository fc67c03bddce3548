// Times PictureFile::load on a 5000 x 5000 PNG for a graphic message of 508 free columns, and
// measures each run's peak memory in a fresh process of its own: the load, Qt's reading of the
// whole picture for comparison, and a process that loads nothing, which shows what starting
// costs.

#include "picturefile.h"
#include "timingsummary.h"

#include <QCoreApplication>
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
constexpr int Side = 5000;
constexpr int FreeColumns = 508;

// A picture that does not compress to nothing: a colour gradient with fine stripes.
bool writePicture(const QString& path)
{
    QImage picture(Side, Side, QImage::Format_RGB888);
    for (int y = 0; y < Side; ++y) {
        uchar* line = picture.scanLine(y);
        for (int x = 0; x < Side; ++x) {
            line[3 * x] = static_cast<uchar>(x * 7 + y);
            line[3 * x + 1] = static_cast<uchar>((x ^ y) & 0xFF);
            line[3 * x + 2] = static_cast<uchar>(y * 3);
        }
    }
    return picture.save(path);
}

// In the child: does one thing, then prints its milliseconds and its peak memory in kB.
int child(const QString& what, const QString& path)
{
    const auto start = std::chrono::steady_clock::now();
    if (what == QLatin1String("load")) {
        QByteArray columns;
        QString warning;
        QString error;
        if (!PictureFile::load(path, FreeColumns, columns, warning, error) ||
            columns.size() != FreeColumns) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    } else if (what == QLatin1String("qimage")) {
        if (QImage(path).isNull())
            return 1;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%f %ld\n", ms, usage.ru_maxrss);
    return 0;
}

bool measure(const QString& what, const QString& path, const char* label)
{
    std::vector<double> times;
    std::vector<double> peaks;
    for (int run = 0; run < Runs; ++run) {
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--child"), what, path});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            std::fprintf(stderr, "%s failed: %s\n", label,
                         process.readAllStandardError().constData());
            return false;
        }
        const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
        times.push_back(figures.value(0).toDouble());
        peaks.push_back(figures.value(1).toDouble());
    }
    TimingSummary::of(times).print(label, 1, "ms");
    TimingSummary::of(peaks).print("", 1.0 / 1024, "MiB peak (ru_maxrss of the process)");
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("--child"))
        return child(arguments.value(2), arguments.value(3));
    if (arguments.value(1) == QLatin1String("--write"))
        return writePicture(arguments.value(2)) ? 0 : 1;

    // A process forked from one that held the whole picture would inherit its peak memory: the
    // picture is drawn in a process of its own.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    if (!dir.isValid() || QProcess::execute(QCoreApplication::applicationFilePath(),
                                            {QStringLiteral("--write"), path}) != 0) {
        std::fprintf(stderr, "cannot write the picture\n");
        return 1;
    }
    std::printf("A %d x %d RGB PNG for a graphic message of %d free columns, %d runs each, each "
                "in a fresh process.\n",
                Side, Side, FreeColumns, Runs);
    return measure(QStringLiteral("load"), path, "PictureFile") &&
                   measure(QStringLiteral("qimage"), path, "QImage whole") &&
                   measure(QStringLiteral("nothing"), path, "nothing")
               ? 0
               : 1;
}
