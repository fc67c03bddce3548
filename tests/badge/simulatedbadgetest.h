#pragma once

#include <QObject>

// The simulated badge answers read and write commands as the real one does, with its knobs.
class SimulatedBadgeTest : public QObject
{
    Q_OBJECT
private slots:
    void readCommand_data();
    void readCommand();
    void writeCommand();
    void knobs_data();
    void knobs();
    void readFault_data();
    void readFault();
    void failingWrites();
    void removedBadgeRefusesReports();
};
