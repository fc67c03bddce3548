#pragma once

#include <QtGlobal>

// A udev monitor that hears only the scenario's changes: each change makes the descriptor of
// every monitor readable, as a udev event would.
class FakeMonitor
{
public:
    FakeMonitor();
    ~FakeMonitor();
    FakeMonitor(const FakeMonitor&) = delete;
    FakeMonitor& operator=(const FakeMonitor&) = delete;

    int fd() const { return eventFd; }
    // Consumes the pending notices; false when there were none.
    bool take();

    // Whether `pointer` is a monitor made here rather than by libudev.
    static bool isFake(const void* pointer);
    static void announceChange();

private:
    int eventFd = -1;
};
