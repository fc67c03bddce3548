#pragma once

#include "badgechoice.h"
#include "hidbackend.h"

#include <QList>
#include <QString>

#include <vector>

class THidController;
class THidDevice;

// The badges at the batch desk that can be used, by BadgeChoice's rule. One that cannot is named
// once while it stays plugged in ("/dev/hidraw7 is not usable: …; unplug it") and never taken,
// neither to check the rows against nor to be written.
class UsableBadges
{
public:
    // `wanted`: only this node, when set.
    UsableBadges(HidBackend& backend, THidController& controller, const QString& wanted);

    // The usable badges present, in order of arrival; each new one is looked at once. Runs no
    // event loop, so that the desk may ask from within its notices.
    std::vector<THidDevice*> present();

private:
    struct Judged {
        HidDeviceInfo device;
        bool usable = false;
    };

    HidBackend& backend;
    THidController& controller;
    BadgeChoice choice;
    // Every attachment present that was looked at; one that goes is looked at again if it comes
    // back.
    QList<Judged> judged;
};
