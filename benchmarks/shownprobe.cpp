// Preloaded into a window program: writes "shown <monotonic ns>" on standard output once the
// first top-level window has been exposed and drawn, so that a benchmark can time start-up of a
// program it cannot change. Both programs compared carry it alike.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace
{
class ShownProbe : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!Reported && event->type() == QEvent::Expose) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isTopLevel() && window->isExposed()) {
                Reported = true;
                // Queued: runs once the expose, and with it the first paint, is handled.
                QTimer::singleShot(0, this, &ShownProbe::report);
            }
        }
        return false;
    }

private:
    void report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        char line[64];
        const int length = std::snprintf(line, sizeof line, "shown %lld\n",
                                         now.tv_sec * 1000000000LL + now.tv_nsec);
        if (length > 0 && ::write(STDOUT_FILENO, line, static_cast<std::size_t>(length)) < 0)
            std::perror("shown probe");
    }

    bool Reported = false;
};

void installProbe()
{
    auto* probe = new ShownProbe;
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
