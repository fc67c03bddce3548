#pragma once

#include <QObject>

// Opens the bitmap editor once: caption, size, controls, keyboard order and how it ends.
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
};
