/*
 * Runs LocalServer and LocalRequest against each other in one process, over a socket in a
 * temporary folder. ask() sends one request and spins an event loop that serves both ends until an
 * answer, a failure or the time limit stops it. The server is given a line limit and echoOk(),
 * whose empty result means that no answer is sent.
 */
#include "localservertest.h"

#include "localrequest.h"
#include "localserver.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

namespace
{
// "ping\n" fits with its 5 bytes, while the 8 bytes of "pingping" pass the limit before any line
// end has come.
constexpr qsizetype LongestLine = 6;
constexpr int WaitMs = 2000;

struct Reply {
    bool answered = false;
    QByteArray line;
};

Reply ask(const QString& path, const QByteArray& request)
{
    QEventLoop loop;
    Reply reply;
    LocalRequest sent;
    sent.answered = [&](const QByteArray& line) {
        reply = {true, line};
        loop.quit();
    };
    // The quit is posted instead of called: should the failure be reported from within send(),
    // loop.exec() has not started yet and a direct quit() would have no effect.
    sent.failed = [&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); };
    // Ends the wait when neither callback comes, so the reply then counts as unanswered.
    QTimer::singleShot(WaitMs, &loop, &QEventLoop::quit);
    sent.send(path, request);
    loop.exec();
    return reply;
}

QByteArray echoOk(const QByteArray& line)
{
    return line == "ping\n" ? QByteArray("pong\n") : QByteArray();
}
} // namespace

void LocalServerTest::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("answered");
    QTest::newRow("the request") << QByteArray("ping\n") << true;
    QTest::newRow("another line") << QByteArray("pang\n") << false;
    QTest::newRow("two lines") << QByteArray("ping\nping\n") << false;
    QTest::newRow("too long without a line's end") << QByteArray("pingping") << false;
}

void LocalServerTest::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, answered);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("socket"));
    LocalServer server(LongestLine, echoOk);
    QString error;
    QVERIFY2(server.listen(path, false, error), qPrintable(error));
    const Reply reply = ask(path, request);
    QCOMPARE(reply.answered, answered);
    if (answered)
        QCOMPARE(reply.line, QByteArray("pong\n"));
    // Still listening for the next.
    QVERIFY(ask(path, "ping\n").answered);
}

void LocalServerTest::userOnlyInSharedFolder()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("socket"));
    // A socket a crashed program left is replaced.
    QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    // Held by pointer so that the server can be destroyed within the test and its socket's removal
    // checked.
    auto server = std::make_unique<LocalServer>(LongestLine, echoOk);
    QString error;
    QVERIFY2(server->listen(path, true, error), qPrintable(error));
    struct stat status {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISSOCK(status.st_mode));
    // S_IRWXU is 0700: full access for the owner, none for the group or others.
    QCOMPARE(status.st_mode & 0777, mode_t(S_IRWXU));
    // Nothing is left of the folder it was made in.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("socket")});
    QVERIFY(ask(path, "ping\n").answered);
    // Gone with the server.
    server.reset();
    QVERIFY(!QFileInfo::exists(path));
}

void LocalServerTest::pathTooLong()
{
    QTemporaryDir folder;
    // The name alone is longer than the 108 bytes a Linux socket address has for its path, so
    // listen() has to refuse it and say why.
    const QString path = folder.filePath(QString(200, u'x'));
    LocalServer server(LongestLine, echoOk);
    QString error;
    QVERIFY(!server.listen(path, false, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!ask(path, "ping\n").answered);
}
