#pragma once

#include <QObject>

// The main window with a simulated badge: what a readback shows, what "&Send" writes, and what
// happens when the badge goes, fails or the window closes in the middle.
class TFormMainBadgeTest : public QObject
{
    Q_OBJECT
private slots:
    void readbackFillsTheWindow();
    void readbackFailure_data();
    void readbackFailure();
    void blankBadgeCanBeProgrammed();
    void sendWritesWhatTheControlsShow();
    void sendStopsAtFirstFailingWrite_data();
    void sendStopsAtFirstFailingWrite();
    void readBackAndSentAgainKeepsTheMemory();
    void textsReadBackAndSentAgain_data();
    void textsReadBackAndSentAgain();
    void tinySlotsGetNoRecordLongerThanTheSlot();
    void secondBadgeTakenWhenTheFirstGoes();
    void unplugDuringReadback();
    void endingDuringReadback_data();
    void endingDuringReadback();
    void endingDuringUpload_data();
    void endingDuringUpload();
    void windowLivesDuringReadback();
    void destroyedDuringReadbackWithinOneWait();
    void noInputDuringUpload();
};
