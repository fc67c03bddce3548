/*
 * Runs a loop on its own thread that takes commands from the node, hands each to the simulated
 * badge and sends back the answers it has ready. The figures are updated under the lock after each
 * send, so that figures() can copy them from another thread meanwhile. Once commands stop, the
 * same loop passes a copy to the quiet handler.
 */
#include "socketbadge.h"

#include "simulatedbadge.h"
#include "sockethidraw.h"

#include <ctime>
#include <pthread.h>
#include <vector>

namespace
{
// How long one look for the next report waits, so that a stop is seen.
constexpr int PollMs = 20;

std::chrono::nanoseconds cpuTime(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
} // namespace

SocketBadge::SocketBadge(SocketHidraw& node, SimulatedBadge& badge,
                         std::chrono::microseconds interval, std::chrono::milliseconds firstHold,
                         std::chrono::milliseconds quiet, QuietHandler onQuiet)
    : node(node), badge(badge), interval(interval), firstHold(firstHold), quiet(quiet),
      onQuiet(std::move(onQuiet))
{
    // Must come before the thread starts: pthread_self() is the maker here, and answer() reads
    // makerClock on the new thread.
    pthread_getcpuclockid(pthread_self(), &makerClock);
    thread = std::thread([this] { run(); });
}

SocketBadge::~SocketBadge()
{
    stopping = true;
    thread.join();
}

SocketBadge::Figures SocketBadge::figures() const
{
    std::lock_guard<std::mutex> lock(guard);
    return seen;
}

void SocketBadge::run()
{
    // Starts true so that silence before the first command is not reported; each command sets it
    // false again.
    bool quietTold = true;
    while (!stopping) {
        const QByteArray report = node.receive(PollMs);
        if (!report.isEmpty()) {
            answer(report);
            quietTold = false;
        } else if (!quietTold && onQuiet) {
            const Figures now = figures();
            if (now.answers > 0 && Clock::now() - now.lastAnswer >= quiet) {
                quietTold = true;
                onQuiet(now);
            }
        }
    }
}

void SocketBadge::answer(const QByteArray& command)
{
    // Only this thread writes the figures, so it reads its own without the lock.
    if (seen.firstCommand == Clock::time_point{}) {
        // Sleeps before taking the lock, so that figures() is not held up by the hold.
        std::this_thread::sleep_for(firstHold);
        std::lock_guard<std::mutex> lock(guard);
        seen.firstCommand = Clock::now();
        processCpuAtFirst = cpuTime(CLOCK_PROCESS_CPUTIME_ID);
        threadCpuAtFirst = cpuTime(CLOCK_THREAD_CPUTIME_ID);
        makerCpuAtFirst = cpuTime(makerClock);
    }
    badge.write(reinterpret_cast<const std::uint8_t*>(command.constData()),
                static_cast<int>(command.size()));
    std::vector<std::uint8_t> report(SimulatedBadge::ReportSize);
    int size = 0;
    while ((size = badge.read(report.data(), static_cast<int>(report.size()), 0)) > 0) {
        // Spacing counts from the last send, across commands too: at 1000 microseconds, an answer
        // sent at 5 ms lets the next go at 6 ms or later.
        if (seen.answers > 0)
            std::this_thread::sleep_until(seen.lastAnswer + interval);
        // The badge numbers no reports: its reports go out without the ID.
        node.send(report.data() + 1, size - 1);
        const Clock::time_point sent = Clock::now();
        const auto processCpu = cpuTime(CLOCK_PROCESS_CPUTIME_ID);
        const auto threadCpu = cpuTime(CLOCK_THREAD_CPUTIME_ID);
        const auto makerCpu = cpuTime(makerClock);
        std::lock_guard<std::mutex> lock(guard);
        seen.lastAnswer = sent;
        ++seen.answers;
        // If the process used 50 ms since the first command and this thread 10 ms, the others used
        // 40 ms.
        seen.othersCpu = (processCpu - processCpuAtFirst) - (threadCpu - threadCpuAtFirst);
        seen.makerCpu = makerCpu - makerCpuAtFirst;
    }
}
