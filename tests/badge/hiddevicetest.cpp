/*
 * Each test builds a fixture that joins a THidDevice to a simulated device through a simulated
 * backend, then checks both what the calls return and what the simulated side counted or recorded.
 * The open and close counts show when a connection is made, kept or replaced, which the return
 * values alone would not tell. Rows from the data functions run in a new fixture each, so no
 * connection or stored serial number passes from one row to the next.
 */
#include "hiddevicetest.h"

#include "simulatedbackend.h"
#include "thiddevice.h"

#include <QTest>

#include <chrono>

namespace
{

constexpr int WaitLimitMs = 5000;

const std::uint8_t EmptyReport[9] = {};

struct DeviceFixture {
    SimulatedBackend backend;
    // Members are built in the order they are declared: the device below takes the backend and
    // this object's info, so both must stand before it.
    std::shared_ptr<SimulatedDevice> simulated = std::make_shared<SimulatedDevice>(
        HidDeviceInfo{"/dev/hidraw7", 0x04D9, 0xE002, QString()}, QString());
    THidDevice device{backend, simulated->info()};

    DeviceFixture() { backend.addDevice(simulated, SimulatedBackend::Notice::Later); }

    bool write()
    {
        int written = 0;
        return device.WriteReport(EmptyReport, 9, written);
    }

    // Reads one report as [report ID, data...]; `result` gets ReadReport's result.
    QByteArray read(int timeoutMs, int& result)
    {
        QByteArray report;
        result =
            device.ReadReport(timeoutMs, [&report](THidDevice*, std::uint8_t id,
                                                   const std::uint8_t* data, std::uint16_t size) {
                // The ID arrives apart from the data and is put back in front, so that a result
                // compares directly with the bytes queued. Without a callback the array stays
                // empty.
                report = QByteArray(1, static_cast<char>(id)) +
                         QByteArray(reinterpret_cast<const char*>(data), size);
            });
        return report;
    }

    // A failed write or read.
    void failOneCall(bool read)
    {
        if (read) {
            simulated->queueReadFailure();
            int result = 0;
            this->read(WaitLimitMs, result);
            QCOMPARE(result, -1);
            return;
        }
        simulated->failWritesFrom(0, -1);
        QVERIFY(!write());
        // Lifts the failure again, so that the next call meets a device that takes writes and only
        // the connection has a failure behind it.
        simulated->failWritesFrom(-1, 0);
    }
};

} // namespace

void HidDeviceTest::serialNumber_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    const QString units254(254, QChar(0xAA55));
    QTest::newRow("as stored") << QString("AB\nC") << QString("AB\nC");
    // Five units are stored and the zero is the third, so two remain.
    QTest::newRow("cut at zero unit") << QString("AB") + QChar(0) + "CD" << QString("AB");
    QTest::newRow("254 units kept") << units254 << units254;
    // 257 units are stored, and the last three are dropped.
    QTest::newRow("cut to 254 units") << units254 + "xyz" << units254;
}

void HidDeviceTest::serialNumber()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    DeviceFixture fixture;
    fixture.simulated->setSerialNumber(stored);
    QCOMPARE(fixture.device.SerialNumber(), expected);
    // The serial number is had without opening a connection to the device.
    QCOMPARE(fixture.simulated->openCount(), 0);
}

void HidDeviceTest::serialNumberKeptUnlessEmpty()
{
    DeviceFixture fixture;
    // An empty answer is not kept: the next call asks again and finds "first", which then stays
    // although the device changes its own.
    QCOMPARE(fixture.device.SerialNumber(), QString());
    fixture.simulated->setSerialNumber("first");
    QCOMPARE(fixture.device.SerialNumber(), QString("first"));
    fixture.simulated->setSerialNumber("second");
    QCOMPARE(fixture.device.SerialNumber(), QString("first"));
}

void HidDeviceTest::writeReport_data()
{
    QTest::addColumn<bool>("openFails");
    QTest::addColumn<int>("deviceResult"); // what the device's write gives, 0 = all taken
    QTest::addColumn<bool>("expectedSuccess");
    QTest::addColumn<int>("expectedWritten");
    QTest::newRow("taken") << false << 0 << true << 9;
    // A short count is still a success for WriteReport; the caller has to compare the written
    // count, here 5 of 9, to notice it.
    QTest::newRow("short count") << false << 5 << true << 5;
    QTest::newRow("refused") << false << -1 << false << 0;
    QTest::newRow("cannot open") << true << 0 << false << 0;
}

