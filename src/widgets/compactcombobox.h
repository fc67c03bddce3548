#pragma once

#include <QComboBox>

// A combo box drawn through a style other than its own. A style set on a combo box makes it
// build its drop-down list at once, which for a row of boxes is a noticeable part of a window's
// start-up; drawn through the style instead, the box builds its list on the first click. Only
// for boxes that are not editable: their whole face is one click target, whatever the style.
class CompactComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CompactComboBox(QWidget* parent = nullptr);

    // Not owned; null draws with the box's own style.
    void setDrawingStyle(QStyle* style);
    QStyle* drawingStyle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStyle* DrawingStyle = nullptr;
};
