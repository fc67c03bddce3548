#pragma once

#include <QObject>

// The status line says what holds, in every state a badge can leave the window in.
class TFormMainStatusTest : public QObject
{
    Q_OBJECT
private slots:
    void wordsGoOnToASecondLine();
    void afterDeviceChange_data();
    void afterDeviceChange();
    void readingThenReady();
    void sentThenFailed();
    void unpluggedProblemDeviceClearsIt();
    void inUseBadgeTakenWhenFreed();
};
