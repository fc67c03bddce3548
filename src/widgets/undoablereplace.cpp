#include "undoablereplace.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

void UndoableReplace::apply(QLineEdit* edit, const QString& kept, int caret)
{
    if (edit->isUndoAvailable()) {
        {
            // The text on the way back is no state of the message.
            const QSignalBlocker quiet(edit);
            edit->undo();
        }
        const QString before = edit->text();
        const qsizetype shortest = std::min(before.size(), kept.size());
        qsizetype head = 0;
        while (head < shortest && before[head] == kept[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shortest - head &&
               before[before.size() - 1 - tail] == kept[kept.size() - 1 - tail])
            ++tail;
        // The edit announces this change too; a filter finds nothing more to drop in it.
        edit->setSelection(static_cast<int>(head), static_cast<int>(before.size() - head - tail));
        edit->insert(kept.mid(head, kept.size() - head - tail));
    } else {
        edit->setText(kept);
    }
    // Both ways leave the caret after the inserted text; it goes back among the kept characters.
    edit->setCursorPosition(caret);
}
