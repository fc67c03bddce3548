#pragma once

#include "hidconnection.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

// Reads one device's input reports on a thread of its own. Either it hands them to the main
// thread, waiting until they have been handled there, so that reports reach the program only while
// the main thread processes events; reports that are already waiting in the device are then read
// together and handed over as one batch. Or it gives each report to the delivery on the reading
// thread itself, for a receiver that keeps its own guarded queue and so costs no hand-over at all.
class HidReader
{
public:
    // Gets one report as the connection read it: [report ID, data...].
    using Delivery = std::function<void(const std::uint8_t* report, int size)>;
    enum class HandOver { MainThread, ReadingThread };

    // Runs on the reading thread after the reports that were read together have all been
    // delivered there.
    using BatchEnd = std::function<void()>;

    // Must be created on the main thread when reports go to it; starts reading at once.
    // `batchEnd` is used only when the reports are delivered on the reading thread.
    HidReader(std::shared_ptr<HidConnection> connection, Delivery delivery,
              HandOver handOver = HandOver::MainThread, BatchEnd batchEnd = {});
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
    // Reads and delivers on the reading thread until stopped or failed.
    static void runDirect(HidConnection& connection, Shared& shared);
    // Runs on the main thread: hands over the waiting batch, then tells the reading thread.
    static void deliverBatch(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> shared;
    std::thread thread;
};
