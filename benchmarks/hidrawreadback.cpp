// Times a whole-badge readback through the system's hidapi: the program's controller, reading
// thread and report channel over the real hidraw read path, on a socket pair in place of the
// node, with a thread on the other end playing a full T = G = 2048 badge that answers at once.
// The figure to watch is the time from the last answer to the end of the check-in, which stops
// the reading thread in the middle of its read.

#include "badgecontent.h"
#include "badgereader.h"
#include "hidrawbackend.h"
#include "hidreader.h"
#include "reportchannel.h"
#include "simulatedbadge.h"
#include "sockethidraw.h"
#include "thidcontroller.h"
#include "thiddevice.h"
#include "timingsummary.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace
{

constexpr int Runs = 15;
constexpr std::uint16_t SlotSize = 2048;
constexpr int PayloadSize = SlotSize - SlotRecord::HeadSize;
constexpr int PollMs = 20;
constexpr std::chrono::milliseconds OutputPause(2);

using Clock = std::chrono::steady_clock;

// The platform as the program sees it: one badge on the socket node, opened by hidapi.
class SocketBackend : public HidBackend
{
public:
    explicit SocketBackend(const QString& serialNumber) : serial(serialNumber) {}

    QList<HidDeviceInfo> enumerate() override { return {info()}; }
    std::unique_ptr<HidConnection> open(const QString& path) override { return hidraw.open(path); }
    QString serialNumber(const QString&) override { return serial; }

    static HidDeviceInfo info()
    {
        return HidDeviceInfo{SocketHidraw::path(), SimulatedBadge::VendorId,
                             SimulatedBadge::ProductId, QString()};
    }

private:
    HidrawBackend hidraw;
    QString serial;
};

// Plays the badge on the device's end of the node until stopped; notes when it sent its last
// answer.
class BadgeThread
{
public:
    BadgeThread(SocketHidraw& node, SimulatedBadge& badge)
        : node(node), badge(badge), thread([this] { run(); })
    {
    }
    ~BadgeThread()
    {
        stopping = true;
        thread.join();
    }
    BadgeThread(const BadgeThread&) = delete;
    BadgeThread& operator=(const BadgeThread&) = delete;

    Clock::time_point lastAnswer() const { return lastSent.load(); }

private:
    void run()
    {
        std::vector<std::uint8_t> answer(ReportChannel::ReportSize);
        while (!stopping) {
            const QByteArray report = node.receive(PollMs);
            if (report.isEmpty())
                continue;
            badge.write(reinterpret_cast<const std::uint8_t*>(report.constData()),
                        static_cast<int>(report.size()));
            int size = 0;
            while ((size = badge.read(answer.data(), static_cast<int>(answer.size()), 0)) > 0) {
                // The badge numbers no reports: its reports go out without the ID.
                node.send(answer.data() + 1, size - 1);
                lastSent = Clock::now();
            }
        }
    }

    SocketHidraw& node;
    SimulatedBadge& badge;
    std::atomic<bool> stopping{false};
    std::atomic<Clock::time_point> lastSent{Clock::time_point{}};
    std::thread thread;
};

QByteArray fullMemory()
{
    QByteArray memory = BadgeHeader::encode(3, 0);
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        QByteArray payload(PayloadSize, '\0');
        for (int i = 0; i < PayloadSize; ++i)
            payload[i] = static_cast<char>(slot < BadgeDescriptor::TextSlots ? 'A' + (i + slot) % 26
                                                                             : (i + slot) % 0x80);
        memory.append(SimulatedBadge::record(PayloadSize, slot, slot, payload));
    }
    return memory;
}

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

int fail(const char* what)
{
    std::fprintf(stderr, "bench_hidrawreadback: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    SocketHidraw node;
    const QString serial = SimulatedBadge::descriptor(1, 9, 9, SlotSize, SlotSize);
    SimulatedBadge badge(SocketHidraw::path(), serial);
    badge.setPresent(true);
    const QByteArray image = fullMemory();
    badge.setMemory(0, image);
    BadgeThread badgeThread(node, badge);

    SocketBackend backend(serial);
    THidController controller(backend);
    QCoreApplication::processEvents(); // the controller's first enumeration
    ReportChannel channel;

    std::vector<double> whole;
    std::vector<double> readback;
    std::vector<double> afterLastAnswer;
    std::vector<double> checkIn;
    for (int run = 0; run < Runs; ++run) {
        const Clock::time_point start = Clock::now();
        THidDevice* device = nullptr;
        if (!controller.CheckOutDevice(device, [](THidDevice*) { return true; }))
            return fail("the badge could not be checked out");
        if (!channel.setDevice(device))
            return fail("the badge's reports cannot be read");

        const Clock::time_point readStart = Clock::now();
        BadgeContent content;
        if (!BadgeReader(channel).read(content, [] { return true; }))
            return fail("the readback failed");
        readback.push_back(milliseconds(Clock::now() - readStart));
        // What the tool does with the content before it exits; meanwhile the reading thread
        // goes back to waiting in its read, where the check-in finds it.
        std::this_thread::sleep_for(OutputPause);
        const Clock::time_point readEnd = Clock::now();
        channel.setDevice(nullptr);
        controller.CheckInDevice(device);
        const Clock::time_point end = Clock::now();

        for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
            const int payload =
                BadgeDescriptor::HeaderSize + slot * SlotSize + SlotRecord::HeadSize;
            if (content.messages[slot].payload != image.mid(payload, PayloadSize))
                return fail("the readback does not hold the badge's memory");
        }
        whole.push_back(milliseconds(end - start));
        afterLastAnswer.push_back(milliseconds(end - badgeThread.lastAnswer()));
        checkIn.push_back(milliseconds(end - readEnd));
    }

    std::printf(
        "Whole-badge readback through the system's hidapi (hid_read_timeout polling a socket pair\n"
        "in place of the node), badge T = G = 2048 with every record full, answering at once on\n"
        "a thread of its own; %d runs, wall time, each readback checked against the badge. After\n"
        "the readback a pause of %d ms stands for the tool's output, so that the check-in finds "
        "the\n"
        "reading thread waiting in its read (hid_read_timeout of %d ms).\n"
        "- whole: check-out (hidapi opens the node, reading thread starts), readback, pause,\n"
        "  check-in (reading thread stopped and joined, node closed)\n"
        "- readback: BadgeReader::read, first command to the last report taken\n"
        "- last answer: from the badge thread's last send to the end of the check-in, pause "
        "included\n"
        "- check-in: the check-in alone\n",
        Runs, static_cast<int>(OutputPause.count()), HidReader::ReadTimeoutMs);
    TimingSummary::of(whole).print("whole", 1, "ms");
    TimingSummary::of(readback).print("readback", 1, "ms");
    TimingSummary::of(afterLastAnswer).print("last answer", 1, "ms");
    TimingSummary::of(checkIn).print("check-in", 1, "ms");
    printPeakMemory();
    return 0;
}
