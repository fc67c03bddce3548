#include "readinterrupt.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include <pthread.h>
#include <signal.h>

namespace
{
constexpr int InterruptSignal = SIGURG;

// The wait before the signal is sent again; it doubles each time up to the longest, for a read that
// no signal ends.
constexpr std::chrono::microseconds FirstRepeat(250);
constexpr std::chrono::microseconds LongestRepeat(8000);

// Does nothing: being run is what makes the interrupted call return.
extern "C" void onInterrupt(int) {}
} // namespace

void ReadInterrupt::prepare()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction current = {};
        if (::sigaction(InterruptSignal, nullptr, &current) != 0)
            return;
        // A handler of the program's own interrupts the poll as well; it is not replaced.
        if (current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN)
            return;
        struct sigaction action = {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        // A read waits in poll(), which a handled signal ends with EINTR even under SA_RESTART; the
        // flag keeps a stray signal from failing other threads' reads and writes.
        action.sa_flags = SA_RESTART;
        ::sigaction(InterruptSignal, &action, nullptr);
    });
}

void ReadInterrupt::acceptOnThisThread()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, InterruptSignal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

void ReadInterrupt::untilEnded(std::thread::native_handle_type thread,
                               std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                               const std::function<bool()>& ended)
{
    for (auto repeat = FirstRepeat; !ended(); repeat = std::min(2 * repeat, LongestRepeat)) {
        pthread_kill(thread, InterruptSignal);
        changed.wait_for(lock, repeat, ended);
    }
}
