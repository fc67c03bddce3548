// The badge preview's cost while it plays: process CPU time of the main window over 10 s with
// the preview open, less the same window with it closed, the six messages full and in "move"
// at the highest speed, the animation that changes the most often. In turns, so that a busy
// phase of the machine hits both alike. `make bench` measures it offscreen; under xvfb-run with
// QT_QPA_PLATFORM=xcb it measures what an X server costs, flushing every frame to it.

#include "badgeheader.h"
#include "previewwindow.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "slotrecord.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"
#include "timingsummary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <ctime>
#include <vector>

namespace
{
constexpr int Rounds = 3;
constexpr int PlayMs = 10000;
constexpr int SlotSize = 512;
constexpr int HighestSpeed = 8;

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// Every message full: text of letters, graphics of every column value, at the highest speed.
QByteArray fullMemory()
{
    QByteArray memory = BadgeHeader::encode(8, 0);
    const int payloadSize = SlotSize - SlotRecord::HeadSize;
    for (int slot = 0; slot < 6; ++slot) {
        QByteArray payload(payloadSize, '\0');
        for (int i = 0; i < payloadSize; ++i)
            payload[i] = static_cast<char>(slot < 4 ? 'A' + (i + slot) % 26 : (i + slot) % 0x80);
        if (slot < 4)
            payload[payloadSize - 1] = '\0';
        memory.append(SimulatedBadge::record(payloadSize, HighestSpeed - 1, 0, payload));
    }
    return memory;
}

// CPU time in ms the process spends over PlayMs of the event loop.
double cpuWhilePlaying()
{
    const double before = processCpuMs();
    QTest::qWait(PlayMs);
    return processCpuMs() - before;
}
} // namespace

int main(int argc, char* argv[])
{
    // `make bench` runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    SimulatedBackend backend;
    auto badge = std::make_shared<SimulatedBadge>(
        QStringLiteral("/dev/hidraw0"),
        SimulatedBadge::descriptor(1, HighestSpeed, 8, SlotSize, SlotSize));
    badge->setMemory(0, fullMemory());
    backend.addDevice(badge);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "bench_previewcpu: no temporary folder for the font store\n");
        return 1;
    }
    TFormMain form(backend);
    TFormEdit edit(&form);
    TFormFonts fonts(folder.path(), &form);
    form.setDialogs(&edit, &fonts);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) ||
        !QTest::qWaitFor([&] { return form.controls().PanelData->isEnabled(); })) {
        std::fprintf(stderr, "bench_previewcpu: the badge was not read\n");
        return 1;
    }
    std::vector<double> open;
    std::vector<double> closed;
    for (int round = 0; round < Rounds; ++round) {
        form.setPreviewShown(true);
        if (!QTest::qWaitForWindowExposed(form.preview())) {
            std::fprintf(stderr, "bench_previewcpu: the preview was not shown\n");
            return 1;
        }
        open.push_back(cpuWhilePlaying());
        form.setPreviewShown(false);
        closed.push_back(cpuWhilePlaying());
    }
    std::vector<double> share;
    for (int round = 0; round < Rounds; ++round)
        share.push_back((open[round] - closed[round]) / PlayMs * 100);
    std::printf("the badge preview playing six full messages in \"move\" at the highest speed, "
                "%d rounds of %d s open and %d s closed, on the %s platform:\n",
                Rounds, PlayMs / 1000, PlayMs / 1000, qPrintable(QGuiApplication::platformName()));
    TimingSummary::of(open).print("window, preview open", 1.0 / (PlayMs / 1000), "ms CPU per s");
    TimingSummary::of(closed).print("window, preview closed", 1.0 / (PlayMs / 1000),
                                    "ms CPU per s");
    TimingSummary::of(share).print("the preview's share", 1, "% of a core (goal: at most 1)");
    return 0;
}
