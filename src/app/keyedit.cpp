#include "keyedit.h"

#include <QKeyEvent>

void KeyEdit::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(event->key(), event->modifiers());
    if (event->key() == Qt::Key_Backspace)
        emit keyPress(QChar(u'\b'));
    else if (!event->text().isEmpty())
        emit keyPress(event->text().front());
    // The edit's own handling follows: no key is swallowed.
    QLineEdit::keyPressEvent(event);
}

void KeyEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit entered();
}

void KeyEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit exited();
}
