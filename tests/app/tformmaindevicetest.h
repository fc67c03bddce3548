#pragma once

#include <QObject>

// The main window against the simulated platform: when it looks for a badge, which device it
// takes, and that it gives the badge back before its controller goes.
class TFormMainDeviceTest : public QObject
{
    Q_OBJECT
private slots:
    void noDeviceLeavesWindowAlone();
    void badgeAtStartUpTakenInEventLoop();
    void arrival_data();
    void arrival();
    void arrivalWhileBadgeHeld();
    void unplugOfHeldBadgeTakesUpTheNext();
    void formDestroyChecksBadgeIn();
};
