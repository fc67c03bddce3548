#pragma once

#include <QKeySequence>
#include <QLineEdit>

#include <functional>

// A line edit that tells of each key before it handles the key itself, and of gaining and
// losing the input focus. The hidden edits of the graphic messages collect keystrokes with it.
class KeyEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // What a screen reader hears of what the keys go to; the edit itself only passes them on.
    std::function<QString()> spokenContent;

signals:
    // Every key that goes down, with the modifiers held.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    // The character a key brings, Backspace being the character 8.
    void keyPress(QChar character);
    // The Menu key or Shift+F10: the keyboard's way to ask for a context menu.
    void menuKeyPressed();
    // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y: for the line's own history, never the edit's, whose
    // undo would type its text again.
    void undoPressed();
    void redoPressed();
    // The keys of the line's caret, selection and clipboard (the arrows, Home and End, with
    // Shift too, Delete, cut, copy, paste and select all), kept from the edit, whose own would
    // act on its hidden, empty text.
    void editKeyPressed(QKeySequence::StandardKey key);
    void entered();
    void exited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The edit is never to be seen: its preview covers it, and where rounding at a fractional
    // scale leaves a sliver uncovered, nothing of the edit shows there either.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
