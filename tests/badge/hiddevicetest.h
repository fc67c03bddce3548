#pragma once

#include <QObject>

// One device's serial number, report writes and input reports through the reading thread.
class HidDeviceTest : public QObject
{
    Q_OBJECT
private slots:
    void serialNumber_data();
    void serialNumber();
    void serialNumberKeptUnlessEmpty();
    void writeReport_data();
    void writeReport();
    void reportsReachHandlerOnMainThread();
    void clearingHandlerWhileReportWaits();
    void freshConnectionAfterFailedCall_data();
    void freshConnectionAfterFailedCall();
    void noFreshConnectionToAnotherDevice_data();
    void noFreshConnectionToAnotherDevice();
};
