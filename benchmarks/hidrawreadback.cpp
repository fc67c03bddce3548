// Times a whole-badge readback through the system's hidapi: the program's controller and report
// channel over the real hidraw read path, on a socket pair in place of the node, with a thread on
// the other end playing a full T = G = 2048 badge that answers at once. Without a process start
// and exit around it, unlike bench_programreadback.

#include "badgecontent.h"
#include "badgereader.h"
#include "fullbadge.h"
#include "reportchannel.h"
#include "simulatedbadge.h"
#include "socketbackend.h"
#include "socketbadge.h"
#include "sockethidraw.h"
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

using Clock = std::chrono::steady_clock;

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
    const QString serial = FullBadge::serialNumber();
    // The badge is made present and given its memory before the player gets it, so no command can
    // be answered from a half-prepared badge.
    SimulatedBadge badge(SocketHidraw::path(), serial);
    badge.setPresent(true);
    badge.setMemory(0, FullBadge::memory());
    // Zero microseconds makes the badge answer without delay. Declared after the node and the
    // badge it refers to, the player is destroyed before them.
    const SocketBadge player(node, badge, std::chrono::microseconds(0));

    SocketBackend backend(serial);
    THidController controller(backend);
    QCoreApplication::processEvents(); // the controller's first enumeration
    ReportChannel channel;

    std::vector<double> whole;
    std::vector<double> readback;
    std::vector<double> checkIn;
    for (int run = 0; run < Runs; ++run) {
        // The whole time starts before the check-out, because that is when the node is opened.
        const Clock::time_point start = Clock::now();
        THidDevice* device = nullptr;
        if (!controller.CheckOutDevice(device, [](THidDevice*) { return true; }))
            return fail("the badge could not be checked out");
        // Attaching the channel falls between check-out and readback, so it counts in the whole
        // time but in neither of the other two.
        if (!channel.setDevice(device))
            return fail("the badge's reports cannot be read");

        const Clock::time_point readStart = Clock::now();
        // New in each run, so a payload left from an earlier readback cannot pass the comparison
        // below.
        BadgeContent content;
        if (!BadgeReader(channel).read(content))
            return fail("the readback failed");
        const Clock::time_point readEnd = Clock::now();
        readback.push_back(milliseconds(readEnd - readStart));
        // The channel drops the device before the controller takes it back. Both steps lie after
        // readEnd and so count as check-in.
        channel.setDevice(nullptr);
        controller.CheckInDevice(device);
        const Clock::time_point end = Clock::now();

        // Compared after the end time is taken, so the check costs no measured time. It covers the
        // payloads of the six records, not their other settings.
        for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
            if (content.messages[slot].payload != FullBadge::payload(slot))
                return fail("the readback does not hold the badge's memory");
        }
        // With the start at 0, the readback from 2 to 10 and the end at 11 ms, whole is 11,
        // readback 8 and check-in 1; the remaining 2 ms are the check-out and attaching the
        // channel.
        whole.push_back(milliseconds(end - start));
        checkIn.push_back(milliseconds(end - readEnd));
    }

    std::printf(
        "Whole-badge readback through the system's hidapi (hid_read_timeout polling a socket pair\n"
        "in place of the node), badge T = G = 2048 with every record full, answering at once on\n"
        "a thread of its own; %d runs, wall time, each readback checked against the badge.\n"
        "- whole: check-out (hidapi opens the node), readback, check-in (node closed)\n"
        "- readback: BadgeReader::read, first command to the last report taken\n"
        "- check-in: the check-in alone\n",
        Runs);
    TimingSummary::of(whole).print("whole", 1, "ms");
    TimingSummary::of(readback).print("readback", 1, "ms");
    TimingSummary::of(checkIn).print("check-in", 1, "ms");
    printPeakMemory();
    return 0;
}
