#pragma once

#include <QObject>

// One window per data folder: a second start finds the window that holds the folder and asks it
// to come forward, and only a folder no live window holds is taken.
class SingleWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void secondStart_data();
    void secondStart();
};
