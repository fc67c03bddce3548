#include "hidreader.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>
#include <vector>

// Outlives the reader: a report handed to the main thread just before a stop may still be
// queued there, and it must find out that it is stale without touching the reader.
struct HidReader::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    bool waitingForMain = false;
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

void HidReader::run(std::shared_ptr<HidConnection> connection, std::shared_ptr<Shared> shared,
                    QObject* mainThreadContext)
{
    std::vector<std::uint8_t> buffer(MaxReportSize);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->stopping)
                return;
        }
        const int count = connection->read(buffer.data(), MaxReportSize, ReadTimeoutMs);
        if (count < 0)
            return; // the device is gone or broken: nothing more will come
        if (count == 0 || mainThreadContext == nullptr)
            continue;

        std::unique_lock<std::mutex> lock(shared->mutex);
        if (shared->stopping)
            return;
        shared->waitingForMain = true;
        lock.unlock();

        std::vector<std::uint8_t> report(buffer.begin(), buffer.begin() + count);
        QMetaObject::invokeMethod(
            mainThreadContext,
            [shared, report = std::move(report)] {
                Delivery delivery;
                {
                    std::lock_guard<std::mutex> guard(shared->mutex);
                    if (shared->stopping)
                        return;
                    delivery = shared->delivery;
                }
                delivery(report.data(), static_cast<int>(report.size()));
                {
                    std::lock_guard<std::mutex> guard(shared->mutex);
                    shared->waitingForMain = false;
                }
                shared->changed.notify_all();
            },
            Qt::QueuedConnection);

        lock.lock();
        shared->changed.wait(lock, [&] { return !shared->waitingForMain || shared->stopping; });
    }
}
