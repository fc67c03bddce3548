#include "singlewindow.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace
{
constexpr int AnswerMs = 2000;
// Between tries while the window that holds the folder is not listening (yet, or any more).
constexpr int RetryMs = 100;
constexpr char LockFileName[] = "glowtag.lock";
constexpr char RaiseRequest[] = "raise\n";
constexpr char RaisedAnswer[] = "raised\n";

// Local sockets live in one folder for all users: the name holds the user's id, and a hash of the
// data folder's canonical path, which may be longer than a socket's name can be.
QString serverName(const QString& canonicalFolder)
{
    const QByteArray hash =
        QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("glowtag-%1-%2").arg(getuid()).arg(QString::fromLatin1(hash.left(32)));
}
} // namespace

SingleWindow::SingleWindow(const QString& dataFolder)
    : folder(dataFolder), lock(QDir(dataFolder).filePath(QLatin1String(LockFileName)))
{
    // Only a lock whose program is gone is stale, however long a window has been open.
    lock.setStaleLockTime(0);
}

SingleWindow::~SingleWindow() = default;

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
    // The window that holds the folder may be ending: its lock is tried again until it answers.
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError)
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
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a program that crashed holds the name; the lock says it is this one's now.
    QLocalServer::removeServer(name);
    if (!server->listen(name))
        return {Start::Open, tr("glowtag: a second start cannot reach this window (%1), and will "
                                "end saying so")
                                 .arg(server->errorString())};
    connect(server.get(), &QLocalServer::newConnection, this, &SingleWindow::takeRequests);
    return {};
}

bool SingleWindow::askToRaise(const QString& name, const QDeadlineTimer& deadline)
{
    QLocalSocket socket;
    QEventLoop loop;
    bool raised = false;
    connect(&socket, &QLocalSocket::connected, &loop, [&socket] { socket.write(RaiseRequest); });
    connect(&socket, &QLocalSocket::readyRead, &loop, [&socket, &loop, &raised] {
        if (socket.canReadLine()) {
            raised = socket.readLine() == RaisedAnswer;
            loop.quit();
        }
    });
    // Not listening, or gone before answering: tried again after a pause.
    const auto retry = [&loop] { QTimer::singleShot(RetryMs, &loop, &QEventLoop::quit); };
    connect(&socket, &QLocalSocket::errorOccurred, &loop, retry);
    connect(&socket, &QLocalSocket::disconnected, &loop, retry);
    QTimer::singleShot(deadline.remainingTime(), &loop, &QEventLoop::quit);
    socket.connectToServer(name);
    loop.exec();
    return raised;
}

void SingleWindow::takeRequests()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(*socket); });
    }
}

void SingleWindow::answer(QLocalSocket& socket)
{
    constexpr qsizetype RequestBytes = sizeof(RaiseRequest) - 1;
    if (!socket.canReadLine()) {
        // Anything longer without a line's end is no request of ours.
        if (socket.bytesAvailable() > RequestBytes)
            socket.abort();
        return;
    }
    if (socket.readAll() != RaiseRequest) {
        socket.abort();
        return;
    }
    if (window) {
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->raise();
        window->activateWindow();
    }
    socket.write(RaisedAnswer);
    // Leaves once the answer is written.
    socket.disconnectFromServer();
}
