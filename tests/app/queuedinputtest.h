#pragma once

#include <QObject>

// Input that queued up while the window was busy is dropped; everything else still runs.
class QueuedInputTest : public QObject
{
    Q_OBJECT
private slots:
    void dropsInputKeepsOtherEvents();
};
