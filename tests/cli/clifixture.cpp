/*
 * Runs a program as a child process against badges described in a JSON scenario. startProgram()
 * writes the scenario and the badges' memory into a temporary folder, clears what the last run
 * left there and launches the program with a preloaded library that finds the scenario through an
 * environment variable. finish() waits, kills on overrun, and gathers output, report log and
 * memory. Memory it reads goes back into the badges, so the next scenario carries it on. A start
 * that fails leaves no process but a text in startError, which finish() hands on as the run's
 * error output.
 */
#include "clifixture.h"

#include "simulatedbadge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace
{

// The scenario names its output files without a folder; the program's working directory is the
// temporary folder, which is where finish() looks for them.
const QString scenarioName = QStringLiteral("scenario.json");
const QString logName = QStringLiteral("fake-log.txt");
const QString memoryOutName = QStringLiteral("fake-memory");
const QString timesName = QStringLiteral("fake-times");

// Gives "hidraw7" for "/dev/hidraw7". Memory files are named by this last part alone, so the
// badges of one fixture need paths that differ in it.
QString nodeName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// There is no default case, so a compiler that checks enum switches points here when Open gains a
// value. Ok leaves the switch for the common ending.
QString openWord(ScenarioBadge::Open open)
{
    switch (open) {
    case ScenarioBadge::Open::Denied:
        return QStringLiteral("denied");
    case ScenarioBadge::Open::Fails:
        return QStringLiteral("fails");
    case ScenarioBadge::Open::FailsOnce:
        return QStringLiteral("fails once");
    case ScenarioBadge::Open::Ok:
        break;
    }
    return QStringLiteral("ok");
}

} // namespace

CliFixture::CliFixture() = default;

// Defined where QProcess is a complete type, which the unique_ptr needs to delete it. A run still
// under way is killed with its QProcess.
CliFixture::~CliFixture() = default;

QString CliFixture::standardSerial()
{
    return SimulatedBadge::descriptor(1, 8, 8, 256, 512);
}

// The bytes 00 55 of /dev/hidraw7 become "/dev/hidraw7 00 55": upper case, one space between
// bytes.
QString CliFixture::logLine(const QString& path, const QByteArray& report)
{
    return path + QLatin1Char(' ') + QString::fromLatin1(report.toHex(' ').toUpper());
}

// The deque keeps references to earlier badges valid when one is added at the end; a vector would
// move them. A path added twice is not refused, and badge() then finds the first.
ScenarioBadge& CliFixture::addBadge(const QString& path, const QString& serial)
{
    ScenarioBadge& added = badges.emplace_back();
    added.path = path;
    added.serial = serial;
    return added;
}

ScenarioBadge& CliFixture::badge(const QString& path)
{
    const auto found = std::find_if(badges.begin(), badges.end(),
                                    [&path](const ScenarioBadge& one) { return one.path == path; });
    // A test that asks for a badge it never added is wrong, in every build type.
    if (found == badges.end())
        qFatal("CliFixture: no badge %s was added", qPrintable(path));
    return *found;
}

// Replaces the whole image. An empty one counts as none, since writeScenario() makes no memory
// file for it.
void CliFixture::setMemory(const QString& path, const QByteArray& memory)
{
    badge(path).memory = memory;
}

QString CliFixture::filePath(const QString& name) const
{
    return dir.filePath(name);
}

