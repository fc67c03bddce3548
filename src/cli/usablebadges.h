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
// neither to check the rows against nor to be written. One in use by another program is named once
// too, and looked at again at each call until it is free.
class UsableBadges
{
public:
    // `wanted`: only this node, when set.
    UsableBadges(HidBackend& backend, THidController& controller, const QString& wanted);

    // The usable badges present, in order of arrival; each new one is looked at once. Runs no
    // event loop, so that the desk may ask from within its notices.
    std::vector<THidDevice*> present();
    // Whether a badge present was in use by another program when last looked at: its lock goes
    // with no notice, so the caller asks again in a while.
    bool anyInUse() const;

private:
    struct Judged {
        HidDeviceInfo device;
        bool usable = false;
        // In use by another program: looked at again; `why` as last said.
        bool inUse = false;
        QString why;
    };

    HidBackend& backend;
    THidController& controller;
    BadgeChoice choice;
    // Every attachment present that was looked at; one that goes is looked at again if it comes
    // back.
    QList<Judged> judged;
};
