/*
 * Tests that the preview's settings last, and that odd files stay untouched.
 */
#pragma once

#include <QObject>

class PreviewSettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void aRegularFileIsKept();
    void anOddFileIsNeitherReadNorWritten_data();
    void anOddFileIsNeitherReadNorWritten();
};
