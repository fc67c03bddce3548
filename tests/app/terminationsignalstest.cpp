#include "terminationsignalstest.h"

#include "terminationsignals.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <csignal>

void TerminationSignalsTest::signalsArriveOnTheMainThread_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// A stop request from the session must reach the event loop instead of ending the process,
// so that the windows get to save and let go of the badge.
void TerminationSignalsTest::signalsArriveOnTheMainThread()
{
    QFETCH(int, signalNumber);
    TerminationSignals termination;
    QThread* receivingThread = nullptr;
    QObject::connect(&termination, &TerminationSignals::received,
                     [&receivingThread] { receivingThread = QThread::currentThread(); });
    QSignalSpy spy(&termination, &TerminationSignals::received);
    std::raise(signalNumber);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.front().front().toInt(), signalNumber);
    QCOMPARE(receivingThread, QThread::currentThread());
}
