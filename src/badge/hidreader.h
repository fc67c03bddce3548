#pragma once

#include "hidconnection.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

// Reads one device's input reports on a thread of its own and hands them to the main thread,
// waiting until they have been handled there, so that reports reach the program only while the
// main thread processes events; reports that are already waiting in the device are read together
// and handed over as one batch.
class HidReader
{
public:
    // Gets one report as the connection read it: [report ID, data...].
    using Delivery = std::function<void(const std::uint8_t* report, int size)>;

    // Must be created on the main thread; starts reading at once.
    HidReader(std::shared_ptr<HidConnection> connection, Delivery delivery);
    // Stops and joins the thread, also while a batch waits for the main thread. A read that is
    // waiting for the device is interrupted, so this does not wait out its time-out; no other
    // thread may write to the connection meanwhile, since hidapi sets its error text on that read.
    ~HidReader();
    HidReader(const HidReader&) = delete;
    HidReader& operator=(const HidReader&) = delete;

    // Whether reading stopped on its own because the connection failed.
    bool failed() const;

    // The longest a read waits for the device: the fallback for a stop whose interrupt is lost.
    static constexpr int ReadTimeoutMs = 100;
    // Room for the largest report the kernel hands out, report ID included.
    static constexpr int MaxReportSize = 4096;
    // Reports read ahead at most before they are handed over.
    static constexpr std::size_t MaxBatch = 64;

private:
    struct Shared;
    static void run(std::shared_ptr<HidConnection> connection, std::shared_ptr<Shared> shared,
                    QObject* mainThreadContext);
    // Runs on the main thread: hands over the waiting batch, then tells the reading thread.
    static void deliverBatch(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared;
    std::thread thread;
};
