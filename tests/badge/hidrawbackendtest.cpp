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
    QCOMPARE(backend.open(missing), nullptr);
    QCOMPARE(backend.serialNumber(missing), QString());
}
