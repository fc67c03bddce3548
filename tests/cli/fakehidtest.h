#pragma once

#include <QObject>

// The preloaded fake seen through the program's own backend, controller and report channel.
class FakeHidTest : public QObject
{
    Q_OBJECT
private slots:
    void probe_data();
    void probe();
    void badgeKeepsMemoryBetweenRuns();
};
