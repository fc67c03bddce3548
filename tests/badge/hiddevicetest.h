#pragma once

#include <QObject>

// One device's serial number, report writes and reads, and its connection after a failed call.
class HidDeviceTest : public QObject
{
    Q_OBJECT
private slots:
    void serialNumber_data();
    void serialNumber();
    void serialNumberKeptUnlessEmpty();
    void writeReport_data();
    void writeReport();
    void readReport();
    void freshConnectionAfterFailedCall_data();
    void freshConnectionAfterFailedCall();
    void noFreshConnectionToAnotherDevice_data();
    void noFreshConnectionToAnotherDevice();
};
