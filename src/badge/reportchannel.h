#pragma once

#include "badgedescriptor.h"

#include <array>
#include <cstdint>

class QEventLoop;
class QTimer;
class THidDevice;

// The badge's two memory commands over 9-byte output reports, and the one-report mailbox in
// which the answers to a read arrive. Everything runs on the main thread: a wait for an answer
// runs a local event loop, so the window stays alive and the reading thread can hand its
// reports over.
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

    // Command report: report ID, two marker bytes, command, a zero byte, address and length
    // (both little-endian).
    static constexpr std::uint8_t CommandMark1 = 0x55;
    static constexpr std::uint8_t CommandMark2 = 0xAA;
    static constexpr int CommandOffset = 3;
    static constexpr int AddressOffset = 5;
    static constexpr int LengthOffset = 7;

    using Report = std::array<std::uint8_t, ReportSize>;

    // `timer` times every wait; its owner routes the timer's timeout to TimerTimeoutTimer().
    explicit ReportChannel(QTimer& timer);
    ReportChannel(const ReportChannel&) = delete;
    ReportChannel& operator=(const ReportChannel&) = delete;

    // The checked-out badge that reports go to, whose descriptor gives the slot addresses;
    // nullptr when none is held, and then every read and write fails.
    void setDevice(THidDevice* device);
    const BadgeDescriptor& descriptor() const { return badge; }

    // The input-report handler: a report with ID 0 and at most 8 data bytes fills the mailbox;
    // others are dropped. A report with no data bytes counts as none.
    void HidDeviceData(THidDevice* HidDev, std::uint8_t ReportID, const std::uint8_t* Data,
                       std::uint16_t Size);
    // The timer's handler: the current wait has timed out.
    void TimerTimeoutTimer();

    // Reads `count` bytes of the badge's memory from `address` into `buffer`, splitting off the
    // part up to the next 8-byte boundary first; three attempts, each starting over. The rest of
    // an answer that came too late never fills another read: before a read command other than the
    // one it answers is written, it is awaited and dropped (see dropStaleAnswers).
    bool ReadMemory(std::uint8_t* buffer, std::uint16_t count, std::uint16_t address);
    // How long a wait for an answer lasts; TimeoutMs unless set.
    void setTimeoutMs(int ms) { timeoutMs = ms; }
    // One write command for `count` bytes at `address`, then ceil(count / 8) data reports,
    // zero-padded. Nothing is awaited, nothing retried.
    bool writeTransfer(std::uint16_t address, const std::uint8_t* data, int count);
    // Stores the slot record (head and `count` payload bytes) at the start of `slot`. Refuses a
    // record that would not fit its slot, so that no write spills into the next one.
    bool WriteSlot(const std::uint8_t* data, int count, int slot, std::uint8_t speed,
                   std::uint8_t mode);

    // Whether a wait was ended from outside, as happens when the application quits. From
    // then on every read and write fails at once without writing anything.
    bool interrupted() const { return stopped; }

    // The mailbox: 0 no report since it was cleared, 1 to 8 a report of that many data bytes
    // in ReplyData, TimedOut after a time-out.
    std::uint8_t ReplyLen = 0;
    std::array<std::uint8_t, DataBytes> ReplyData{};

    static Report commandReport(std::uint8_t command, std::uint16_t address, std::uint16_t length);

private:
    struct ReadRequest {
        int address = 0;
        int count = 0;
        bool operator==(const ReadRequest& other) const
        {
            return address == other.address && count == other.count;
        }
    };

    bool readAttempt(std::uint8_t* buffer, int count, int address);
    // One read command and its answer; with `inOneReport` the first report must carry it all.
    bool readAnswer(std::uint8_t* buffer, const ReadRequest& request, bool inOneReport);
    // Answers come in the order of their commands, so what is still owed to an abandoned command
    // would be taken for the answer to the next one. Unless that is the same command again and
    // whole answers are owed, which hold the very bytes it asks for, the owed bytes are awaited
    // and dropped; a whole wait without them counts them as lost. False when the wait was ended
    // from outside.
    bool dropStaleAnswers(const ReadRequest& next);
    bool writeReport(const Report& report);
    // Returns with ReplyLen 1 to 8 or TimedOut; false when the wait was ended from outside.
    bool waitForReport();

    // The exit code with which the report handler and the timer end a wait.
    static constexpr int OwnExit = 1;

    QTimer& timer;
    THidDevice* device = nullptr;
    BadgeDescriptor badge;
    QEventLoop* currentWait = nullptr;
    bool stopped = false;
    int timeoutMs = TimeoutMs;
    // Answer bytes that `owedRequest` may still send although its wait has ended.
    ReadRequest owedRequest;
    int owedBytes = 0;
};
