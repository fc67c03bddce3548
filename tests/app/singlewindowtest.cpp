#include "singlewindowtest.h"

#include "singlewindow.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <limits>
#include <memory>

namespace
{
constexpr char LockFileName[] = "glowtag.lock";

// A lock as a program leaves it when it crashes: written by QLockFile, naming a process that is
// not running.
bool writeCrashedLock(const QString& folder)
{
    const QString model = QDir(folder).filePath(QStringLiteral("model.lock"));
    QByteArray content;
    {
        QLockFile lock(model);
        QFile written(model);
        if (!lock.tryLock(0) || !written.open(QIODevice::ReadOnly))
            return false;
        content = written.readAll();
    }
    const qsizetype pidEnd = content.indexOf('\n');
    if (pidEnd < 0)
        return false;
    content.replace(0, pidEnd, QByteArray::number(std::numeric_limits<int>::max()));
    QFile lock(QDir(folder).filePath(QLatin1String(LockFileName)));
    return lock.open(QIODevice::WriteOnly) && lock.write(content) == content.size();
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
    shown.showMinimized();
    auto first = std::make_unique<SingleWindow>(folder);
    QLockFile silent(QDir(folder).filePath(QLatin1String(LockFileName)));
    if (holder == QLatin1String("crashed")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeCrashedLock(folder));
    } else if (holder == QLatin1String("silent")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(silent.tryLock(0));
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
