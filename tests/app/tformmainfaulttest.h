#pragma once

#include <QObject>

// A badge that is pulled out, or whose write fails, before each report of a readback and of an
// upload in turn, or whose answer to each read of a readback in turn comes late, twice, short or
// not at all: the window always ends as defined, never shows other bytes than the badge's, and the
// next badge is taken up. A write that fails only once leaves the badge usable.
class TFormMainFaultTest : public QObject
{
    Q_OBJECT
private slots:
    void readbackFaultAtEveryReport_data();
    void readbackFaultAtEveryReport();
    void readbackAnswerFaultAtEveryRead_data();
    void readbackAnswerFaultAtEveryRead();
    void readbackWhenEveryAnswerIsLate_data();
    void readbackWhenEveryAnswerIsLate();
    void uploadFaultAtEveryReport_data();
    void uploadFaultAtEveryReport();
    void sendWorksAgainAfterPassingError_data();
    void sendWorksAgainAfterPassingError();
};
