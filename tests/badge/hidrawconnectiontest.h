#pragma once

#include <QObject>

// A device opened through the system's hidapi on a socket pair: reports both ways through the
// reading thread, and stopping that thread or a session's worker, neither of which may wait out
// the read it is in.
class HidrawConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    void reportsBothWays();
    void stopInterruptsTheRead();
    void sessionStopCutsTheWorkersRead();
};
