#pragma once

#include <QObject>

// A device opened through the system's hidapi on a socket pair: reports both ways, and stopping a
// session's worker, which may not wait out the read it is in.
class HidrawConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    void reportsBothWays();
    void sessionStopCutsTheWorkersRead();
};
