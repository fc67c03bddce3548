#pragma once

#include <QString>

class QLineEdit;

// A line edit's text replaced by what a filter kept of it, without losing the edit's history.
class UndoableReplace
{
public:
    // Puts `kept` in place of the edit's text. When the edit can undo the change that brought the
    // refused characters, that change is undone and only what stays is entered again, as one step
    // of the edit's own history: Ctrl+Z then goes back to the text before the change. A text the
    // program set has no history, and is simply replaced.
    static void apply(QLineEdit* edit, const QString& kept, int caret);
};
