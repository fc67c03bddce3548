#pragma once

#include <QByteArray>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>

// The address of the local socket at `path` (in the file system's encoding); false when the path
// is empty or longer than an address holds, which the server and the request both refuse.
inline bool localSocketAddress(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}
