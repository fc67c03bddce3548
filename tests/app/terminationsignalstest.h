/*
 * Tests that termination signals reach the main thread and ignored ones stay ignored.
 */
#pragma once

#include <QObject>

class TerminationSignalsTest : public QObject
{
    Q_OBJECT
private slots:
    void signalsArriveOnTheMainThread_data();
    void signalsArriveOnTheMainThread();
    void ignoredSignalStaysIgnored();
};
