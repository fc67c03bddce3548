#pragma once

#include <QObject>

// What an upload that ended early left, in words.
class UploadReportTest : public QObject
{
    Q_OBJECT
private slots:
    void left_data();
    void left();
};
