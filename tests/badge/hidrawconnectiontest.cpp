#include "hidrawconnectiontest.h"

#include "badgesession.h"
#include "hidrawbackend.h"
#include "simulatedbadge.h"
#include "socketbackend.h"
#include "sockethidraw.h"
#include "thiddevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

namespace
{
constexpr int WaitLimitMs = 5000;

struct SocketDevice {
    SocketHidraw node;
    HidrawBackend backend;
    THidDevice device{backend, HidDeviceInfo{SocketHidraw::path(), 0x04D9, 0xE002, QString()}};

    bool send(const QByteArray& data)
    {
        return node.send(reinterpret_cast<const std::uint8_t*>(data.constData()),
                         static_cast<int>(data.size()));
    }

    bool write(const QByteArray& report)
    {
        int written = 0;
        return device.WriteReport(reinterpret_cast<const std::uint8_t*>(report.constData()),
                                  static_cast<int>(report.size()), written) &&
               written == report.size();
    }

    // One input report as [report ID, data...]; empty when none came within the wait.
    QByteArray read()
    {
        QByteArray report;
        device.ReadReport(WaitLimitMs, [&report](THidDevice*, std::uint8_t id,
                                                 const std::uint8_t* data, std::uint16_t size) {
            report = QByteArray(1, static_cast<char>(id)) +
                     QByteArray(reinterpret_cast<const char*>(data), size);
        });
        return report;
    }
};
} // namespace

void HidrawConnectionTest::reportsBothWays()
{
    SocketDevice fixture;
    QVERIFY(fixture.device.open());
    QVERIFY(fixture.node.opened());

    const QByteArray command = QByteArray::fromHex("0055aa010000000800");
    QVERIFY(fixture.write(command));
    QCOMPARE(fixture.node.receive(WaitLimitMs), command);

    // The badge numbers no reports, so each arrives with report ID 0 put in front.
    QVERIFY(fixture.send(QByteArray::fromHex("0102030405060708")));
    QVERIFY(fixture.send(QByteArray::fromHex("aa")));
    QCOMPARE(fixture.read(), QByteArray::fromHex("000102030405060708"));
    QCOMPARE(fixture.read(), QByteArray::fromHex("00aa"));
}

// A job waits for an answer that never comes, the worker in its read of the node. Stopping the
// session cuts that read short instead of waiting out its slice of the wait, and the badge can be
// checked in at once.
void HidrawConnectionTest::sessionStopCutsTheWorkersRead()
{
    SocketHidraw node;
    SocketBackend backend(SimulatedBadge::descriptor(1, 8, 8, 256, 512));
    constexpr int stops = 3;
    for (int stop = 0; stop < stops; ++stop) {
        // A stopped session serves no further job.
        BadgeSession session(backend);
        QCoreApplication::processEvents(); // the controller's first enumeration
        QVERIFY(session.checkOut([](THidDevice*) { return true; }));
        QVERIFY(session.start([](ReportChannel& channel) {
            std::uint8_t byte = 0;
            return channel.ReadMemory(&byte, 1, 0);
        }));
        QCOMPARE(node.receive(WaitLimitMs), SimulatedBadge::readCommandReport(0, 1));
        // Into its read, most of the time; a stop before it is seen without a cut.
        QThread::msleep(stop);

        QElapsedTimer clock;
        clock.start();
        session.stop();
        const qint64 elapsedMs = clock.elapsed();
        QVERIFY2(elapsedMs < ReportChannel::ReadSliceMs / 2,
                 qPrintable(QStringLiteral("the stop took %1 ms").arg(elapsedMs)));
        QVERIFY(!session.busy());
        session.checkIn();
        QCOMPARE(session.device(), nullptr);
    }
}
