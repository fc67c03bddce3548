#pragma once

#include <QObject>

// Every mode name and every value the speed and brightness controls can hold is drawn whole
// inside its control, measured with the fonts the window really gets.
class TFormMainFitTest : public QObject
{
    Q_OBJECT
private slots:
    void narrowFaceIsUsed();
    void modeNamesFit_data();
    void modeNamesFit();
    void spinValuesFit_data();
    void spinValuesFit();
    void controlsKeepTheirPlaces();
};
