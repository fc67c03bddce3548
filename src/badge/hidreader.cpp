#include "hidreader.h"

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
    std::atomic<bool> failed{false};
    // Read but not yet handed over, oldest first.
    std::deque<std::vector<std::uint8_t>> waiting;
    Delivery delivery; // used on the main thread only
};

HidReader::HidReader(std::shared_ptr<HidConnection> connection, Delivery delivery)
    : shared(std::make_shared<Shared>())
{
    shared->delivery = std::move(delivery);
    thread =
        std::thread(&HidReader::run, std::move(connection), shared, QCoreApplication::instance());
}

HidReader::~HidReader()
{
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->stopping = true;
    }
    shared->changed.notify_all();
    thread.join();
}

bool HidReader::failed() const
{
    return shared->failed;
}

void HidReader::run(std::shared_ptr<HidConnection> connection, std::shared_ptr<Shared> shared,
                    QObject* mainThreadContext)
{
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
            mainThreadContext,
            [shared, mainThreadContext] { deliverNext(shared, mainThreadContext); },
            Qt::QueuedConnection);
        shared->changed.wait(lock, [&] { return shared->waiting.empty() || shared->stopping; });
    }
}

void HidReader::deliverNext(const std::shared_ptr<Shared>& shared, QObject* mainThreadContext)
{
    std::vector<std::uint8_t> report;
    Delivery delivery;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->stopping || shared->waiting.empty())
            return;
        report = std::move(shared->waiting.front());
        delivery = shared->delivery;
    }
    delivery(report.data(), static_cast<int>(report.size()));
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->waiting.pop_front();
        if (shared->stopping)
            return;
        if (!shared->waiting.empty()) {
            // One report per event, so that each can be taken before the next arrives.
            QMetaObject::invokeMethod(
                mainThreadContext,
                [shared, mainThreadContext] { deliverNext(shared, mainThreadContext); },
                Qt::QueuedConnection);
            return;
        }
    }
    shared->changed.notify_all();
}
