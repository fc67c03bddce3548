#include "hidreader.h"

#include "readinterrupt.h"

#include <QCoreApplication>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

// Outlives the reader: a delivery queued on the main thread just before a stop may still run
// there, and it must find out that it is stale without touching the reader.
struct HidReader::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    bool ended = false;
    // The main thread is handing a batch over.
    bool delivering = false;
    std::atomic<bool> failed{false};
    // Read but not yet handed over, oldest first.
    std::deque<std::vector<std::uint8_t>> waiting;
    // Used on the main thread only.
    Delivery delivery;
};

HidReader::HidReader(std::shared_ptr<HidConnection> connection, Delivery delivery)
    : shared(std::make_shared<Shared>())
{
    shared->delivery = std::move(delivery);
    ReadInterrupt::prepare();
    thread =
        std::thread(&HidReader::run, std::move(connection), shared, QCoreApplication::instance());
}

HidReader::~HidReader()
{
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->stopping = true;
    shared->changed.notify_all();
    ReadInterrupt::untilEnded(thread.native_handle(), lock, shared->changed,
                              [this] { return shared->ended; });
    lock.unlock();
    thread.join();
}

bool HidReader::failed() const
{
    return shared->failed;
}

void HidReader::run(std::shared_ptr<HidConnection> connection, std::shared_ptr<Shared> shared,
                    QObject* mainThreadContext)
{
    ReadInterrupt::acceptOnThisThread();
    // Tells a stop that waits for this thread that it has ended, however it ends.
    struct EndNotice {
        Shared& shared;
        ~EndNotice()
        {
            std::lock_guard<std::mutex> lock(shared.mutex);
            shared.ended = true;
            shared.changed.notify_all();
        }
    } endNotice{*shared};

    std::vector<std::uint8_t> buffer(MaxReportSize);
    std::deque<std::vector<std::uint8_t>> batch;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->stopping)
                return;
        }
        int count = connection->read(buffer.data(), MaxReportSize, ReadTimeoutMs);
        if (count < 0) {
            shared->failed = true; // the device is gone or broken: nothing more will come
            return;
        }
        if (count == 0 || mainThreadContext == nullptr)
            continue;
        batch.emplace_back(buffer.begin(), buffer.begin() + count);
        // Whatever the device holds already joins the batch; a failure shows again at the
        // next blocking read, after the batch has been handed over.
        while (batch.size() < MaxBatch &&
               (count = connection->read(buffer.data(), MaxReportSize, 0)) > 0)
            batch.emplace_back(buffer.begin(), buffer.begin() + count);

        std::unique_lock<std::mutex> lock(shared->mutex);
        if (shared->stopping)
            return;
        shared->waiting = std::move(batch);
        batch.clear();
        QMetaObject::invokeMethod(
            mainThreadContext, [shared] { deliverBatch(shared); }, Qt::QueuedConnection);
        shared->changed.wait(lock, [&] {
            return (shared->waiting.empty() && !shared->delivering) || shared->stopping;
        });
    }
}

void HidReader::deliverBatch(std::shared_ptr<Shared> shared)
{
    std::deque<std::vector<std::uint8_t>> batch;
    Delivery delivery;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->stopping || shared->waiting.empty())
            return;
        batch = std::move(shared->waiting);
        shared->waiting.clear();
        shared->delivering = true;
        delivery = shared->delivery;
    }
    for (const std::vector<std::uint8_t>& report : batch) {
        // A delivery may stop this reader, or release the device behind it.
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->stopping)
                break;
        }
        delivery(report.data(), static_cast<int>(report.size()));
    }
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->delivering = false;
    }
    shared->changed.notify_all();
}
