/*
 * Brings a data folder into one of four states, then lets a second SingleWindow claim it and
 * checks the outcome. Two states come from a first object that really claims the folder, the other
 * two from writing or locking the lock file directly. The first object has to claim the folder and
 * be given its widget through forwardTo() before the second claims, because that widget is what a
 * raised start brings forward.
 */
#include "singlewindowtest.h"

#include "singlewindow.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
// Has to be the name SingleWindow itself locks, or the crashed and silent rows would prepare a
// file that plays no part.
constexpr char LockFileName[] = "glowtag.lock";

// The lock file as a program that crashed leaves it: there, with its content, but held by none.
bool writeCrashedLock(const QString& folder)
{
    QFile lock(QDir(folder).filePath(QLatin1String(LockFileName)));
    return lock.open(QIODevice::WriteOnly) && lock.write("2147483647\nglowtag\n") > 0;
}

// Holds the folder's lock as another program would, answering nobody.
int holdLock(const QString& folder)
{
    const int descriptor =
        ::open(QFile::encodeName(QDir(folder).filePath(QLatin1String(LockFileName))),
               O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // An flock() lock belongs to the open file and not to the process, so it conflicts with
    // another open of the same file even inside this test. LOCK_NB makes a lock already taken fail
    // at once instead of waiting. The caller owns the returned descriptor and drops the lock by
    // closing it; -1 means it was not obtained.
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}
} // namespace

void SingleWindowTest::secondStart_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<SingleWindow::Start>("start");
    QTest::newRow("a window holds the folder") << "window" << SingleWindow::Start::Raised;
    QTest::newRow("the window has gone") << "gone" << SingleWindow::Start::Open;
    QTest::newRow("a program crashed holding it") << "crashed" << SingleWindow::Start::Open;
    // Locked by something that does not answer: ending beats a second window over its draft.
    QTest::newRow("a lock that does not answer") << "silent" << SingleWindow::Start::Unanswered;
}

void SingleWindowTest::secondStart()
{
    QFETCH(QString, holder);
    QFETCH(SingleWindow::Start, start);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Glowtag"));
    QWidget shown;
    // Starts minimized so that being brought forward can be seen: the last check expects it
    // restored for Raised and still minimized otherwise.
    shown.showMinimized();
    auto first = std::make_unique<SingleWindow>(folder);
    int silent = -1;
    // Closes the descriptor on every way out, including the early return of a failed check.
    const auto release = qScopeGuard([&silent] {
        if (silent >= 0)
            ::close(silent);
    });
    if (holder == QLatin1String("crashed")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeCrashedLock(folder));
    } else if (holder == QLatin1String("silent")) {
        QVERIFY(QDir().mkpath(folder));
        silent = holdLock(folder);
        QVERIFY(silent >= 0);
    } else {
        const SingleWindow::Outcome firstStart = first->claim();
        QCOMPARE(firstStart.start, SingleWindow::Start::Open);
        QVERIFY2(firstStart.message.isEmpty(), qPrintable(firstStart.message));
        first->forwardTo(&shown);
        if (holder == QLatin1String("gone"))
            first.reset();
    }

    SingleWindow second(folder);
    const SingleWindow::Outcome secondStart = second.claim();
    QCOMPARE(secondStart.start, start);
    if (start == SingleWindow::Start::Open) {
        QVERIFY2(secondStart.message.isEmpty(), qPrintable(secondStart.message));
        // The folder is the second's now, and it answers the next start.
        QCOMPARE(SingleWindow(folder).claim().start, SingleWindow::Start::Raised);
    } else {
        QVERIFY2(secondStart.message.contains(folder), qPrintable(secondStart.message));
    }
    QCOMPARE(shown.isMinimized(), start != SingleWindow::Start::Raised);
}
