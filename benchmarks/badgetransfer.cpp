// Times a whole-badge readback and upload through the controller and report channel that the
// program uses, against a simulated badge whose memory is full.

#include "badgecontent.h"
#include "badgereader.h"
#include "badgewriter.h"
#include "ledcolumn.h"
#include "reportchannel.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "thidcontroller.h"
#include "thiddevice.h"
#include "timingsummary.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{

constexpr int Runs = 15;
constexpr std::uint16_t SlotSize = 2048;
// What a slot holds beside the record's head, so that each record ends exactly where its slot
// does.
constexpr int PayloadSize = SlotSize - SlotRecord::HeadSize;
constexpr std::uint16_t CodePage = 1;
constexpr std::uint16_t MaxSpeed = 9;
constexpr std::uint16_t MaxBrightness = 9;

using Clock = std::chrono::steady_clock;

// Header and six full records; stored speeds, modes and brightness lie in range so that a
// readback followed by an upload gives the same bytes. Empty if a record does not fit.
QByteArray fullMemory(const BadgeDescriptor& descriptor)
{
    // The brightness is 7, within the badge's maximum of 9, as the rule above asks.
    QByteArray memory = BadgeHeader::encode(MaxBrightness - 2, 0x5A);
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const bool isText = slot < BadgeDescriptor::TextSlots;
        QByteArray payload(PayloadSize, '\0');
        // Text runs through the 95 characters from space to '~' and wraps: slot 1 starts at '!'.
        // Graphic columns step by 7 modulo 128, which shares no factor with 7, so 128 columns in a
        // row take each value from 0 to 127 once.
        for (int i = 0; i < PayloadSize; ++i)
            payload[i] = static_cast<char>(isText ? ' ' + (i + slot) % 95 : (i * 7 + slot) % 0x80);
        // A lit last column, or the upload would drop it as the blank column typing leaves.
        if (!isText)
            payload[PayloadSize - 1] = static_cast<char>(LedColumn::RowBits);
        QByteArray record;
        if (!SlotRecord::encode(payload, static_cast<std::uint8_t>(slot % MaxSpeed),
                                static_cast<std::uint8_t>(slot % SlotRecord::ModeCount),
                                descriptor.slotSize(slot), record))
            return {};
        // Records are appended with no padding between them. That puts each at its slot's start
        // only because each one fills its slot.
        memory.append(record);
    }
    return memory;
}

// The measurements of one direction of transfer. The two vectors grow together, one entry per run,
// in microseconds.
struct Phase {
    explicit Phase(const char* name) : name(name) {}

    const char* name;
    int outputReports = 0;
    int inputReports = 0;
    std::vector<double> totalUs;
    std::vector<double> perReportUs;

    // The counts are overwritten, not summed, so the printed figures are those of the last run. At
    // least one report must have been counted, as the time is divided by their number: 3000 us
    // over 100 output and 500 input reports gives 5 us each.
    void add(Clock::duration elapsed, int output, int input)
    {
        const double us = std::chrono::duration<double, std::micro>(elapsed).count();
        outputReports = output;
        inputReports = input;
        totalUs.push_back(us);
        perReportUs.push_back(us / (output + input));
    }
};

void printPhase(const Phase& phase)
{
    std::printf("%s: %d output + %d input = %d reports per run\n", phase.name, phase.outputReports,
                phase.inputReports, phase.outputReports + phase.inputReports);
    TimingSummary::of(phase.totalUs).print("total", 1e-3, "ms");
    TimingSummary::of(phase.perReportUs).print("per report", 1.0, "us");
}

