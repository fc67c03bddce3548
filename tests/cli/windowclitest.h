#pragma once

#include <QObject>

// The window and glowtag-cli given the same messages write the same bytes.
class WindowCliTest : public QObject
{
    Q_OBJECT
private slots:
    void windowAndToolWriteTheSameBytes();
};
