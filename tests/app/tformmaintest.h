#pragma once

#include <QObject>

// The main window as it is created: frame, controls, keyboard order, defaults, menu, and
// what ResetMessages puts back and what it leaves alone.
class TFormMainTest : public QObject
{
    Q_OBJECT
private slots:
    void windowFrame();
    void controls_data();
    void controls();
    void previewsCoverTheirEdits();
    void keyEditsPaintNothing_data();
    void keyEditsPaintNothing();
    void iconsFollowThePixelRatio_data();
    void iconsFollowThePixelRatio();
    void placementOnTheScreen_data();
    void placementOnTheScreen();
    void keyboardOrder();
    void defaults();
    void previews();
    void popupMenu();
    void menuBar();
    void popupMenuOpensOverPreview_data();
    void popupMenuOpensOverPreview();
    void resetMessagesRestoresValues();
    void resetMessagesKeepsLimits();
};
