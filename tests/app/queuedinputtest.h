#pragma once

#include <QObject>

// Input that comes while it is blocked is dropped; everything else still runs.
class QueuedInputTest : public QObject
{
    Q_OBJECT
private slots:
    void dropsInputKeepsOtherEvents();
};
