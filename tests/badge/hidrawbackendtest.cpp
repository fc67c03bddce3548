/*
 * Runs the real backend on whatever the machine has: listed devices must have a path, an empty
 * list passes, and a missing node gives ENOENT without a connection.
 */
#include "hidrawbackendtest.h"

#include "hidrawbackend.h"

#include <QTest>

void HidrawBackendTest::worksWithoutTheDevice()
{
    HidrawBackend backend;
    const QList<HidDeviceInfo> devices = backend.enumerate();
    for (const HidDeviceInfo& info : devices)
        QVERIFY(!info.path.isEmpty());
    const QString missing = QStringLiteral("/dev/hidraw-glowtag-missing");
    HidOpenFailure failure;
    QCOMPARE(backend.open(missing, failure), nullptr);
    QCOMPARE(failure.error, ENOENT);
    QCOMPARE(backend.serialNumber(missing), QString());
}
