/*
 * Charges only the calling thread: its own CPU clock is read before and after the receive loop, so
 * neither the sender's work nor time asleep in poll() counts.
 */
#include "readfloor.h"

#include <array>
#include <cstdint>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace
{
std::chrono::nanoseconds cpuTime(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
} // namespace

double ReadFloor::cpuPerReportUs(int reports, std::chrono::microseconds interval)
{
    int pair[2] = {-1, -1};
    // SOCK_SEQPACKET keeps message boundaries, so one read takes exactly one report and the count
    // stays right even when several are waiting.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair) != 0)
        return -1;
    const auto started = cpuTime(CLOCK_THREAD_CPUTIME_ID);
    std::thread sender([&] {
        const std::array<std::uint8_t, 8> report{};
        auto next = std::chrono::steady_clock::now();
        for (int i = 0; i < reports; ++i) {
            next += interval;
            std::this_thread::sleep_until(next);
            if (send(pair[1], report.data(), report.size(), 0) < 0)
                break;
        }
    });
    std::array<std::uint8_t, 64> buffer{};
    int received = 0;
    while (received < reports) {
        pollfd waiting{pair[0], POLLIN, 0};
        // A second without a report ends the loop, so the average is over those received:
        // 5,000,000 ns for 1000 reports gives 5 microseconds.
        if (poll(&waiting, 1, 1000) <= 0)
            break;
        if (read(pair[0], buffer.data(), buffer.size()) > 0)
            ++received;
    }
    const auto used = cpuTime(CLOCK_THREAD_CPUTIME_ID) - started;
    sender.join();
    close(pair[0]);
    close(pair[1]);
    if (received == 0)
        return -1;
    return static_cast<double>(used.count()) / 1000.0 / received;
}
