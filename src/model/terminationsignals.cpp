#include "terminationsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
constexpr std::array<int, 3> handledSignals{SIGTERM, SIGINT, SIGHUP};
// The handler may only write to a descriptor; it learns which one here.
volatile std::sig_atomic_t writeSocket = -1;
} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        return;
    writeSocket = sockets[0];
    notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char signalNumber = 0;
        if (::read(sockets[1], &signalNumber, 1) == 1)
            emit received(signalNumber);
    });
    struct sigaction action = {};
    action.sa_handler = &TerminationSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : handledSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (sockets[0] < 0)
        return;
    for (const int signalNumber : handledSignals)
        std::signal(signalNumber, SIG_DFL);
    writeSocket = -1;
    delete notifier;
    ::close(sockets[0]);
    ::close(sockets[1]);
}

void TerminationSignals::handle(int signalNumber)
{
    if (writeSocket < 0)
        return;
    const int savedErrno = errno;
    // Every signal handled here fits a byte.
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Should the write fail, nothing more can be done inside a handler.
    [[maybe_unused]] const ssize_t written = ::write(writeSocket, &byte, 1);
    errno = savedErrno;
}
