// Preloaded into glowtag-cli or glowtag for timing: one full badge (T = G = 2048) on a socket
// node, listed by hid_enumerate, which the program opens and reads through the system's hidapi
// as it would /dev/hidrawN, played by a thread in the same process. Its answers go out one per
// GLOWTAG_BADGE_INTERVAL_US microseconds (0: at once), and it takes the first command only
// GLOWTAG_BADGE_FIRST_HOLD_MS milliseconds after it came (0 if unset). When the transfer has been
// quiet for a while, or at the latest at exit, the badge's figures go to the file
// GLOWTAG_BADGE_FIGURES as "name value" lines, times in nanoseconds of the monotonic clock.

#include "fullbadge.h"
#include "hiddeviceinfolist.h"
#include "simulatedbadge.h"
#include "socketbadge.h"
#include "sockethidraw.h"

#include <QByteArray>
#include <QFile>

#include <hidapi/hidapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace
{
// Longer than the longest look for a report too many after an answer (one wait), which follows a
// held first command.
constexpr std::chrono::milliseconds Quiet(1500);

long long sinceEpoch(SocketBadge::Clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

class PreloadedBadge
{
public:
    PreloadedBadge()
        : badge(SocketHidraw::path(), FullBadge::serialNumber()),
          player(
              node, badge,
              std::chrono::microseconds(qEnvironmentVariableIntValue("GLOWTAG_BADGE_INTERVAL_US")),
              std::chrono::milliseconds(
                  qEnvironmentVariableIntValue("GLOWTAG_BADGE_FIRST_HOLD_MS")),
              Quiet, [this](const SocketBadge::Figures& figures) { save(figures); })
    {
        badge.setPresent(true);
        badge.setMemory(0, FullBadge::memory());
    }

    void saveAtExit() { save(player.figures()); }

private:
    void save(const SocketBadge::Figures& figures)
    {
        std::lock_guard<std::mutex> lock(saving);
        if (saved)
            return;
        saved = true;
        // Written whole under another name first, since the timing program looks for the file;
        // renamed without a sync, which would lengthen the program's exit.
        const QString name = qEnvironmentVariable("GLOWTAG_BADGE_FIGURES");
        QFile file(name + QStringLiteral(".part"));
        const QByteArray lines =
            "firstCommand " + QByteArray::number(sinceEpoch(figures.firstCommand)) +
            "\nlastAnswer " + QByteArray::number(sinceEpoch(figures.lastAnswer)) + "\nanswers " +
            QByteArray::number(figures.answers) + "\nothersCpu " +
            QByteArray::number(static_cast<long long>(figures.othersCpu.count())) + "\nmakerCpu " +
            QByteArray::number(static_cast<long long>(figures.makerCpu.count())) + '\n';
        if (file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size() && file.flush())
            std::rename(QFile::encodeName(file.fileName()).constData(),
                        QFile::encodeName(name).constData());
    }

    SocketHidraw node;
    SimulatedBadge badge;
    std::mutex saving;
    bool saved = false;
    SocketBadge player;
};

// Made at the first listing, so that nothing starts before the program's main. Never destroyed:
// stopping the badge's thread would wait out its poll, and the program's exit would seem slower.
PreloadedBadge& preloadedBadge()
{
    static PreloadedBadge* const badge = [] {
        auto* made = new PreloadedBadge;
        std::atexit([] { preloadedBadge().saveAtExit(); });
        return made;
    }();
    return *badge;
}

} // namespace

extern "C" {

hid_device_info* hid_enumerate(unsigned short, unsigned short)
{
    preloadedBadge();
    return HidDeviceInfoList::make(SocketHidraw::path(), SimulatedBadge::VendorId,
                                   SimulatedBadge::ProductId, FullBadge::serialNumber());
}

void hid_free_enumeration(hid_device_info* devices)
{
    HidDeviceInfoList::free(devices);
}

} // extern "C"
