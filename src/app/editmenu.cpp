#include "editmenu.h"

#include "clipboard.h"
#include "columnclipboard.h"
#include "editedcontent.h"
#include "formmainlayout.h"
#include "graphicmessages.h"
#include "keyedit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <array>
#include <utility>

EditMenu::EditMenu(const FormMainLayout& controls, GraphicMessages& graphics,
                   const EditedContent& content)
    : controls(controls), graphics(graphics)
{
    const std::array<std::pair<QAction*, QKeySequence::StandardKey>, 6> items{{
        {controls.UndoEdit, QKeySequence::Undo},
        {controls.RedoEdit, QKeySequence::Redo},
        {controls.CutEdit, QKeySequence::Cut},
        {controls.CopyEdit, QKeySequence::Copy},
        {controls.PasteEdit, QKeySequence::Paste},
        {controls.SelectAllEdit, QKeySequence::SelectAll},
    }};
    // A structured binding is copied into the lambda under its own name, so each item keeps its
    // key after the local array is gone.
    for (const auto& [action, key] : items)
        connect(action, &QAction::triggered, this, [this, key = key] { press(key); });
    // A last refresh before the menu is seen, for changes that gave no other signal.
    connect(controls.EditingMenu, &QMenu::aboutToShow, this, &EditMenu::update);
    connect(qApp, &QApplication::focusChanged, this, &EditMenu::update);
    connect(&content, &EditedContent::changed, this, &EditMenu::update);
    // Without a clipboard there is nothing to connect, and update() then finds no data to paste.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &EditMenu::update);
    for (QLineEdit* text : controls.textEdits())
        connect(text, &QLineEdit::selectionChanged, this, &EditMenu::update);
    // Moving the caret or selecting in a graphic line changes no content, so the key press itself
    // has to prompt the refresh.
    for (KeyEdit* keys : {controls.TntEdit5, controls.TntEdit6})
        connect(keys, &KeyEdit::editKeyPressed, this, &EditMenu::update);
    // Sets the first state, as no signal has come yet.
    update();
}

// The line with the focus among the six, or nullptr when the focus is elsewhere or nowhere. The
// identity of the pointer decides, so a focused child or other line edit does not count.
QLineEdit* EditMenu::focusedLine() const
{
    QWidget* focus = QApplication::focusWidget();
    for (QLineEdit* text : controls.textEdits()) {
        if (text == focus)
            return text;
    }
    for (KeyEdit* keys : {controls.TntEdit5, controls.TntEdit6}) {
        if (keys == focus)
            return keys;
    }
    return nullptr;
}

void EditMenu::update()
{
    QLineEdit* line = focusedLine();
    const bool editable = line && !line->isReadOnly();
    const QMimeData* data = clipboardData();
    bool undo = false;
    bool redo = false;
    bool selected = false;
    bool pastable = false;
    bool any = false;
    // Only the two key edits have a GraphicLine; a text line, or no line at all, gives nullptr
    // here and is told apart by the branches below.
    const GraphicLine* graphic = line == controls.TntEdit5   ? &graphics.line5()
                                 : line == controls.TntEdit6 ? &graphics.line6()
                                                             : nullptr;
    if (graphic) {
        undo = graphic->canUndo();
        redo = graphic->canRedo();
        selected = !graphic->selection().isEmpty();
        // A graphic line can take the program's own columns, a picture or text, while a text line
        // below takes text only.
        pastable =
            data && (ColumnClipboard::columnsOf(*data) || data->hasImage() || data->hasText());
        any = graphic->used() > 0;
    } else if (line) {
        undo = line->isUndoAvailable();
        redo = line->isRedoAvailable();
        selected = line->hasSelectedText();
        pastable = data && data->hasText();
        any = !line->text().isEmpty();
    }
    controls.UndoEdit->setEnabled(editable && undo);
    controls.RedoEdit->setEnabled(editable && redo);
    controls.CutEdit->setEnabled(editable && selected);
    // Copying changes nothing, so a read-only line allows it; the same holds for Select All. Undo,
    // Redo, Cut and Paste also need the line to be editable.
    controls.CopyEdit->setEnabled(selected);
    controls.PasteEdit->setEnabled(editable && pastable);
    controls.SelectAllEdit->setEnabled(any);
}

// Does nothing when no line has the focus or the platform binds no key to the action.
void EditMenu::press(QKeySequence::StandardKey key)
{
    QLineEdit* line = focusedLine();
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    if (!line || bindings.isEmpty())
        return;
    // The first binding's first key stands for the action, such as Ctrl+C for Copy on most
    // desktops.
    const QKeyCombination combination = bindings.first()[0];
    QKeyEvent event(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    // Delivered straight to the line and handled before the call returns, so the event can live on
    // the stack, and shortcuts are not looked up again, which would trigger this same item.
    QCoreApplication::sendEvent(line, &event);
    update();
}
