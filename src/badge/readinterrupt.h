#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Cuts a blocking read on another thread short: a signal aimed at that thread makes the poll
// inside the read return at once with EINTR, which the connection takes as "no data". SIGURG is
// used, whose default action is to ignore it, so that a signal that comes before the handler is in
// place ends nothing.
class ReadInterrupt
{
public:
    // Installs the handler once per process, with SA_RESTART, unless the program has its own.
    static void prepare();
    // On a thread whose reads may be cut short: lets the signal through a mask that the thread may
    // have inherited.
    static void acceptOnThisThread();
    // Sends the signal to `thread` until `ended` holds, waiting on `changed` in between at doubling
    // intervals: a signal that comes just before the thread starts its read does not end that read.
    // `lock` holds the mutex that guards what `ended` looks at.
    static void untilEnded(std::thread::native_handle_type thread,
                           std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                           const std::function<bool()>& ended);
};
