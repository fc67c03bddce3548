#pragma once

#include "badgedescriptor.h"

#include <QByteArray>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

class THidDevice;

// The badge's two memory commands over 9-byte output reports, and the answers to a read. The
// thread that waits for an answer reads the device itself (THidDevice::ReadReport), so that each
// report wakes one thread only; it is meant to be a worker, since a wait blocks its thread for up
// to its whole limit and runs no event loop. Between reads nothing takes the device's reports:
// they wait in the device until the next read drains them.
//
// Answers carry no address: the channel knows which command a report answers only by counting.
// The badge answers commands in order, with ceil(length / 8) reports each, so the channel keeps
// count of the whole answers that abandoned commands still owe, and drops them before another
// command is written. Only a retry of the same read takes them for its own: owed from before
// that read, they may hold bytes written since (an upload between a readback and its verify). When
// more reports come than were owed, the attempt under way fails, since a report it took may have
// been another command's; when owed answers do not come within a wait, they may still come. Either
// way the channel is out of step, and before its next command it discards reports until one whole
// wait passes with none. A badge sends an answer's reports one after the other, so a report too
// many can still be on its way when the answer is complete; an attempt therefore ends only after
// half as long again as the badge took for a report of its answer has passed without one (at most
// one wait), which costs nothing while the reports come within a millisecond.
//
// A write transfer, once its command is out, is written whole: the badge takes the reports that
// follow as its data, so neither stop() nor stopTransfers() cuts it; they end an upload before its
// next transfer.
class ReportChannel
{
public:
    static constexpr int ReportSize = 9;
    static constexpr int DataBytes = 8;
    static constexpr int TimeoutMs = 1000;
    static constexpr int Attempts = 3;
    // ReplyLen after a wait that timed out.
    static constexpr std::uint8_t TimedOut = 255;
    static constexpr std::uint8_t ReadCommand = 0x01;
    static constexpr std::uint8_t WriteCommand = 0x02;
    // Received reports kept at most before a read takes them; more mean a flood, and put the
    // channel out of step.
    static constexpr std::size_t MaxWaitingReports = 4096;
    // The longest one read of the device waits within a wait: the fallback for a stop on a
    // connection whose read no signal cuts short.
    static constexpr int ReadSliceMs = 100;

    // Command report: report ID, two marker bytes, command, a zero byte, address and length
    // (both little-endian).
    static constexpr std::uint8_t CommandMark1 = 0x55;
    static constexpr std::uint8_t CommandMark2 = 0xAA;
    static constexpr int CommandOffset = 3;
    static constexpr int AddressOffset = 5;
    static constexpr int LengthOffset = 7;

    using Report = std::array<std::uint8_t, ReportSize>;

    ReportChannel() = default;
    ReportChannel(const ReportChannel&) = delete;
    ReportChannel& operator=(const ReportChannel&) = delete;

    // The checked-out badge that reports go to, whose descriptor gives the slot addresses;
    // nullptr when none is held, and then every read and write fails. Opens it, and forgets every
    // report received and every answer owed. Returns whether the new device can be read.
    bool setDevice(THidDevice* device);
    const BadgeDescriptor& descriptor() const { return badge; }

    // Takes each input report that a wait reads: one with ID 0 and 1 to 8 data bytes is kept
    // among the received reports; others are dropped.
    void HidDeviceData(THidDevice* HidDev, std::uint8_t ReportID, const std::uint8_t* Data,
                       std::uint16_t Size);
    // From any thread: the current wait ends at once, its read of the device cut short, and from
    // then on every read and every transfer not yet begun fails without writing anything. For
    // good: a stopped channel serves no further job.
    void stop();
    // From any thread: reads go on, but every write transfer not yet begun fails without writing
    // anything, so that an upload ends with the transfer under way written whole.
    void stopTransfers() { transfersStopped = true; }

    // Reads `count` bytes of the badge's memory from `address` into `buffer`, splitting off the
    // part up to the next 8-byte boundary first; three attempts, each starting over. True only
    // when every byte is the badge's own from that address.
    [[nodiscard]] bool ReadMemory(std::uint8_t* buffer, std::uint16_t count, std::uint16_t address);
    // How long a wait for an answer lasts; TimeoutMs unless set.
    void setTimeoutMs(int ms) { timeoutMs = ms; }
    // One write command for `count` bytes at `address`, then ceil(count / 8) data reports,
    // zero-padded. Nothing is awaited, nothing retried; once the command is out, only a failing
    // write ends it before its last data report.
    [[nodiscard]] bool writeTransfer(std::uint16_t address, const std::uint8_t* data, int count);
    // Stores the slot record (head and `count` payload bytes) at the start of `slot`, and gives
    // it in `record`, so that what was written can be read back and compared. Refuses a record
    // that would not fit its slot, so that no write spills into the next one.
    [[nodiscard]] bool WriteSlot(const std::uint8_t* data, int count, int slot, std::uint8_t speed,
                                 std::uint8_t mode, QByteArray& record);

