#include "badgedescriptortest.h"
#include "hidcontrollertest.h"
#include "hiddevicetest.h"
#include "hidrawbackendtest.h"
#include "reportdescriptortest.h"
#include "simulatedbadgetest.h"
#include "usbserialdecodertest.h"

#include <QApplication>
#include <QTest>

// Runs every test class of this area; the exit status counts the failed ones.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        BadgeDescriptorTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        HidControllerTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        HidDeviceTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        UsbSerialDecoderTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        ReportDescriptorTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        SimulatedBadgeTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    {
        HidrawBackendTest test;
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}
