#include "terminationsignals.h"

#include <QMetaMethod>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// The handler may only write to a descriptor; it learns which one here.
volatile std::sig_atomic_t writeSocket = -1;
// Set by passOn; read by the handler on any thread, hence atomic rather than volatile.
std::atomic<bool> passingOn{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads it");
} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        return;
    passingOn = false;
    writeSocket = sockets[0];
    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < handledSignals.size(); ++index) {
        // Asked before anything is installed, so that an ignored signal is never caught even once.
        ::sigaction(handledSignals[index], nullptr, &found[index]);
        if (found[index].sa_handler != SIG_IGN)
            ::sigaction(handledSignals[index], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (sockets[0] < 0)
        return;
    for (std::size_t index = 0; index < handledSignals.size(); ++index)
        ::sigaction(handledSignals[index], &found[index], nullptr);
    writeSocket = -1;
    passingOn = false;
    delete notifier;
    ::close(sockets[0]);
    ::close(sockets[1]);
}

void TerminationSignals::passOn()
{
    passingOn = true;
    if (sockets[1] < 0)
        return;
    unsigned char signalNumber = 0;
    if (::recv(sockets[1], &signalNumber, 1, MSG_DONTWAIT) == 1)
        endBy(signalNumber);
}

void TerminationSignals::endBy(int signalNumber)
{
    // Only what is safe inside a handler, which calls it too.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signalNumber, &fallback, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signalNumber);
}

void TerminationSignals::connectNotify(const QMetaMethod& signal)
{
    if (signal != QMetaMethod::fromSignal(&TerminationSignals::received) || sockets[1] < 0)
        return;
    if (!notifier) {
        notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::deliverOne);
    }
    notifier->setEnabled(true);
}

void TerminationSignals::deliverOne()
{
    // With nothing connected any more the signal stays in the socket, kept for passOn.
    if (!isSignalConnected(QMetaMethod::fromSignal(&TerminationSignals::received))) {
        notifier->setEnabled(false);
        return;
    }
    unsigned char signalNumber = 0;
    if (::read(sockets[1], &signalNumber, 1) == 1)
        emit received(signalNumber);
}

void TerminationSignals::handle(int signalNumber)
{
    if (!passingOn && writeSocket >= 0) {
        const int savedErrno = errno;
        // Every signal handled here fits a byte.
        const auto byte = static_cast<unsigned char>(signalNumber);
        // Should the write fail, nothing more can be done inside a handler.
        [[maybe_unused]] const ssize_t written = ::write(writeSocket, &byte, 1);
        errno = savedErrno;
        // passOn may have looked for kept signals between the test above and the write.
        if (!passingOn)
            return;
    }
    endBy(signalNumber);
}
