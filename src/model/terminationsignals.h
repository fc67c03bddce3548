#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread, so that a program
// stopped by its session or a terminal still shuts down its windows properly: the held badge
// is let go and the edits of the "Custom" font are saved. Only one may exist at a time.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    // `signalNumber` is SIGTERM, SIGINT or SIGHUP.
    void received(int signalNumber);

private:
    static void handle(int signalNumber);

    int sockets[2] = {-1, -1};
    QSocketNotifier* notifier = nullptr;
};
