#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include <time.h>

class SimulatedBadge;
class SocketHidraw;

// Plays a badge on the device's end of a socket node, on a thread of its own, until destroyed:
// each output report goes to the simulated badge, and its answers go back one by one, one per
// `interval` at most (zero: at once), as the badge's interrupt endpoint paces them. The first
// command can be held back for `firstHold`, so that a program's start-up is over when the
// transfer begins; the figures start when it is taken.
class SocketBadge
{
public:
    using Clock = std::chrono::steady_clock;

    // What the badge saw of the last transfer.
    struct Figures {
        Clock::time_point firstCommand;
        Clock::time_point lastAnswer;
        int answers = 0;
        // CPU time the rest of the process spent from the first command to the last answer: the
        // process's CPU time, less this thread's.
        std::chrono::nanoseconds othersCpu{0};
        // The part of it spent by the thread that made the badge: the program's main thread.
        std::chrono::nanoseconds makerCpu{0};
    };
    // Called on the badge's thread once, when `quiet` passes with no report after the last
    // answer.
    using QuietHandler = std::function<void(const Figures&)>;

    SocketBadge(SocketHidraw& node, SimulatedBadge& badge, std::chrono::microseconds interval,
                std::chrono::milliseconds firstHold = {}, std::chrono::milliseconds quiet = {},
                QuietHandler onQuiet = {});
    ~SocketBadge();
    SocketBadge(const SocketBadge&) = delete;
    SocketBadge& operator=(const SocketBadge&) = delete;

    Figures figures() const;

private:
    void run();
    void answer(const QByteArray& command);

    SocketHidraw& node;
    SimulatedBadge& badge;
    const std::chrono::microseconds interval;
    const std::chrono::milliseconds firstHold;
    const std::chrono::milliseconds quiet;
    const QuietHandler onQuiet;
    std::atomic<bool> stopping{false};

    mutable std::mutex guard;
    Figures seen;
    // Process and thread CPU time at the first command; used by the badge's thread only.
    std::chrono::nanoseconds processCpuAtFirst{0};
    std::chrono::nanoseconds threadCpuAtFirst{0};
    std::chrono::nanoseconds makerCpuAtFirst{0};
    // The CPU-time clock of the thread that made the badge.
    clockid_t makerClock = CLOCK_THREAD_CPUTIME_ID;

    std::thread thread;
};
