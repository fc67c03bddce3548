/*
 * Accepts unfinished and out-of-range text, and leads both text signals to noteText(), which drops
 * the second report of the same text.
 */
#include "spinedit.h"

#include <QLineEdit>

#include <algorithm>

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent)
{
    reportedText = text();
    // Typing reaches the line edit first; a value set by the program only QSpinBox::textChanged.
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::noteText);
    connect(this, &QSpinBox::textChanged, this, &SpinEdit::noteText);
}

void SpinEdit::setMaxLength(int length)
{
    lineEdit()->setMaxLength(length);
}

int SpinEdit::typedValue() const
{
    return valueFromText(text());
}

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    // Empty input passes too, as all_of holds for no characters, so the field can be cleared while
    // typing.
    const bool numberLike = std::all_of(input.cbegin(), input.cend(), [](QChar ch) {
        return (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'-';
    });
    return numberLike ? QValidator::Acceptable : QValidator::Invalid;
}

int SpinEdit::valueFromText(const QString& text) const
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : 0;
}

void SpinEdit::noteText()
{
    if (text() == reportedText)
        return;
    // Stored before the signal, so a slot that changes the text again is compared with the current
    // one.
    reportedText = text();
    emit changed();
}
