/*
 * Plays the badge's side of the report protocol on top of the simulated device. An output report
 * reaches takeOutputReport(), which either stores it as data of a write in progress or parses it
 * as a command. A write command sets the address and the count that the following reports use up;
 * a read command goes to answerRead(), which cuts memory into input reports with due times and
 * queues them in the base class. The setters change the shape of answers to commands taken
 * afterwards, not of reports already queued.
 */
#include "simulatedbadge.h"

#include <algorithm>

namespace
{

constexpr std::uint8_t ReportId = 0x00;
constexpr std::uint8_t CommandMark1 = 0x55;
constexpr std::uint8_t CommandMark2 = 0xAA;
constexpr int CommandByte = 3;
constexpr int ReservedByte = 4;
constexpr int AddressLowByte = 5;
constexpr int LengthLowByte = 7;

std::uint8_t byteAt(const QByteArray& bytes, int index)
{
    return static_cast<std::uint8_t>(bytes.at(index));
}

int wordAt(const QByteArray& bytes, int index)
{
    // Low byte first: 0x08 followed by 0x30 gives 0x3008, which is 12296.
    return byteAt(bytes, index) | (byteAt(bytes, index + 1) << 8);
}

} // namespace

SimulatedBadge::SimulatedBadge(const QString& path, const QString& serialNumber)
    : SimulatedDevice(HidDeviceInfo{path, VendorId, ProductId, QString()}, serialNumber),
      bytes(MemorySize, '\0')
{
}

QString SimulatedBadge::descriptor(std::uint16_t codePage, std::uint16_t maxSpeed,
                                   std::uint16_t maxBrightness, std::uint16_t textSlotSize,
                                   std::uint16_t graphicSlotSize)
{
    // Eight UTF-16 units carry one number each, so the string is not meant as readable text.
    QString serial;
    for (const std::uint16_t unit :
         {BadgeDescriptor::SignatureValue, codePage, maxSpeed, maxBrightness,
          std::uint16_t{BadgeDescriptor::TextSlots}, textSlotSize,
          std::uint16_t{BadgeDescriptor::GraphicSlots}, graphicSlotSize})
        serial.append(QChar(unit));
    return serial;
}

QByteArray SimulatedBadge::memory() const
{
    std::lock_guard<std::mutex> lock(mutex);
    // Shares no data with the memory the worker writes (see SimulatedDevice::outputReports).
    return QByteArray(bytes.constData(), bytes.size());
}

void SimulatedBadge::setMemory(int address, const QByteArray& content)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Content that runs past the end of memory is cut there; a negative address is not caught.
    for (int i = 0; i < content.size() && address + i < MemorySize; ++i)
        bytes[address + i] = content.at(i);
}

void SimulatedBadge::setSilent(bool isSilent)
{
    std::lock_guard<std::mutex> lock(mutex);
    silent = isSilent;
}

void SimulatedBadge::setAnswerSize(int count)
{
    std::lock_guard<std::mutex> lock(mutex);
    answerSize = std::clamp(count, 1, DataBytes);
}

void SimulatedBadge::setAnswerDelay(std::chrono::milliseconds delay)
{
    std::lock_guard<std::mutex> lock(mutex);
    answerDelay = delay;
}

void SimulatedBadge::setReportInterval(std::chrono::microseconds interval)
{
    std::lock_guard<std::mutex> lock(mutex);
    reportInterval = interval;
}

void SimulatedBadge::setReadFault(int readIndex, const ReadFault& fault, int count)
{
    std::lock_guard<std::mutex> lock(mutex);
    // With readIndex 2 and count 3 the read commands 2, 3 and 4 are faulty. Indices count from the
    // device's construction, and a second call replaces the first fault.
    faultyFrom = readIndex;
    faultyCount = count;
    readFault = fault;
    // A size of 0 would keep the loop in answerRead() from advancing through the requested length.
    readFault.reportSize = std::clamp(fault.reportSize, 1, DataBytes);
}

QByteArray SimulatedBadge::commandReport(std::uint8_t command, std::uint16_t address,
                                         std::uint16_t length)
{
    QByteArray report(ReportSize, '\0');
    report[1] = static_cast<char>(CommandMark1);
    report[2] = static_cast<char>(CommandMark2);
    report[CommandByte] = static_cast<char>(command);
    report[AddressLowByte] = static_cast<char>(address & 0xFF);
    report[AddressLowByte + 1] = static_cast<char>(address >> 8);
    report[LengthLowByte] = static_cast<char>(length & 0xFF);
    report[LengthLowByte + 1] = static_cast<char>(length >> 8);
    return report;
}

