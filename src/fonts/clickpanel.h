#pragma once

#include <QFrame>

// A panel that reports a click with the left button, also one on a child that ignores the mouse
// (labels pass their presses on to their parent). One that takes the focus shows it as focused
// controls do.
class ClickPanel : public QFrame
{
    Q_OBJECT
public:
    explicit ClickPanel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
