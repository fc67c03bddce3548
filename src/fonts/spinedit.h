#pragma once

#include <QSpinBox>

// A spin box that behaves like an edit field with arrows: any number of at most `maxLength`
// characters may be typed, also one outside the range or none at all, and every change of the
// text is reported at once. The owner decides what an out-of-range number means.
class SpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    void setMaxLength(int length);
    // The number shown; text that is not a number reads as 0.
    int typedValue() const;

signals:
    // The text changed: typed, stepped or set by the program.
    void changed();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;

private:
    void noteText();

    QString reportedText;
};
