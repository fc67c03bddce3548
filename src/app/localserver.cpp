#include "localserver.h"

#include "localsocketaddress.h"

#include <QFile>
#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <cstdlib>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
constexpr int Backlog = 8;
constexpr qsizetype ReadBytes = 256;
} // namespace

LocalServer::LocalServer(qsizetype longestLine, Answer answer)
    : longest(longestLine), answerLine(std::move(answer))
{
}

LocalServer::~LocalServer()
{
    for (auto& entry : connections) {
        entry.second.notifier.reset();
        ::close(entry.first);
    }
    if (listening < 0)
        return;
    listenNotifier.reset();
    ::close(listening);
    // No socket is left behind for a later start to find and try.
    ::unlink(boundPath.constData());
}

bool LocalServer::listen(const QString& path, bool userOnly, QString& error)
{
    const QByteArray encoded = QFile::encodeName(path);
    listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listening < 0 || !bindAt(encoded, userOnly) || ::listen(listening, Backlog) != 0) {
        error = qt_error_string(errno);
        if (listening >= 0)
            ::close(listening);
        listening = -1;
        return false;
    }
    boundPath = encoded;
    listenNotifier = std::make_unique<QSocketNotifier>(listening, QSocketNotifier::Read);
    connect(listenNotifier.get(), &QSocketNotifier::activated, this, &LocalServer::acceptAll);
    return true;
}

bool LocalServer::bindAt(const QByteArray& path, bool userOnly)
{
    sockaddr_un address;
    if (!localSocketAddress(path, address)) {
        errno = ENAMETOOLONG;
        return false;
    }
    // A socket left by a program that crashed holds the path; the caller says it is ours now.
    ::unlink(path.constData());
    if (!userOnly)
        return ::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // In a folder all users share, the socket is made in a folder of its own, closed to others
    // before it takes its name, so that nobody else ever reaches it.
    QByteArray folder = path + ".XXXXXX";
    if (!::mkdtemp(folder.data()))
        return false;
    const QByteArray made = folder + "/s";
    sockaddr_un madeAddress;
    bool bound = false;
    if (!localSocketAddress(made, madeAddress))
        errno = ENAMETOOLONG;
    else
        bound = ::bind(listening, reinterpret_cast<const sockaddr*>(&madeAddress),
                       sizeof madeAddress) == 0 &&
                ::chmod(made.constData(), S_IRWXU) == 0 &&
                ::rename(made.constData(), path.constData()) == 0;
    const int kept = errno;
    ::unlink(made.constData());
    ::rmdir(folder.constData());
    errno = kept;
    return bound;
}

void LocalServer::acceptAll()
{
    for (;;) {
        const int descriptor = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0)
            return;
        Connection& connection = connections[descriptor];
        connection.descriptor = descriptor;
        connection.notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
        connect(connection.notifier.get(), &QSocketNotifier::activated, this,
                [this, descriptor] { read(descriptor); });
    }
}

void LocalServer::read(int descriptor)
{
    Connection& connection = connections.at(descriptor);
    char buffer[ReadBytes];
    const ssize_t got = ::recv(descriptor, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0) {
        drop(descriptor);
        return;
    }
    connection.received.append(buffer, got);
    if (!connection.received.contains('\n')) {
        // Anything longer without a line's end is no request of ours.
        if (connection.received.size() > longest)
            drop(descriptor);
        return;
    }
    const QByteArray reply = answerLine(connection.received);
    if (!reply.isEmpty())
        ::send(descriptor, reply.constData(), std::size_t(reply.size()), MSG_NOSIGNAL);
    // Leaves once the answer is written: a reply this short fits the socket's buffer whole.
    drop(descriptor);
}

void LocalServer::drop(int descriptor)
{
    // The notifier may be the one whose signal is running: it goes once that has returned.
    QSocketNotifier* notifier = connections.at(descriptor).notifier.release();
    notifier->setEnabled(false);
    notifier->deleteLater();
    connections.erase(descriptor);
    ::close(descriptor);
}