QByteArray SimulatedBadge::readCommandReport(std::uint16_t address, std::uint16_t length)
{
    return commandReport(ReadCommand, address, length);
}

QByteArray SimulatedBadge::writeCommandReport(std::uint16_t address, std::uint16_t length)
{
    return commandReport(WriteCommand, address, length);
}

QByteArray SimulatedBadge::dataReport(const QByteArray& bytes)
{
    QByteArray report(ReportSize, '\0');
    // Replaces as many bytes as it inserts, so the report keeps its 9 bytes: 5 bytes fill
    // positions 1 to 5, and anything beyond 8 is dropped.
    report.replace(1, std::min<qsizetype>(bytes.size(), DataBytes), bytes.left(DataBytes));
    return report;
}

QByteArray SimulatedBadge::record(int length, int speed, int mode, const QByteArray& payload)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(length & 0xFF));
    bytes.append(static_cast<char>(length >> 8));
    bytes.append(static_cast<char>(speed));
    bytes.append(static_cast<char>(mode));
    return bytes + payload;
}

bool SimulatedBadge::awaitsData() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return writeRemaining > 0;
}

// SimulatedDevice::write() calls this with the mutex held, so nothing here may call a method that
// locks it again.
void SimulatedBadge::takeOutputReport(const QByteArray& report)
{
    if (report.size() != ReportSize || byteAt(report, 0) != ReportId)
        return;
    // Checked before the command marks: while data is owed, even a report that looks like a
    // command goes into memory.
    if (writeRemaining > 0) {
        // A write of 20 bytes takes 8, 8 and then 4; the rest of the last report is ignored.
        const int count = std::min(writeRemaining, DataBytes);
        for (int i = 0; i < count; ++i) {
            if (writeAddress + i < MemorySize)
                bytes[writeAddress + i] =
                    static_cast<char>(report.at(1 + i) ^ (writeAddress + i == faultyCell ? 1 : 0));
        }
        // Moves on even where bytes fell beyond the end of memory, so the transfer still ends
        // after the promised number of reports.
        writeAddress += count;
        writeRemaining -= count;
        return;
    }
    if (byteAt(report, 1) != CommandMark1 || byteAt(report, 2) != CommandMark2 ||
        byteAt(report, ReservedByte) != 0)
        return;
    const int address = wordAt(report, AddressLowByte);
    const int length = wordAt(report, LengthLowByte);
    if (byteAt(report, CommandByte) == ReadCommand) {
        answerRead(address, length);
    } else if (byteAt(report, CommandByte) == WriteCommand) {
        // A length of 0 leaves nothing to wait for, and the next report is parsed as a command
        // again.
        writeAddress = address;
        writeRemaining = length;
    }
}

void SimulatedBadge::answerRead(int address, int length)
{
    // Silent and faulty reads count too, so the indices follow the commands taken, not the answers
    // given.
    const int readIndex = readsTaken++;
    const bool faulty = readIndex >= faultyFrom && readIndex - faultyFrom < faultyCount;
    // A fault replaces the general settings entirely, so a faulty read is answered even while the
    // badge is silent, unless its own limit is 0.
    const ReadFault shape =
        faulty ? readFault
               : ReadFault{answerDelay, answerSize, silent ? 0 : ReadFault{}.reportLimit, 1, false};
    Clock::time_point due = Clock::now() + shape.delay;
    // Paced reports leave one after the other, behind those of the answers before.
    if (reportInterval.count() > 0)
        due = std::max(due, pacedUntil);
    for (int copy = 0; copy < shape.copies; ++copy) {
        int reports = 0;
        // Length 20 with 8-byte reports gives offsets 0, 8 and 16. The last report is still full:
        // its final 4 bytes are whatever memory holds behind the requested range.
        for (int offset = 0; offset < length && reports < shape.reportLimit;
             offset += shape.reportSize, ++reports) {
            QByteArray answer(1 + shape.reportSize, '\0');
            answer[0] = static_cast<char>(ReportId);
            for (int i = 0; i < shape.reportSize; ++i) {
                const int source = address + offset + i;
                if (source < MemorySize)
                    answer[1 + i] = bytes.at(source);
            }
            // Added before queueing, so at an interval of 1 ms and no delay three reports fall due
            // after 1, 2 and 3 ms, and a read taken right behind them starts counting from 3 ms.
            due += reportInterval;
            queueInputReportLocked(answer, due, shape.overtaken);
        }
    }
    // An answer that may be overtaken leaves the pacing mark alone, otherwise later answers would
    // wait for it after all.
    if (!shape.overtaken)
        pacedUntil = due;
}
