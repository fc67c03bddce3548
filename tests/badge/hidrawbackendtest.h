#pragma once

#include <QObject>

// The real backend runs where there is no badge, and no udev, without failing.
class HidrawBackendTest : public QObject
{
    Q_OBJECT
private slots:
    void worksWithoutTheDevice();
};
