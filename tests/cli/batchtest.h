#pragma once

#include <QObject>

// glowtag-cli batch at a simulated desk: badges plugged, pulled, plugged again and doubled while
// it runs, each badge's memory against its row and the log against what happened, a log held by
// another run, cut off or on a full disk; and the edge cases of the CSV and log readers.
class BatchTest : public QObject
{
    Q_OBJECT
private slots:
    void desk_data();
    void desk();
    void interruptThenResume();
    void signalsWithBadgesInHand_data();
    void signalsWithBadgesInHand();
    void eachPictureIsReadOnce();
    void oneBatchPerLog_data();
    void oneBatchPerLog();
    void cutLogThenTwoResumes();
    void logOnAFullDisk();
    void logLines_data();
    void logLines();
    void refusedBeforeAnything_data();
    void refusedBeforeAnything();
    void csv_data();
    void csv();
    void statusCut_data();
    void statusCut();
};
