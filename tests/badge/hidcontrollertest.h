#pragma once

#include <QObject>

// The device list and its notices, check-out and check-in, against the simulated platform.
class HidControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void firstEnumerationRunsInEventLoop();
    void removalsComeBeforeArrivals();
    void checkOutOffersDevicesInListOrder();
    void checkOutPassesOverDeviceThatCannotBeOpened();
    void checkedOutDeviceLivesUntilCheckIn_data();
    void checkedOutDeviceLivesUntilCheckIn();
    void destructorNotifiesCheckedOutDevices();
    void changeDuringNoticesFollowsThem();
    void reusedNodeGivesRemovalAndArrival_data();
    void reusedNodeGivesRemovalAndArrival();
};