bool CliFixture::writeFile(const QString& name, const QByteArray& content) const
{
    QFile file(filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

CliRun CliFixture::run(const QStringList& arguments, const QByteArray& input)
{
    return runProgram(QStringLiteral(GLOWTAG_CLI_PROGRAM), arguments, input);
}

CliRun CliFixture::runProgram(const QString& program, const QStringList& arguments,
                              const QByteArray& input)
{
    startProgram(program, arguments, input);
    return finish();
}

void CliFixture::start(const QStringList& arguments, const QByteArray& input)
{
    startProgram(QStringLiteral(GLOWTAG_CLI_PROGRAM), arguments, input);
}

void CliFixture::startProgram(const QString& program, const QStringList& arguments,
                              const QByteArray& input)
{
    // Dropping the old QProcess ends a run that was never finished, before its files are replaced.
    process.reset();
    startError.clear();
    QString error;
    if (!dir.isValid() || !writeScenario(error)) {
        startError = QStringLiteral("the fixture cannot write the scenario: ") + error;
        return;
    }
    // Without this, a run that logs nothing would show the log of the run before, and finish()
    // would take old memory files for new ones.
    QFile::remove(filePath(logName));
    QFile::remove(filePath(timesName));
    QDir(filePath(memoryOutName)).removeRecursively();

    process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(GLOWTAG_FAKEHID_LIBRARY));
    environment.insert(QStringLiteral("GLOWTAG_FAKE_HID"), filePath(scenarioName));
    // A sanitized build's runtime must come first among the libraries, which the preloaded
    // stand-in does instead; the check is only about that order.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) +
                           QStringLiteral(":verify_asan_link_order=0"));
    // Font files and the font list go to the temporary folder, not the tester's own, and the
    // home folder is one that does not exist yet, as on a fresh account.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("HOME"), filePath(QStringLiteral("home")));
    process->setProcessEnvironment(environment);
    // Lets tests pass bare file names that they wrote with writeFile().
    process->setWorkingDirectory(dir.path());
    // The reading end is closed before the program starts, so its first write already finds no
    // reader. Without the setting, both ends stay -1 and QProcess's own output pipe is used.
    // O_CLOEXEC keeps the original descriptor out of the program; the copy that dup2 makes lacks
    // the flag and survives exec.
    int closedPipe[2] = {-1, -1};
    if (outputPipeClosed && ::pipe2(closedPipe, O_CLOEXEC) == 0)
        ::close(closedPipe[0]);
    const int output = closedPipe[1];
    // Only what is safe between fork and exec. A signal the test runner was started with
    // ignored (in the background, under nohup) must not be ignored by the program too.
    process->setChildProcessModifier([output] {
        ::setpgid(0, 0);
        for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
            std::signal(signalNumber, SIG_DFL);
        // QProcess has set up its channels before this runs, so the broken pipe replaces the one
        // it made for standard output.
        if (output >= 0)
            ::dup2(output, STDOUT_FILENO);
    });
    process->start(program, arguments);
    if (output >= 0)
        ::close(output);
    if (!process->waitForStarted()) {
        startError = process->errorString();
        process.reset();
        return;
    }
    // The input is queued and the channel closes once it is written, so a program reading standard
    // input meets its end even when `input` is empty.
    process->write(input);
    process->closeWriteChannel();
}

void CliFixture::signal(int signalNumber)
{
    // A negative number addresses a process group, and setpgid in the child made the group's
    // number equal to the program's process id. Without a running process the id would be 0, and
    // kill would hit the test runner's own group.
    if (process && process->state() == QProcess::Running)
        ::kill(-static_cast<pid_t>(process->processId()), signalNumber);
}

qint64 CliFixture::processId() const
{
    return process ? process->processId() : 0;
}

