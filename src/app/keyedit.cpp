/*
 * Turns the key presses of a hidden line edit into signals, so that a listener can act on them in
 * the edit's place. A press first goes out raw, then is tried as a menu key, as undo or redo and
 * as an editing key; the first match emits its signal, accepts the event and ends the handling.
 * What is left goes out as a character and then on to QLineEdit.
 */
#include "keyedit.h"

#include <QKeyEvent>

#include <array>

namespace
{
constexpr std::array editKeys{
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::Delete,
    QKeySequence::Cut,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
};
} // namespace

void KeyEdit::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(event->key(), event->modifiers());
    // Other modifiers, such as the keypad's, are masked out so that they cannot spoil the exact
    // comparisons below.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((event->key() == Qt::Key_Menu && held == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && held == Qt::ShiftModifier)) {
        // The edit has no menu of its own; its line's menu answers instead.
        emit menuKeyPressed();
        event->accept();
        return;
    }
    // Ctrl+Y is tested by itself because QKeySequence::Redo does not include it on every platform.
    const bool redo = event->matches(QKeySequence::Redo) ||
                      (event->key() == Qt::Key_Y && held == Qt::ControlModifier);
    if (event->matches(QKeySequence::Undo) || redo) {
        if (redo)
            emit redoPressed();
        else
            emit undoPressed();
        event->accept();
        return;
    }
    for (const QKeySequence::StandardKey key : editKeys) {
        if (event->matches(key)) {
            emit editKeyPressed(key);
            event->accept();
            return;
        }
    }
    // Backspace sends character 8 whatever text its event carries; a key without text, such as
    // Shift alone, sends nothing.
    if (event->key() == Qt::Key_Backspace)
        emit keyPress(QChar(u'\b'));
    else if (!event->text().isEmpty())
        emit keyPress(event->text().front());
    // The edit's own handling follows: only the keys above are kept from it.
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

void KeyEdit::paintEvent(QPaintEvent*) {}
