#pragma once

#include <QObject>

// Finding a Report ID item in a HID report descriptor.
class ReportDescriptorTest : public QObject
{
    Q_OBJECT
private slots:
    void usesNumberedReports_data();
    void usesNumberedReports();
};
