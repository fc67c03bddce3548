#pragma once

#include <QSpinBox>

// A spin box that draws its value whole in a narrow field: a value wider than the field is drawn
// in a smaller font, down to a floor below which text would no longer be legible.
class FittingSpinBox : public QSpinBox
{
public:
    static constexpr int SmallestPixels = 7;

    explicit FittingSpinBox(QWidget* parent = nullptr);

    // Width of the text field, less the side margins the field keeps free.
    int textRoom() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitText();
};
