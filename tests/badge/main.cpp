/*
 * Runs the badge test classes in one program and returns their joint result as its exit code. The
 * application object comes first because tests process events, and it takes its own options out of
 * the arguments before runTests sees them.
 */
#include "badgedescriptortest.h"
#include "badgereadertest.h"
#include "badgesessiontest.h"
#include "badgewritertest.h"
#include "hidcontrollertest.h"
#include "hiddevicetest.h"
#include "hidrawbackendtest.h"
#include "hidrawconnectiontest.h"
#include "reportchanneltest.h"
#include "reportdescriptortest.h"
#include "simulatedbadgetest.h"
#include "testrunner.h"
#include "usbserialdecodertest.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runTests<BadgeDescriptorTest, HidControllerTest, HidDeviceTest, UsbSerialDecoderTest,
                    ReportDescriptorTest, SimulatedBadgeTest, HidrawBackendTest,
                    HidrawConnectionTest, ReportChannelTest, BadgeReaderTest, BadgeWriterTest,
                    BadgeSessionTest>(argc, argv);
}
