#include "terminationsignalstest.h"

#include "terminationsignals.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <csignal>

void TerminationSignalsTest::signalsArriveOnTheMainThread_data()
{
    QTest::addColumn<int>("signalNumber");
    // Raised before anything listens, as while a program starts: kept, then delivered.
    QTest::addColumn<bool>("beforeListening");
    QTest::newRow("SIGTERM") << SIGTERM << false;
    QTest::newRow("SIGINT") << SIGINT << false;
    QTest::newRow("SIGHUP") << SIGHUP << false;
    QTest::newRow("SIGTERM before listening") << SIGTERM << true;
}

// A stop request from the session must reach the event loop instead of ending the process,
// so that the windows get to save and let go of the badge.
void TerminationSignalsTest::signalsArriveOnTheMainThread()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, beforeListening);
    TerminationSignals termination;
    if (beforeListening) {
        std::raise(signalNumber);
        QCoreApplication::processEvents();
    }
    QThread* receivingThread = nullptr;
    QObject::connect(&termination, &TerminationSignals::received,
                     [&receivingThread] { receivingThread = QThread::currentThread(); });
    QSignalSpy spy(&termination, &TerminationSignals::received);
    if (!beforeListening)
        std::raise(signalNumber);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.front().front().toInt(), signalNumber);
    QCOMPARE(receivingThread, QThread::currentThread());
}

// nohup and `trap '' HUP` hand the program a signal ignored: it stays ignored, and is so still
// once the handlers are gone.
void TerminationSignalsTest::ignoredSignalStaysIgnored()
{
    const auto previous = std::signal(SIGHUP, SIG_IGN);
    {
        TerminationSignals termination;
        QSignalSpy spy(&termination, &TerminationSignals::received);
        std::raise(SIGHUP);
        std::raise(SIGTERM);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.front().front().toInt(), SIGTERM);
    }
    QVERIFY(std::signal(SIGHUP, previous) == SIG_IGN);
}
