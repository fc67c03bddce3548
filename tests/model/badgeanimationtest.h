#pragma once

#include <QObject>

// The six modes as the badge plays them, frame by frame, and the speed scale.
class BadgeAnimationTest : public QObject
{
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
    void stepMs_data();
    void stepMs();
};