    // What the last wait took: 1 to 8, a report of that many data bytes in ReplyData;
    // TimedOut after a time-out; 0 while a command waits for its first report.
    std::uint8_t ReplyLen = 0;
    std::array<std::uint8_t, DataBytes> ReplyData{};

    static Report commandReport(std::uint8_t command, std::uint16_t address, std::uint16_t length);

private:
    struct ReadRequest {
        // -1: no read, which no command equals.
        int address = -1;
        int count = 0;
        bool operator==(const ReadRequest& other) const
        {
            return address == other.address && count == other.count;
        }
    };
    struct Answer {
        std::uint8_t size = 0;
        std::array<std::uint8_t, DataBytes> data{};
        std::chrono::steady_clock::time_point arrived;
    };
    using Clock = std::chrono::steady_clock;

    [[nodiscard]] bool readAttempt(std::uint8_t* buffer, int count, int address);
    // One read command and its answer; with `inOneReport` the first report must carry it all.
    // `startsAttempt` tells whether it is the attempt's first command.
    [[nodiscard]] bool readAnswer(std::uint8_t* buffer, const ReadRequest& request,
                                  bool inOneReport, bool startsAttempt);
    // Makes sure that the answers to `next` will be its own before it is written: drops what has
    // come in, awaits and drops what other commands still owe, and gets back in step. False when
    // the attempt cannot go on.
    [[nodiscard]] bool getInStep(const ReadRequest& next, bool startsAttempt);
    // Drops every report received so far, those waiting in the device included, counting them
    // against what is owed; with `waitMs`, first waits that long for one when none is there.
    // Returns whether there was one too many, which puts the channel out of step.
    bool dropReceived(int waitMs = 0);
    // How long an attempt looks for a report too many after its answers: half as long again as
    // the longest the badge took for one of their reports, from its command or the report before,
    // at most one wait.
    int trailMs() const;
    // Discards reports until one whole wait passes without any, for at most Attempts waits' time.
    [[nodiscard]] bool resynchronise();
    // Counts an abandoned command's answer: one that never began may still come whole.
    void abandon(const ReadRequest& request, bool answerBegan);
    static int reportsFor(int count);

    // A report of a transfer not yet begun: refused once the channel or its transfers are stopped.
    [[nodiscard]] bool writeReport(const Report& report);
    [[nodiscard]] bool sendReport(const Report& report);
    // Returns with ReplyLen 1 to 8 or TimedOut; false when the channel was stopped or the device
    // cannot be read.
    [[nodiscard]] bool waitForReport();
    // Reads one report of the device within `timeoutMs` (0: if it is there already), a wait that
    // stop() can cut short; the report goes to HidDeviceData. Returns as
    // THidDevice::ReadReport.
    int readDevice(int timeoutMs);
    // From another thread: cuts the read under way short, if there is one.
    void cutRead();

    THidDevice* device = nullptr;
    BadgeDescriptor badge;
    std::atomic<bool> stopped{false};
    std::atomic<bool> transfersStopped{false};
    int timeoutMs = TimeoutMs;

    // Received and not yet taken, oldest first; only the waiting thread uses these.
    std::deque<Answer> received;
    bool overflowed = false;

    // Whether the waiting thread reads the device, and which thread that is, for cutRead();
    // guarded by `readGuard`, changes announced through `readChanged`.
    std::mutex readGuard;
    std::condition_variable readChanged;
    bool readUnderWay = false;
    std::thread::native_handle_type reader{};

    // When the report in ReplyData arrived, and the longest the badge took for a report of the
    // attempt's answers so far.
    std::chrono::steady_clock::time_point replyArrived;
    std::chrono::steady_clock::duration slowestReport{};

    // Whole answers that abandoned commands may still send, in reports, and the request of the
    // read under way that they answer, if they are its own. Only the waiting thread uses these.
    ReadRequest owedRequest;
    int owedReports = 0;
    bool outOfStep = false;
};