QStringList CliFixture::times() const
{
    // The file exists only for a run after keepTimes(); otherwise the list is empty.
    QFile stamps(filePath(timesName));
    if (!stamps.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(stamps.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList CliFixture::logSoFar() const
{
    QFile log(filePath(logName));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Skipping empty parts drops the piece after the last line break, so the list's size is the
    // number of lines.
    return QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

CliRun CliFixture::finish()
{
    CliRun result;
    if (!process) {
        result.err = startError.isEmpty() ? QStringLiteral("nothing was started") : startError;
        return result;
    }
    const bool inTime = process->waitForFinished(timeLimitMs);
    if (!inTime) {
        // A shell's children as well.
        ::kill(-static_cast<pid_t>(process->processId()), SIGKILL);
        process->waitForFinished();
    }
    // A run ended by a signal or by the time limit counts as not finished, even though an exit
    // code can be read below. After an overrun `signal` holds SIGKILL's number.
    result.finished = inTime && process->exitStatus() == QProcess::NormalExit;
    result.exitCode = process->exitCode();
    // For a program that a signal ended, Qt gives the signal's number as its exit code.
    if (process->exitStatus() == QProcess::CrashExit)
        result.signal = process->exitCode();
    // Both channels must be read before the reset, which discards what QProcess has buffered.
    result.out = QString::fromUtf8(process->readAllStandardOutput());
    result.err = QString::fromUtf8(process->readAllStandardError());
    process.reset();
    if (!inTime)
        result.err += QStringLiteral("\n(killed after %1 ms)").arg(timeLimitMs);

    QFile log(filePath(logName));
    if (log.open(QIODevice::ReadOnly))
        result.log =
            QString::fromLatin1(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A badge without a memory file keeps the image it had and gets no entry in the result.
    for (ScenarioBadge& one : badges) {
        QFile memory(filePath(memoryOutName + QLatin1Char('/') + nodeName(one.path) + ".bin"));
        if (!memory.open(QIODevice::ReadOnly))
            continue;
        one.memory = memory.readAll();
        result.memory.insert(one.path, one.memory);
    }
    return result;
}

// Settings at their "none" value are left out of the scenario. Where 0 has a meaning of its own,
// as for the first read, "none" is -1; for plain delays it is 0. On failure `error` holds the path
// that could not be written.
bool CliFixture::writeScenario(QString& error)
{
    QJsonArray devices;
    for (const ScenarioBadge& one : badges) {
        // The units go as numbers, "junk" as 106, 117, 110, 107, so that one which is no character
        // by itself still arrives exactly.
        QJsonArray serial;
        for (const QChar unit : one.serial)
            serial.append(unit.unicode());
        QJsonObject device{{"path", one.path},           {"vendor", one.vendor},
                           {"product", one.product},     {"serial", serial},
                           {"open", openWord(one.open)}, {"silent", one.silent}};
        if (!one.memory.isEmpty()) {
            // Named apart from what the run gives back: hidraw7-memory.bin goes in,
            // fake-memory/hidraw7.bin comes out.
            const QString memoryName = nodeName(one.path) + QStringLiteral("-memory.bin");
            if (!writeFile(memoryName, one.memory)) {
                error = filePath(memoryName);
                return false;
            }
            device.insert("memory", memoryName);
        }
        if (one.faultyCell >= 0)
            device.insert("faultyCell", one.faultyCell);
        if (one.answerDelayMs > 0)
            device.insert("answerDelayMs", one.answerDelayMs);
        if (one.reportIntervalUs > 0)
            device.insert("reportIntervalUs", one.reportIntervalUs);
        if (one.writeIntervalUs > 0)
            device.insert("writeIntervalUs", one.writeIntervalUs);
        if (one.faultyRead >= 0)
            device.insert("faultyRead", QJsonObject{{"index", one.faultyRead},
                                                    {"delayMs", one.faultyReadDelayMs},
                                                    {"copies", one.faultyReadCopies},
                                                    {"overtaken", one.faultyReadOvertaken}});
        if (one.dropWritesFrom >= 0)
            device.insert("dropWritesFrom", one.dropWritesFrom);
        if (one.appearAfterMs >= 0)
            device.insert("appearAfterMs", one.appearAfterMs);
        if (one.goneAfterMs >= 0)
            device.insert("goneAfterMs", one.goneAfterMs);
        if (one.backAfterMs >= 0)
            device.insert("backAfterMs", one.backAfterMs);
        devices.append(device);
    }
    QJsonObject scenario{{"devices", devices}, {"log", logName}, {"memoryOut", memoryOutName}};
    if (timesKept)
        scenario.insert("times", timesName);
    if (!writeFile(scenarioName, QJsonDocument(scenario).toJson())) {
        error = filePath(scenarioName);
        return false;
    }
    return true;
}
