#include "batchlog.h"

#include "outputfile.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The local time with its offset from UTC, which Qt leaves out of a local time's ISO form: a log
// read elsewhere, or across a change of summer time, must still say when each badge was written.
QString timeNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const int offsetMinutes = now.offsetFromUtc() / 60;
    const int minutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    return now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           QStringLiteral("%1%2:%3")
               .arg(QLatin1Char(offsetMinutes < 0 ? '-' : '+'))
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool isRegular(int descriptor)
{
    struct stat status = {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}
} // namespace

BatchLog::~BatchLog()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool BatchLog::open(const QString& logPath, bool toStandardOutput, QString& error)
{
    echo = toStandardOutput;
    path = logPath;
    if (path.isEmpty())
        return true;
    const QByteArray name = QFile::encodeName(path);
    // A FIFO or a device is refused before it is opened: opening one may wait or do something.
    struct stat status = {};
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        error = QStringLiteral("the log %1 is not a regular file").arg(path);
        return false;
    }
    descriptor = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor < 0) {
        error = QStringLiteral("cannot open the log %1: %2").arg(path, systemError());
        return false;
    }
    if (!isRegular(descriptor)) {
        error = QStringLiteral("the log %1 is not a regular file").arg(path);
        return false;
    }
    if (!lock(error))
        return false;
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) ||
        !file.seek(0)) {
        error = QStringLiteral("cannot read the log %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("cannot read the log %1: %2").arg(path, file.errorString());
        return false;
    }
    if (!BatchLogHistory::read(bytes, history, error)) {
        error = QStringLiteral("%1, %2").arg(path, error);
        return false;
    }
    return true;
}

bool BatchLog::lock(QString& error)
{
    // A classic POSIX lock, unlike flock() or a lock of the open file description, lets the
    // second run name the process that holds it. It is dropped when this process closes any
    // descriptor of the file, and nothing else here opens the log.
    struct flock whole = {};
    for (int attempt = 0; attempt < 3; ++attempt) {
        whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (::fcntl(descriptor, F_SETLK, &whole) == 0)
            return true;
        if (errno != EACCES && errno != EAGAIN) {
            error = QStringLiteral("cannot lock the log %1: %2").arg(path, systemError());
            return false;
        }
        if (::fcntl(descriptor, F_GETLK, &whole) == 0 && whole.l_type != F_UNLCK)
            break;
        // The holder let go in between.
    }
    error = QStringLiteral("the log %1 is in use by another glowtag-cli batch").arg(path);
    if (whole.l_type != F_UNLCK && whole.l_pid > 0)
        error += QStringLiteral(" (process %1)").arg(whole.l_pid);
    return false;
}

QStringList BatchLog::cutLineNotices() const
{
    QStringList notices;
    for (const BatchLogHistory::CutLine& cut : history.cutLines)
        notices << (cut.row > 0 ? QStringLiteral("line %1 of the log was cut: row %2's record is "
                                                 "lost; check that badge")
                                      .arg(cut.line)
                                      .arg(cut.row)
                                : QStringLiteral("line %1 of the log was cut: its record is lost; "
                                                 "check the last badge of that run")
                                      .arg(cut.line));
    return notices;
}

QByteArray BatchLog::lineOf(QJsonObject event)
{
    event.insert(QStringLiteral("time"), timeNow());
    return QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
}

bool BatchLog::echoed(const QByteArray& line, QString& error) const
{
    QString why;
    if (echo && !OutputFile::write({}, line, why)) {
        error = QStringLiteral("the log lines could not be written to ") + why;
        return false;
    }
    return true;
}

bool BatchLog::tell(QJsonObject event, QString& error)
{
    return echoed(lineOf(std::move(event)), error);
}

bool BatchLog::write(QJsonObject event, QString& error)
{
    const QByteArray text = lineOf(std::move(event));
    // The file first: a closed pipe on standard output must not cost the line a resume reads.
    if (descriptor >= 0 && !append(text, error)) {
        error = QStringLiteral("the log %1 could not be written: %2").arg(path, error);
        return false;
    }
    return echoed(text, error);
}

bool BatchLog::append(const QByteArray& text, QString& error)
{
    QByteArray line = text;
    if (!mended) {
        // What a crash left unended stays as it is, on a line of its own: the log is the
        // user's record, and nothing is glued to it.
        if (history.needsLineBreak)
            line.prepend('\n');
        mended = true;
    }
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t count = ::write(descriptor, line.constData() + written,
                                      static_cast<std::size_t>(line.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            error = count < 0 ? systemError() : QStringLiteral("nothing was written");
            return false;
        }
        written += count;
    }
    // Only a line on the disk counts: a row is done once its line is synced.
    if (::fsync(descriptor) != 0) {
        error = systemError();
        return false;
    }
    return true;
}
