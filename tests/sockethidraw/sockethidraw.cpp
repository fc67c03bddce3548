#include "sockethidraw.h"

#include <linux/hidraw.h>
#include <linux/ioctl.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <mutex>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{
constexpr char NodePath[] = "/dev/hidraw-glowtag-socket";
// What the size ioctl reports: any size will do, hidapi only checks that the call succeeds.
constexpr int DescriptorSize = 34;
// The longest report receive() takes whole; a socket of this type drops the rest of a longer
// packet.
constexpr int MaxReport = 4096;

// Guards `available` and `deviceEnd`, which live outside the class because open() is called
// without an object.
std::mutex guard;
// Told when the program opens the node. Never destroyed: a thread playing the device may still wait
// on it while the program exits.
std::condition_variable& nodeOpened = *new std::condition_variable;
bool available = false;
// The device's end of the pair made at the last open, or -1.
int deviceEnd = -1;

int openNode()
{
    std::lock_guard<std::mutex> lock(guard);
    if (!available) {
        // The same error as for a file that does not exist.
        errno = ENOENT;
        return -1;
    }
    int ends[2];
    // This socket type keeps packet boundaries, so one write arrives as one report, as on a hidraw
    // node, and a closed peer shows as a read of size 0.
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return -1;
    // A second open replaces the first: the descriptor handed out earlier loses its peer.
    if (deviceEnd >= 0)
        ::close(deviceEnd);
    deviceEnd = ends[1];
    nodeOpened.notify_all();
    return ends[0];
}

// Recognises the node by its kind rather than by a list of descriptors, so closing needs no
// bookkeeping. Any other Unix socket of this type in the process passes as well.
bool isSocketNode(int fd)
{
    int type = 0;
    socklen_t size = sizeof type;
    sockaddr_storage address{};
    socklen_t addressSize = sizeof address;
    return ::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) == 0 && type == SOCK_SEQPACKET &&
           ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &addressSize) == 0 &&
           address.ss_family == AF_UNIX;
}

// Finds the definition that comes after this one in the search order. Calling the function by its
// name would come straight back here.
template <typename Function> Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using OpenFunction = int (*)(const char*, int, ...);
using IoctlFunction = int (*)(int, unsigned long, ...);

int openOrPass(const char* name, const char* path, int flags, mode_t mode)
{
    if (path != nullptr && std::strcmp(path, NodePath) == 0) {
        // The lock's descriptor, opened for reading alone, gets a file of its own to lock, and
        // leaves the pair of the device's own open alone.
        if ((flags & O_ACCMODE) == O_RDONLY)
            return ::memfd_create("glowtag-socket-node-lock", MFD_CLOEXEC);
        return openNode();
    }
    static const auto realOpen = next<OpenFunction>("open");
    static const auto realOpen64 = next<OpenFunction>("open64");
    return (std::strcmp(name, "open") == 0 ? realOpen : realOpen64)(path, flags, mode);
}
} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = static_cast<mode_t>(va_arg(arguments, unsigned int));
    va_end(arguments);
    return openOrPass("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const auto mode = static_cast<mode_t>(va_arg(arguments, unsigned int));
    va_end(arguments);
    return openOrPass("open64", path, flags, mode);
}

// Answers only the size request, and only on the socket node. Other requests on that node go to
// the real ioctl too.
extern "C" int ioctl(int fd, unsigned long request, ...)
{
    va_list arguments;
    va_start(arguments, request);
    void* const argument = va_arg(arguments, void*);
    va_end(arguments);
    // hid_open_path asks for the report descriptor's size to make sure the node is hidraw.
    if (request == HIDIOCGRDESCSIZE && isSocketNode(fd)) {
        *static_cast<int*>(argument) = DescriptorSize;
        return 0;
    }
    static const auto realIoctl = next<IoctlFunction>("ioctl");
    return realIoctl(fd, request, argument);
}

// The flag is shared by the process, so use one object at a time: destroying one of two would make
// the node unavailable for both.
SocketHidraw::SocketHidraw()
{
    std::lock_guard<std::mutex> lock(guard);
    available = true;
}

SocketHidraw::~SocketHidraw()
{
    std::lock_guard<std::mutex> lock(guard);
    available = false;
    // Closing this end lets a program that is still reading the node see that the device is gone.
    if (deviceEnd >= 0)
        ::close(deviceEnd);
    deviceEnd = -1;
}

QString SocketHidraw::path()
{
    return QString::fromLatin1(NodePath);
}

bool SocketHidraw::opened() const
{
    std::lock_guard<std::mutex> lock(guard);
    // Stays true after the program closes its end, until receive() notices that or this object is
    // destroyed.
    return deviceEnd >= 0;
}

bool SocketHidraw::send(const std::uint8_t* data, int size)
{
    int end = -1;
    {
        std::lock_guard<std::mutex> lock(guard);
        // Copied so that the guard is not held during the send, which may block while the
        // program's open() needs it.
        end = deviceEnd;
    }
    // MSG_NOSIGNAL turns a send to a closed node into a plain false; otherwise SIGPIPE could end
    // the process.
    return end >= 0 && ::send(end, data, static_cast<std::size_t>(size), MSG_NOSIGNAL) == size;
}

// Gives one report, or an empty array on timeout, error or a closed node. The wait for the opening
// and the wait for data each get the full timeoutMs, so 100 can take up to about 200 ms.
QByteArray SocketHidraw::receive(int timeoutMs)
{
    int end = -1;
    {
        // Until the program opens the node, nothing can come.
        std::unique_lock<std::mutex> lock(guard);
        if (!nodeOpened.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [] { return deviceEnd >= 0; }))
            return {};
        end = deviceEnd;
    }
    pollfd wanted{end, POLLIN, 0};
    if (::poll(&wanted, 1, timeoutMs) != 1 || (wanted.revents & POLLIN) == 0)
        return {};
    QByteArray report(MaxReport, '\0');
    const ssize_t size = ::recv(end, report.data(), MaxReport, 0);
    if (size == 0) {
        // The program has closed the node.
        std::lock_guard<std::mutex> lock(guard);
        // The guard was free during the wait, so the program may have opened the node again; the
        // newer end must then stay open.
        if (deviceEnd == end) {
            ::close(deviceEnd);
            deviceEnd = -1;
        }
    }
    if (size <= 0)
        return {};
    report.truncate(static_cast<int>(size));
    return report;
}
