#pragma once

#include <QObject>

// A badge that is pulled out, or whose write fails, before each report of a readback and of an
// upload in turn: the window always ends as defined, and the next badge is taken up.
class TFormMainFaultTest : public QObject
{
    Q_OBJECT
private slots:
    void readbackFaultAtEveryReport_data();
    void readbackFaultAtEveryReport();
    void uploadFaultAtEveryReport_data();
    void uploadFaultAtEveryReport();
};
