#include "singlewindow.h"

#include "localrequest.h"
#include "localserver.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
constexpr int AnswerMs = 2000;
// Between tries while the window that holds the folder is not listening (yet, or any more).
constexpr int RetryMs = 100;
constexpr char LockFileName[] = "glowtag.lock";
constexpr char RaiseRequest[] = "raise\n";
constexpr char RaisedAnswer[] = "raised\n";

// The socket lives in the user's runtime folder, which only the user can enter, so that it needs
// no permissions of its own (setting them costs half a millisecond at every start). Its name
// holds a hash of the data folder's canonical path, which may be longer than a socket's name can
// be.
QString serverName(const QString& canonicalFolder)
{
    const QByteArray hash =
        QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QString digest = QString::fromLatin1(hash.left(32));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without one, the name is the user's by its id, in the folder all users share.
    return runtime.isEmpty() ? QStringLiteral("glowtag-%1-%2").arg(getuid()).arg(digest)
                             : QDir(runtime).filePath(QStringLiteral("glowtag-") + digest);
}

// Where the socket named `name` lies: a bare name in the folder all users share.
QString socketPath(const QString& name)
{
    return QDir::isRelativePath(name) ? QDir(QDir::tempPath()).filePath(name) : name;
}
} // namespace

SingleWindow::SingleWindow(const QString& dataFolder) : folder(dataFolder) {}

SingleWindow::~SingleWindow()
{
    if (lockDescriptor >= 0)
        ::close(lockDescriptor);
}

SingleWindow::Outcome SingleWindow::claim()
{
    // Without a data folder there is no place for the lock, and no draft two windows could share.
    if (folder.isEmpty())
        return {};
    if (!QDir().mkpath(folder))
        return {Start::Open, tr("glowtag: %1 cannot be created; a second window on it is not "
                                "prevented")
                                 .arg(folder)};
    const QString name = serverName(QFileInfo(folder).canonicalFilePath());
    const QDeadlineTimer deadline(AnswerMs);
    lockDescriptor = ::open(QFile::encodeName(QDir(folder).filePath(QLatin1String(LockFileName))),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The window that holds the folder may be ending: its lock is tried again until it answers.
    while (lockDescriptor < 0 || ::flock(lockDescriptor, LOCK_EX | LOCK_NB) != 0) {
        if (lockDescriptor < 0 || errno != EWOULDBLOCK)
            return {Start::Open, tr("glowtag: %1 cannot be locked; a second window on it is not "
                                    "prevented")
                                     .arg(folder)};
        if (askToRaise(name, deadline))
            return {Start::Raised,
                    tr("glowtag: the window on %1 is open already and was brought forward")
                        .arg(folder)};
        if (deadline.hasExpired())
            return {Start::Unanswered, tr("glowtag: a window on %1 is open already but does not "
                                          "answer; no second window is opened over its edits")
                                           .arg(folder)};
    }
    return listen(name);
}

SingleWindow::Outcome SingleWindow::listen(const QString& name)
{
    constexpr qsizetype RequestBytes = sizeof(RaiseRequest) - 1;
    server = std::make_unique<LocalServer>(RequestBytes,
                                           [this](const QByteArray& line) { return answer(line); });
    // In the folder all users share, the socket is the user's alone.
    QString error;
    if (!server->listen(socketPath(name), QDir::isRelativePath(name), error))
        return {Start::Open, tr("glowtag: a second start cannot reach this window (%1), and will "
                                "end saying so")
                                 .arg(error)};
    return {};
}

bool SingleWindow::askToRaise(const QString& name, const QDeadlineTimer& deadline)
{
    QEventLoop loop;
    bool raised = false;
    LocalRequest request;
    request.answered = [&loop, &raised](const QByteArray& line) {
        raised = line == RaisedAnswer;
        loop.quit();
    };
    // Not listening, or gone before answering: tried again after a pause.
    request.failed = [&loop] { QTimer::singleShot(RetryMs, &loop, &QEventLoop::quit); };
    QTimer::singleShot(deadline.remainingTime(), &loop, &QEventLoop::quit);
    request.send(socketPath(name), RaiseRequest);
    loop.exec();
    return raised;
}

QByteArray SingleWindow::answer(const QByteArray& request)
{
    if (request != RaiseRequest)
        return {};
    if (window) {
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->raise();
        window->activateWindow();
    }
    return RaisedAnswer;
}
