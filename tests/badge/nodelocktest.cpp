/*
 * Checks on plain temporary files that a NodeLock keeps out a second one, that the backend reports
 * a locked node as in use, and that the process holding a node is described in words. A refused
 * take fills in the holder's description, while held() tells whether a lock is really owned.
 */
#include "nodelocktest.h"

#include "hidrawbackend.h"
#include "nodelock.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace
{
constexpr int WaitLimitMs = 5000;

// A file standing in for the device node.
QString standIn(const QTemporaryDir& folder)
{
    // Opening for writing creates the file, and its descriptor is closed again on return, so the
    // helper itself does not count as a holder.
    const QString path = folder.filePath(QStringLiteral("hidraw3"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    return path;
}

QString ownProcess()
{
    return QStringLiteral("another program (process %1)").arg(::getpid());
}
} // namespace

void NodeLockTest::secondDescriptorRefusedUntilReleased()
{
    const QTemporaryDir folder;
    const QString node = standIn(folder);
    QVERIFY(!node.isEmpty());
    QString holder;
    // On the heap so that the moved-from object can be destroyed while its successor lives: that
    // must not release the lock.
    auto first = std::make_unique<NodeLock>();
    QVERIFY(first->take(node, holder));
    QVERIFY(first->held());

    NodeLock second;
    QVERIFY(!second.take(node, holder));
    QVERIFY(!second.held());
    QCOMPARE(holder, ownProcess());

    // Moved, the lock stays held; destroyed, it is free.
    NodeLock moved = std::move(*first);
    first.reset();
    QVERIFY(moved.held());
    QVERIFY(!second.take(node, holder));
    // Assigning an empty lock gives up the one held before.
    moved = NodeLock();
    QVERIFY(second.take(node, holder));
    QVERIFY(second.held());
}

void NodeLockTest::pathThatIsNoFileStaysUnlocked()
{
    NodeLock lock;
    QString holder;
    // A true result does not mean that a lock is held: a path that cannot be locked is no refusal,
    // so held() has to be asked as well.
    QVERIFY(lock.take(QStringLiteral("/dev/hidraw-glowtag-missing"), holder));
    QVERIFY(!lock.held());
    QVERIFY(holder.isEmpty());
}

void NodeLockTest::backendRefusesNodeInUse()
{
    const QTemporaryDir folder;
    const QString node = standIn(folder);
    QString holder;
    NodeLock held;
    QVERIFY(held.take(node, holder));
    HidrawBackend backend;
    HidOpenFailure failure;
    QCOMPARE(backend.open(node, failure), nullptr);
    QVERIFY(failure.inUse);
    QVERIFY(!failure.accessDenied());
    QCOMPARE(failure.holder, ownProcess());
}

void NodeLockTest::holderNamed_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("words");
    QTest::newRow("the window") << "glowtag"
                                << "send"
                                << "the Glowtag window (process %1)";
    QTest::newRow("the tool") << "glowtag-cli"
                              << "send"
                              << "glowtag-cli send (process %1)";
    // What a process says of itself is repeated only when it is a plain command word.
    QTest::newRow("odd command") << "glowtag-cli"
                                 << "se\x1b[2Jnd"
                                 << "glowtag-cli (process %1)";
    // For an unknown program even a plain command word is left out.
    QTest::newRow("another program") << "hexdump"
                                     << "send"
                                     << "another program (process %1)";
}

// A shell that has the node open runs on as a process named `program` with `command` as its first
// argument: the script of that name, which waits for its input.
void NodeLockTest::holderNamed()
{
    QFETCH(QString, program);
    QFETCH(QString, command);
    QFETCH(QString, words);
    const QTemporaryDir folder;
    const QString node = standIn(folder);
    QFile script(folder.filePath(command));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("read -r line\n");
    script.close();

    QProcess holder;
    holder.setWorkingDirectory(folder.path());
    // Descriptor 3 stays open across the second exec, which also keeps the process number, so the
    // renamed process has the node open under the number the test knows. It takes no lock: an open
    // descriptor is enough to be named.
    holder.start(QStringLiteral("bash"),
                 {QStringLiteral("-c"), QStringLiteral("exec 3<\"$1\"; exec -a \"$2\" bash \"$3\""),
                  QStringLiteral("bash"), node, program, command});
    QVERIFY(holder.waitForStarted(WaitLimitMs));
    // Polled, because the start is reported before the shell has opened the node and taken its new
    // name.
    QTRY_COMPARE_WITH_TIMEOUT(NodeLock::holderOf(node), words.arg(holder.processId()), WaitLimitMs);
    // The end of its input ends the script's read, and with it the process.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(WaitLimitMs));
}