void HidDeviceTest::writeReport()
{
    QFETCH(bool, openFails);
    QFETCH(int, deviceResult);
    QFETCH(bool, expectedSuccess);
    QFETCH(int, expectedWritten);
    DeviceFixture fixture;
    fixture.simulated->setOpenFails(openFails);
    // Counting starts at 0, so the first write is taken and the second, on the connection already
    // open, gets this result.
    if (deviceResult != 0)
        fixture.simulated->failWritesFrom(1, deviceResult);

    const std::uint8_t report[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // A value no row expects, so a call that left the count untouched would show.
    int written = -1;
    QCOMPARE(fixture.device.WriteReport(report, 9, written), !openFails);
    QCOMPARE(fixture.device.WriteReport(report, 9, written), expectedSuccess);
    QCOMPARE(written, expectedWritten);
    // Both writes share one connection, and a failed open is not counted.
    QCOMPARE(fixture.simulated->openCount(), openFails ? 0 : 1);
    if (!openFails) {
        const QByteArray expected(reinterpret_cast<const char*>(report), 9);
        // The simulated device records a report even when it refuses it or takes it in part, so
        // both writes appear in every row that opens.
        QCOMPARE(fixture.simulated->outputReports(), QList<QByteArray>({expected, expected}));
    }
}

void HidDeviceTest::readReport()
{
    DeviceFixture fixture;
    // Differs from the results checked here, so the 0 below must come from the read itself: no
    // report within the wait, which is no failure.
    int result = -2;
    QCOMPARE(fixture.read(0, result), QByteArray());
    QCOMPARE(result, 0);

    const QByteArray answer = QByteArray::fromHex("000102030405060708");
    const QByteArray numbered = QByteArray::fromHex("02aa");
    // An ID without data still counts as a report: the callback gets size 0 and the result is 1.
    const QByteArray idOnly = QByteArray::fromHex("00");
    for (const QByteArray& report : {answer, numbered, idOnly}) {
        fixture.simulated->queueInputReport(report);
        QCOMPARE(fixture.read(WaitLimitMs, result), report);
        QCOMPARE(result, 1);
    }
    // A report that comes while the read waits.
    fixture.simulated->queueInputReport(answer, std::chrono::milliseconds(20));
    QCOMPARE(fixture.read(WaitLimitMs, result), answer);
    QCOMPARE(fixture.simulated->openCount(), 1);
}

void HidDeviceTest::freshConnectionAfterFailedCall_data()
{
    QTest::addColumn<bool>("readFails");     // else a write fails
    QTest::addColumn<bool>("nextUseWrites"); // else it reads
    QTest::newRow("write failed, then write") << false << true;
    QTest::newRow("write failed, then read") << false << false;
    QTest::newRow("read failed, then write") << true << true;
    QTest::newRow("read failed, then read") << true << false;
}

void HidDeviceTest::freshConnectionAfterFailedCall()
{
    QFETCH(bool, readFails);
    QFETCH(bool, nextUseWrites);
    DeviceFixture fixture;
    QVERIFY(fixture.device.open());
    fixture.failOneCall(readFails);

    const QByteArray answer = QByteArray::fromHex("0033");
    fixture.simulated->queueInputReport(answer);
    int result = 0;
    if (nextUseWrites)
        QVERIFY(fixture.write());
    else
        QCOMPARE(fixture.read(WaitLimitMs, result), answer);
    // One open came before the failure and one with the next use; the failed connection was closed
    // once.
    QCOMPARE(fixture.simulated->openCount(), 2);
    QCOMPARE(fixture.simulated->closeCount(), 1);

    // The new connection serves both ways.
    if (nextUseWrites)
        QCOMPARE(fixture.read(WaitLimitMs, result), answer);
    QVERIFY(fixture.write());
    QCOMPARE(fixture.simulated->openCount(), 2);
}

void HidDeviceTest::noFreshConnectionToAnotherDevice_data()
{
    QTest::addColumn<bool>("nodeReused");
    QTest::newRow("device gone") << false;
    QTest::newRow("node taken by another device") << true;
}

void HidDeviceTest::noFreshConnectionToAnotherDevice()
{
    QFETCH(bool, nodeReused);
    DeviceFixture fixture;
    QVERIFY(fixture.device.open());
    fixture.failOneCall(false);

    fixture.backend.removeDevice(fixture.simulated, SimulatedBackend::Notice::Later);
    HidDeviceInfo next = fixture.simulated->info();
    // The path and the IDs stay those of the old device, so kernelName alone tells the two apart.
    next.kernelName = QStringLiteral("0003:04D9:E002.0002");
    const auto newcomer = std::make_shared<SimulatedDevice>(next, QString());
    if (nodeReused)
        fixture.backend.addDevice(newcomer, SimulatedBackend::Notice::Later);

    QVERIFY(!fixture.write());
    int result = 0;
    fixture.read(0, result);
    // With no wait at all, a quiet device would give 0; -1 shows that the read had no connection
    // to use.
    QCOMPARE(result, -1);
    // The newcomer must not be opened even for a moment, and the old device keeps the single open
    // from the start.
    QCOMPARE(newcomer->openCount(), 0);
    QCOMPARE(fixture.simulated->openCount(), 1);
}
