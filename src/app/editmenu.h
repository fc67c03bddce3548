#pragma once

#include <QKeySequence>
#include <QObject>

class EditedContent;
class GraphicMessages;
class QLineEdit;
struct FormMainLayout;

// The menu bar's Edit menu: Undo, Redo, Cut, Copy, Paste and Select All for the line that has the
// focus, a text line or a graphic one. Each item gives the line the key its shortcut names, so
// that the menu does exactly what the keys do, the words for a paste cut short included. The
// items are enabled as the line allows, anew when the focus moves, the line is edited or its
// caret moves, the clipboard changes and the menu opens; without such a line none is.
class EditMenu : public QObject
{
    Q_OBJECT
public:
    EditMenu(const FormMainLayout& controls, GraphicMessages& graphics,
             const EditedContent& content);

    void update();

private:
    QLineEdit* focusedLine() const;
    void press(QKeySequence::StandardKey key);

    const FormMainLayout& controls;
    GraphicMessages& graphics;
};
