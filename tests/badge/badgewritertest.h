#pragma once

#include <QObject>

// Writing a whole badge: header, the six records, the graphic trim, bit 7, the progress, and
// the stop at the first failing report.
class BadgeWriterTest : public QObject
{
    Q_OBJECT
private slots:
    void writesHeaderAndSixRecords();
    void graphicColumnsSent_data();
    void graphicColumnsSent();
    void stopsAtFirstFailingReport_data();
    void stopsAtFirstFailingReport();
    void readBackAndSentAgainKeepsTheMemory();
};