// The input reports that answer the read commands among `written`: ceil(length / 8) each.
int answerReports(const QList<QByteArray>& written)
{
    int count = 0;
    for (const QByteArray& report : written) {
        // The size is tested first, since the bytes after it may only be indexed in a report of
        // full length.
        if (report.size() == ReportChannel::ReportSize &&
            static_cast<std::uint8_t>(report[ReportChannel::CommandOffset]) ==
                ReportChannel::ReadCommand &&
            static_cast<std::uint8_t>(report[1]) == ReportChannel::CommandMark1) {
            // The length is stored low byte first: 0x00 then 0x08 gives 2048. The casts keep a
            // byte above 0x7F from turning negative and setting the higher bits.
            const int length = static_cast<std::uint8_t>(report[ReportChannel::LengthOffset]) |
                               static_cast<std::uint8_t>(report[ReportChannel::LengthOffset + 1])
                                   << 8;
            // Adding 7 before dividing by 8 rounds up, so a read of 20 bytes counts as 27 / 8 = 3
            // reports, the last one partly used.
            count += (length + ReportChannel::DataBytes - 1) / ReportChannel::DataBytes;
        }
    }
    return count;
}

int fail(const char* what)
{
    std::fprintf(stderr, "bench_badgetransfer: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);

    SimulatedBackend backend;
    const auto badge = std::make_shared<SimulatedBadge>(
        QStringLiteral("/dev/hidraw0"),
        SimulatedBadge::descriptor(CodePage, MaxSpeed, MaxBrightness, SlotSize, SlotSize));
    backend.addDevice(badge, SimulatedBackend::Notice::Later);
    THidController controller(backend);
    QCoreApplication::processEvents(); // the controller's first enumeration
    THidDevice* device = nullptr;
    // The predicate accepts whatever device it is offered, as the simulated badge is the only one
    // added.
    if (!controller.CheckOutDevice(device, [](THidDevice*) { return true; }))
        return fail("the simulated badge could not be checked out");

    ReportChannel channel;
    channel.setDevice(device);

    const QByteArray image = fullMemory(channel.descriptor());
    // This also catches a record that did not fit, since fullMemory() then returns an empty array.
    if (image.size() != channel.descriptor().memoryEnd())
        return fail("the badge image does not fill the badge");
    // Set once, before the loop: later runs read back what the upload before them wrote, which has
    // been compared with the image by then.
    badge->setMemory(0, image);

    Phase readback{"readback (BadgeReader::read)"};
    Phase upload{"upload (BadgeWriter::write)"};
    for (int run = 0; run < Runs; ++run) {
        BadgeContent content;
        // Emptied before each transfer, so that the counts taken after it cover that transfer
        // alone.
        badge->clearOutputReports();
        Clock::time_point start = Clock::now();
        if (!BadgeReader(channel).read(content))
            return fail("the readback failed");
        readback.add(Clock::now() - start, static_cast<int>(badge->outputReports().size()),
                     answerReports(badge->outputReports()));

        // A blank badge, so that only what the upload writes can match the image afterwards.
        badge->setMemory(0, QByteArray(SimulatedBadge::MemorySize, '\0'));
        badge->clearOutputReports();
        std::vector<BadgeWriter::Record> written;
        start = Clock::now();
        // The callback does nothing, so no progress display adds to the time.
        if (!BadgeWriter(channel).write(content, written, [](int, int) {}))
            return fail("the upload failed");
        upload.add(Clock::now() - start, static_cast<int>(badge->outputReports().size()),
                   answerReports(badge->outputReports()));
        // Only the image's length is compared, as the simulated memory may be longer than the part
        // the records cover.
        if (badge->memory().left(image.size()) != image)
            return fail("the upload did not write what the readback read");
    }
    // The channel lets go of the device before it is handed back to the controller, so it keeps no
    // pointer to a device it no longer has on loan.
    channel.setDevice(nullptr);
    controller.CheckInDevice(device);

    std::printf("Whole-badge transfer through controller and report channel to a simulated\n"
                "badge (T = G = %d, every record %d payload bytes); wall time per transfer,\n"
                "%d runs; input reports counted from the read commands. Each upload was\n"
                "checked against the badge image.\n",
                SlotSize, PayloadSize, Runs);
    printPhase(readback);
    printPhase(upload);
    printPeakMemory();
    return 0;
}
