#pragma once

#include "badgedescriptor.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>

class QProcess;

// One simulated device of a scenario; the defaults describe a standard badge that opens.
struct ScenarioBadge {
    enum class Open { Ok, Denied, Fails, FailsOnce };

    QString path;
    int vendor = BadgeDescriptor::UsbVendorId;
    int product = BadgeDescriptor::UsbProductId;
    // The serial number's UTF-16 units, which describe the badge.
    QString serial;
    // Loaded at address 0; the rest of the badge's memory is 0.
    QByteArray memory;
    Open open = Open::Ok;
    // No answers at all.
    bool silent = false;
    // A write to this address stores the byte with bit 0 flipped.
    int faultyCell = -1;
    // Every answer can be read only this long after its command was written.
    int answerDelayMs = 0;
    // Answer reports go out one per this many microseconds; 0: each answer at once.
    int reportIntervalUs = 0;
    // Each output report takes this many microseconds to be written; 0: at once.
    int writeIntervalUs = 0;
    // The answer to read command `faultyRead` (0 = the first) comes `faultyReadDelayMs` late, and
    // `faultyReadCopies` times over; -1: none. With `faultyReadOvertaken` the answers after it do
    // not wait for it.
    int faultyRead = -1;
    int faultyReadDelayMs = 0;
    int faultyReadCopies = 1;
    bool faultyReadOvertaken = false;
    // Output reports from this index on are logged and reported written, but not taken.
    int dropWritesFrom = -1;
    // Present only from this long after the program starts hidapi, until goneAfterMs.
    int appearAfterMs = -1;
    int goneAfterMs = -1;
    // Plugged in again this long after the start, once gone; -1: never.
    int backAfterMs = -1;
};

// What one run left behind.
struct CliRun {
    // False when the program crashed, was ended by a signal, could not start or overran the time
    // limit.
    bool finished = false;
    int exitCode = -1;
    // The signal that ended the program; 0 when it exited.
    int signal = 0;
    QString out;
    QString err;
    // Every output report of the run in order: "<path> <hex bytes>", as logLine() makes them.
    QStringList log;
    // Each badge's whole memory after the run, by path.
    QHash<QString, QByteArray> memory;
};

// Runs glowtag-cli (or another program of ours) under the preloaded fake hidapi, against the
// badges added here, in a temporary folder of its own and a process group of its own, with
// SIGINT, SIGTERM and SIGHUP as a terminal's shell leaves them. A badge keeps the memory that a
// run left in it for the next run, as a real one does.
//
//   CliFixture fixture;
//   fixture.addBadge().memory = image;
//   const CliRun run = fixture.run({"dump"});
//   QCOMPARE(run.exitCode, 0);
class CliFixture
{
public:
    static constexpr int DefaultTimeLimitMs = 20000;

    CliFixture();
    ~CliFixture();

    // ISO-8859-1, speeds and brightness up to 8, 256-byte text and 512-byte graphic slots.
    static QString standardSerial();
    // A log line as the fake writes it.
    static QString logLine(const QString& path, const QByteArray& report);

    // Adds a badge; the reference stays valid while the fixture lives.
    ScenarioBadge& addBadge(const QString& path = QStringLiteral("/dev/hidraw7"),
                            const QString& serial = standardSerial());
    // The badge added with this path; it must exist.
    ScenarioBadge& badge(const QString& path = QStringLiteral("/dev/hidraw7"));
    void setMemory(const QString& path, const QByteArray& memory);

    void setTimeLimit(int milliseconds) { timeLimitMs = milliseconds; }
    // Whether standard output of the next runs is a pipe whose reader has already gone, as in
    // `glowtag-cli dump | true`.
    void setOutputPipeClosed(bool closed) { outputPipeClosed = closed; }
    // Has the simulated badges stamp what they see (FakeScenario::stamp), for timing.
    void keepTimes() { timesKept = true; }
    // The stamps of the last run: "<microseconds since the epoch> <event> <path>".
    QStringList times() const;

    // The temporary folder, for files the program reads or writes.
    QString filePath(const QString& name) const;
    bool writeFile(const QString& name, const QByteArray& content) const;

    // Runs glowtag-cli with these arguments and `input` on standard input.
    CliRun run(const QStringList& arguments, const QByteArray& input = {});
    // Runs another program the same way.
    CliRun runProgram(const QString& program, const QStringList& arguments,
                      const QByteArray& input = {});
    // Starts glowtag-cli and returns at once, so that runs against several fixtures go side by
    // side; finish() waits for it and gives what it left behind.
    void start(const QStringList& arguments, const QByteArray& input = {});
    // Starts another program the same way.
    void startProgram(const QString& program, const QStringList& arguments,
                      const QByteArray& input = {});
    CliRun finish();
    // Sends `signalNumber` to the run under way and whatever it started, as Ctrl-C on a terminal
    // does.
    void signal(int signalNumber);
    // The process of the run under way; 0 when none runs.
    qint64 processId() const;
    // The output reports that the run under way has logged so far, as CliRun::log holds them.
    QStringList logSoFar() const;

private:
    bool writeScenario(QString& error);

    QTemporaryDir dir;
    std::deque<ScenarioBadge> badges;
    int timeLimitMs = DefaultTimeLimitMs;
    bool timesKept = false;
    bool outputPipeClosed = false;
    // The run under way, between start and finish.
    std::unique_ptr<QProcess> process;
    // Why the run under way could not start; empty when it did.
    QString startError;
};
