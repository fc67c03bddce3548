#pragma once

#include <QObject>

// Editing a graphic line as in any editor: the caret and the selection by keys, typing, Backspace
// and Delete at the caret, cut, copy and paste of columns with undo and redo; the clipboard's
// picture; the Edit menu on a text line and on a graphic line; what Send writes of it.
class TFormMainCaretTest : public QObject
{
    Q_OBJECT
private slots:
    void caretEdits_data();
    void caretEdits();
    void copyPutsAPictureOnTheClipboard();
    void plainPicturePastesAtTheCaret();
    void editMenuOnATextLine();
    void editMenuOnAGraphicLine();
    void sendWritesTheEditedColumns();
};
