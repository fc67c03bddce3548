#pragma once

#include <QObject>

// The bitmap editor: caption, size, controls, keyboard order, painting with the mouse and how
// it ends.
class TFormEditTest : public QObject
{
    Q_OBJECT
private slots:
    void windowFrame();
    void controls_data();
    void controls();
    void grid();
    void keyboardOrder();
    void endings_data();
    void endings();
    void firstDot_data();
    void firstDot();
    void clearing_data();
    void clearing();
    void handedInBeyondLength_data();
    void handedInBeyondLength();
    void pressOverNoCell_data();
    void pressOverNoCell();
    void dragLeavingGrid();
    void dragPaintsOnlyUnderMoves_data();
    void dragPaintsOnlyUnderMoves();
    void middleButton_data();
    void middleButton();
    void keyboardPaints();
    void bit7Kept();
    void showingAgain();
    void centredOverParent();
    void exitCodes_data();
    void exitCodes();
};
