#pragma once

#include "badgedescriptor.h"

#include "simulateddevice.h"

#include <chrono>
#include <cstdint>
#include <limits>

// A device that answers as the badge does. Output reports are 9 bytes: report ID 0 and 8
// bytes. A read command (0x00, 0x55, 0xAA, 0x01, 0x00, address low, high, length low, high)
// is answered by ceil(length / 8) input reports of report ID 0 and 8 data bytes each, in
// address order; a write command (the same with 0x02) takes the next ceil(length / 8) output
// reports into memory and is not answered. Memory beyond its end reads as 0 and takes no
// writes. Other reports are logged and otherwise ignored.
class SimulatedBadge : public SimulatedDevice
{
public:
    static constexpr int MemorySize = 12296;
    static constexpr int ReportSize = 9;
    static constexpr int DataBytes = 8;
    static constexpr std::uint16_t VendorId = BadgeDescriptor::UsbVendorId;
    static constexpr std::uint16_t ProductId = BadgeDescriptor::UsbProductId;
    static constexpr std::uint8_t ReadCommand = 0x01;
    static constexpr std::uint8_t WriteCommand = 0x02;

    SimulatedBadge(const QString& path, const QString& serialNumber);

    // The serial-number string of a badge with these limits, 4 text and 2 graphic slots.
    static QString descriptor(std::uint16_t codePage, std::uint16_t maxSpeed,
                              std::uint16_t maxBrightness, std::uint16_t textSlotSize,
                              std::uint16_t graphicSlotSize);

    QByteArray memory() const;
    void setMemory(int address, const QByteArray& bytes);

    // No answers at all.
    void setSilent(bool silent);
    // Answers carry `count` (1 to 8) data bytes each, still in address order, and as many
    // of them as the requested length needs.
    void setAnswerSize(int count);
    // Answers can be read only this long after their command was written.
    void setAnswerDelay(std::chrono::milliseconds delay);
    // Answer reports go out one per `interval`, as an interrupt endpoint sends them: each can be
    // read only `interval` after the one before it, the first `interval` after its command (and
    // its delay). Zero, the default: every report of an answer at once.
    void setReportInterval(std::chrono::microseconds interval);

    // How the answer to a read command goes wrong.
    struct ReadFault {
        // It can be read only this long after its command was written.
        std::chrono::milliseconds delay{0};
        // Data bytes in each report, 1 to 8.
        int reportSize = DataBytes;
        // Reports sent at most: fewer than the length needs cut the answer short, 0 is none.
        int reportLimit = std::numeric_limits<int>::max();
        // How often the whole answer is sent, one copy right behind the other.
        int copies = 1;
        // The answers to later commands do not wait behind this one: each comes on its own time.
        bool overtaken = false;
    };
    // The answers to `count` read commands from the one with index `readIndex` on (0 = the first
    // read command taken) go wrong as `fault` says; the settings above shape all others.
    void setReadFault(int readIndex, const ReadFault& fault, int count = 1);

    // Whether a write transfer waits for data reports it was promised: the badge would take the
    // next commands as its data.
    bool awaitsData() const;
    // A write to `address` stores the byte with bit 0 flipped, as a worn cell might; -1: none.
    void setFaultyCell(int address) { faultyCell = address; }

    // The command report for `command` at `address` with `length`, as the tool writes it.
    static QByteArray commandReport(std::uint8_t command, std::uint16_t address,
                                    std::uint16_t length);
    static QByteArray readCommandReport(std::uint16_t address, std::uint16_t length);
    static QByteArray writeCommandReport(std::uint16_t address, std::uint16_t length);
    // A data report of a write carrying up to 8 bytes, the rest 0.
    static QByteArray dataReport(const QByteArray& bytes);
    // A slot record as the badge stores it: length (little-endian), speed byte, mode byte and
    // payload. `length` may differ from the payload's size.
    static QByteArray record(int length, int speed, int mode, const QByteArray& payload = {});

protected:
    void takeOutputReport(const QByteArray& report) override;

private:
    void answerRead(int address, int length);

    QByteArray bytes;
    bool silent = false;
    int answerSize = DataBytes;
    std::chrono::milliseconds answerDelay{0};
    std::chrono::microseconds reportInterval{0};
    // When the last paced answer report can be read.
    Clock::time_point pacedUntil;
    int readsTaken = 0;
    int faultyFrom = -1;
    int faultyCount = 0;
    ReadFault readFault;
    int writeAddress = 0;
    int writeRemaining = 0;
    int faultyCell = -1;
};
