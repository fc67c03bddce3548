#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread, so that a program
// stopped by its session or a terminal still shuts down its windows properly: the held badge
// is let go and the edits of the "Custom" font are saved. A signal the program inherited as
// ignored (nohup, `trap '' INT`) stays ignored, as its caller asked. Made first thing in main,
// even before the application object, it keeps every signal that comes until something
// connects to received(), which then hears of those first; while nothing is connected, they
// wait. Only one may exist at a time.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // From now on a signal ends the program at once, as it would with no handler, and one kept
    // and not yet delivered ends it now: for a program, or a part of one, with nothing to finish.
    void passOn();
    // Ends the program by `signalNumber` as though no handler had been there, so that its caller
    // sees it die by that signal (a shell then says 130 for SIGINT). What must be flushed or let
    // go must be so before. Returns only when the signal cannot end the program.
    static void endBy(int signalNumber);

signals:
    // `signalNumber` is SIGTERM, SIGINT or SIGHUP.
    void received(int signalNumber);

protected:
    // Delivery runs while something is connected, which needs the application object and its
    // event loop by then.
    void connectNotify(const QMetaMethod& signal) override;

private:
    static constexpr std::array<int, 3> handledSignals{SIGTERM, SIGINT, SIGHUP};

    static void handle(int signalNumber);
    void deliverOne();

    int sockets[2] = {-1, -1};
    // What each of handledSignals had before; SIG_IGN where it stays so.
    std::array<struct sigaction, handledSignals.size()> found{};
    QSocketNotifier* notifier = nullptr;
};
