#include "nodelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace
{

// A command word of glowtag-cli as its registry spells them; anything else in a process's
// arguments is not repeated, since any program of this user can write what it likes there.
bool isCommandWord(const QByteArray& word)
{
    static const QRegularExpression plainWord(QStringLiteral("^[a-z]{1,16}$"));
    return plainWord.match(QString::fromLatin1(word)).hasMatch();
}

// What process `pid` is, from its arguments: the window, the tool with its command, or another.
QString describe(const QString& pid)
{
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    QByteArrayList arguments;
    if (file.open(QIODevice::ReadOnly))
        arguments = file.read(4096).split('\0');
    const QByteArray program =
        arguments.isEmpty() ? QByteArray()
                            : QFileInfo(QFile::decodeName(arguments[0])).fileName().toLocal8Bit();
    if (program == "glowtag")
        return QStringLiteral("the Glowtag window (process %1)").arg(pid);
    if (program == "glowtag-cli") {
        if (arguments.size() > 1 && isCommandWord(arguments[1]))
            return QStringLiteral("glowtag-cli %1 (process %2)")
                .arg(QString::fromLatin1(arguments[1]), pid);
        return QStringLiteral("glowtag-cli (process %1)").arg(pid);
    }
    return QStringLiteral("another program (process %1)").arg(pid);
}

} // namespace

NodeLock::~NodeLock()
{
    release();
}

NodeLock::NodeLock(NodeLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

NodeLock& NodeLock::operator=(NodeLock&& other) noexcept
{
    if (this != &other) {
        release();
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

void NodeLock::release()
{
    // Closing the last descriptor of the open file description drops the lock.
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

bool NodeLock::take(const QString& path, QString& holder)
{
    release();
    const int opened = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (opened < 0)
        return true;
    int result = 0;
    do {
        result = ::flock(opened, LOCK_EX | LOCK_NB);
    } while (result < 0 && errno == EINTR);
    if (result == 0) {
        descriptor = opened;
        return true;
    }
    const bool taken = errno == EWOULDBLOCK;
    ::close(opened);
    // A file system without flock locks nothing, as before there was a lock.
    if (!taken)
        return true;
    holder = holderOf(path);
    return false;
}

QString NodeLock::holderOf(const QString& path)
{
    // flock names no owner, so the holder is looked for among the processes that have the node
    // open now. That needs no record of its own, which a crash could leave stale; only the
    // words depend on it, never whether the node is taken. Processes of other users cannot be
    // looked into, and stay unnamed.
    const QString node = QFileInfo(path).canonicalFilePath();
    if (node.isEmpty())
        return QString();
    const QString own = QString::number(::getpid());
    QString found;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : processes) {
        bool number = false;
        pid.toInt(&number);
        if (!number)
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        const QStringList entries = fds.entryList(QDir::Files | QDir::System);
        for (const QString& fd : entries) {
            if (QFile::symLinkTarget(fds.filePath(fd)) != node)
                continue;
            // A Glowtag program is the likely holder; this one only when no other has it open.
            const QString words = describe(pid);
            if (pid != own && !words.startsWith(QStringLiteral("another")))
                return words;
            if (found.isEmpty() || pid != own)
                found = words;
            break;
        }
    }
    return found;
}
