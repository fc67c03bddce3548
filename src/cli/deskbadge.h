#pragma once

#include "clibadge.h"

#include <QObject>
#include <QString>

#include <functional>

class HidBackend;
struct BadgeContent;

// One badge in hand at the batch desk, with a session of its own, so that its readback, upload
// and check run on a worker of their own beside the other badges'. The end of each step and its
// progress come back queued on the main thread: the desk may start the next step, or let the
// badge go, from there, once the session has finished with the notice.
class DeskBadge : public QObject
{
public:
    enum class Step { Opening, Reading, Writing, Verifying };
    using Ended = std::function<void(DeskBadge& badge, bool succeeded)>;

    // Nothing is taken until open(). `progressed` hears of each step's progress.
    DeskBadge(HidBackend& backend, const QString& path, int row, Ended ended,
              std::function<void()> progressed);

    // Takes the badge at the path; false, said on standard error, when it cannot be. Runs the
    // event loop once, for the session to list the devices.
    [[nodiscard]] bool open();
    // Each starts a step, whose end comes to `ended`; false when it cannot start.
    [[nodiscard]] bool read();
    [[nodiscard]] bool write(const BadgeContent& content);
    [[nodiscard]] bool verify();

    CliBadge& badge() { return held; }
    const QString& path() const { return node; }
    // The row it is given.
    int row() const { return given; }
    Step step() const { return now; }
    // The step's progress, 0 to `total`; 0 of 0 before its first notice.
    int done() const { return stepsDone; }
    int total() const { return stepsAll; }

private:
    void enter(Step step);

    CliBadge held;
    QString node;
    int given;
    Step now = Step::Opening;
    int stepsDone = 0;
    int stepsAll = 0;
};
