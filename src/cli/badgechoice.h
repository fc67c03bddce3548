#pragma once

#include <QString>

#include <vector>

class HidBackend;
class THidController;
class THidDevice;

// Which plugged device a command takes: a badge, the one --device names when it names one, and
// to work on, one whose texts the tool can convert to its code page.
class BadgeChoice
{
public:
    // An empty `path` takes any badge.
    explicit BadgeChoice(const QString& path) : path(path) {}

    // A badge, and the one asked for. `wait` tells that such a badge came, and batch opens it
    // when its turn comes, so that opening it says why it cannot be used.
    bool isWanted(THidDevice& device) const;
    // Wanted, and its code page one the tool can use.
    bool isUsable(THidDevice& device) const;
    // Asked for, and ready as `list` says: a badge whose node opens and whose code page the tool
    // can use. Otherwise `why` says what is wrong with a badge asked for ("it names code page 16,
    // …", "no read/write access to …"), and stays empty for any other device. Opens the node and
    // closes it again. `inUse` tells whether another program holds the badge, which then may be
    // ready once it lets it go; `why` is then the whole sentence ("/dev/hidraw3 is in use by …").
    bool isReady(HidBackend& backend, THidDevice& device, QString& why, bool& inUse) const;
    // The first usable badge present; nullptr for none.
    THidDevice* firstUsable(THidController& controller) const;

    // The devices present: the controller hears of them on the event loop, which runs first.
    static std::vector<THidDevice*> present(THidController& controller);

private:
    // The node asked for, or any.
    bool isAsked(const THidDevice& device) const;

    QString path;
};
