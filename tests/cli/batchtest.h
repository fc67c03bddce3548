#pragma once

#include <QObject>

// glowtag-cli batch at a simulated desk: badges plugged, pulled, plugged again and doubled while
// it runs, each badge's memory against its row and the log against what happened; and the CSV
// reader's edge cases.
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
    void refusedBeforeAnything_data();
    void refusedBeforeAnything();
    void csv_data();
    void csv();
};
