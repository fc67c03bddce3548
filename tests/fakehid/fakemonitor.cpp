#include "fakemonitor.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include <sys/eventfd.h>
#include <unistd.h>

namespace
{

// The monitors alive; a change is announced from the timeline thread to all of them.
struct Registry {
    std::mutex mutex;
    std::vector<FakeMonitor*> monitors;
};

Registry& registry()
{
    // Never destroyed: the timeline thread may still announce while the process exits.
    static Registry* const instance = new Registry;
    return *instance;
}

} // namespace

FakeMonitor::FakeMonitor() : eventFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.monitors.push_back(this);
}

FakeMonitor::~FakeMonitor()
{
    Registry& all = registry();
    {
        std::lock_guard<std::mutex> lock(all.mutex);
        all.monitors.erase(std::remove(all.monitors.begin(), all.monitors.end(), this),
                           all.monitors.end());
    }
    if (eventFd >= 0)
        close(eventFd);
}

bool FakeMonitor::take()
{
    std::uint64_t count = 0;
    return eventFd >= 0 && read(eventFd, &count, sizeof count) == sizeof count;
}

bool FakeMonitor::isFake(const void* pointer)
{
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    return std::find(all.monitors.begin(), all.monitors.end(), pointer) != all.monitors.end();
}

void FakeMonitor::announceChange()
{
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    const std::uint64_t one = 1;
    for (const FakeMonitor* monitor : all.monitors) {
        // A write can fail only on a full counter, and then the program looks anyway.
        [[maybe_unused]] const ssize_t written = write(monitor->eventFd, &one, sizeof one);
    }
}
