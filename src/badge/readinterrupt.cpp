#include "readinterrupt.h"

#include <mutex>

#include <pthread.h>
#include <signal.h>

namespace
{
constexpr int InterruptSignal = SIGURG;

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
        action.sa_flags = 0; // no SA_RESTART: the read must come back, not go on waiting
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

void ReadInterrupt::send(std::thread& thread)
{
    pthread_kill(thread.native_handle(), InterruptSignal);
}
