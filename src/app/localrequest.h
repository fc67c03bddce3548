#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

// One request of a line to a LocalServer, and its answer, while the caller's event loop runs.
class LocalRequest
{
public:
    // The answer line, its end included.
    std::function<void(const QByteArray& line)> answered;
    // Nobody listens at the path, or the server went before it answered.
    std::function<void()> failed;

    LocalRequest();
    ~LocalRequest();
    LocalRequest(const LocalRequest&) = delete;
    LocalRequest& operator=(const LocalRequest&) = delete;

    // Connects to the server at `path` and sends `request`; one of the two is told later, or at
    // once when the server cannot be reached.
    void send(const QString& path, const QByteArray& request);

private:
    void read();
    void fail();

    int descriptor = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray received;
};
