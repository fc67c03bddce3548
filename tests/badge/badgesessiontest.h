#pragma once

#include <QObject>

// The one transfer at a time on the session's worker: its notices, its stop, and device changes
// held while it runs; sessions of several badges at once, each on its own worker; and one badge
// held by one session at a time.
class BadgeSessionTest : public QObject
{
    Q_OBJECT
private slots:
    void readbackRunsOnWorker();
    void callersJobEndsWithItsResult();
    void stopEndsWaitAtOnce();
    void deviceChangeHeldUntilJobEnds();
    void noSecondJobWhileOneRuns();
    void stoppedUploadEndsWhole_data();
    void stoppedUploadEndsWhole();
    void sessionsSideBySide();
    void secondSessionWaitsForTheFirst();
};
