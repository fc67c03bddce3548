/*
 * Sends one request over a local stream socket and gathers the answer without blocking the event
 * loop. After connecting and writing, send() leaves the waiting to a notifier, which calls read()
 * when bytes or the stream's end arrive. The exchange ends in answered() or failed(), with the
 * notifier switched off.
 */
#include "localrequest.h"

#include "localsocketaddress.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
constexpr qsizetype ReadBytes = 256;
} // namespace

LocalRequest::LocalRequest() = default;

LocalRequest::~LocalRequest()
{
    // The notifier goes first, as it must not watch a descriptor that is already closed.
    notifier.reset();
    if (descriptor >= 0)
        ::close(descriptor);
}

void LocalRequest::send(const QString& path, const QByteArray& request)
{
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address;
    descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // A local connection is made at once or not at all: a full backlog is tried again later too.
    if (descriptor < 0 || !localSocketAddress(encoded, address)) {
        fail();
        return;
    }
    // MSG_NOSIGNAL makes a vanished server an error here instead of a SIGPIPE; a partly sent
    // request fails too.
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::send(descriptor, request.constData(), std::size_t(request.size()), MSG_NOSIGNAL) !=
            request.size()) {
        fail();
        return;
    }
    notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                     [this] { read(); });
}

void LocalRequest::read()
{
    char buffer[ReadBytes];
    const ssize_t got = ::recv(descriptor, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0) {
        fail();
        return;
    }
    // Pieces are joined until a line ends: "ab" and then "c\n" give "abc\n".
    received.append(buffer, got);
    const qsizetype end = received.indexOf('\n');
    if (end < 0)
        return;
    // Switched off before the callback, so that the server's closing is not told as a failure
    // afterwards.
    notifier->setEnabled(false);
    if (answered)
        answered(received.left(end + 1));
}

void LocalRequest::fail()
{
    if (notifier)
        notifier->setEnabled(false);
    if (failed)
        failed();
}
