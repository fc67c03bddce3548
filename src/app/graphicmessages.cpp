#include "graphicmessages.h"

#include "clipboard.h"
#include "columnclipboard.h"
#include "columnline.h"
#include "drawntext.h"
#include "editedcontent.h"
#include "formmainlayout.h"
#include "glyphsource.h"
#include "keyedit.h"
#include "notinwords.h"
#include "statusline.h"
#include "tfontcontroller.h"
#include "tformedit.h"
#include "unsentedits.h"
#include "windowdialogs.h"

#include <QImage>

GraphicMessages::GraphicMessages(const FormMainLayout& controls, std::uint8_t* graphic1,
                                 std::int32_t& length1, std::uint8_t* graphic2,
                                 std::int32_t& length2, EditedContent& content,
                                 const UnsentEdits& unsent, const WindowDialogs& dialogs,
                                 QWidget* window)
    : controls(controls), content(content), unsent(unsent), dialogs(dialogs),
      line1(graphic1, ColumnLine::BufferSize, length1, controls.DrawGrid1, controls.TntEdit5),
      line2(graphic2, ColumnLine::BufferSize, length2, controls.DrawGrid2, controls.TntEdit6),
      pictures(controls, window)
{
    for (GraphicLine* line : {&line1, &line2}) {
        line->edited = [&content] { content.edited(); };
        auto* keys = static_cast<KeyEdit*>(line->keyEdit());
        keys->spokenContent = [line] { return line->spokenColumns(); };
        QObject::connect(keys, &KeyEdit::undoPressed, keys, [line] {
            if (line->undo())
                line->showCaret();
        });
        QObject::connect(keys, &KeyEdit::redoPressed, keys, [line] {
            if (line->redo())
                line->showCaret();
        });
        QObject::connect(keys, &KeyEdit::editKeyPressed, keys,
                         [this, line](QKeySequence::StandardKey key) { editKey(*line, key); });
    }
}

int GraphicMessages::messageOf(const GraphicLine& line) const
{
    return &line == &line1 ? 5 : 6;
}

GraphicLine* GraphicMessages::focused()
{
    return controls.TntEdit5->hasFocus()   ? &line1
           : controls.TntEdit6->hasFocus() ? &line2
                                           : nullptr;
}

void GraphicMessages::typeInto(GraphicLine& line)
{
    const QString typed = line.keyEdit()->text();
    // Emptying the edit runs this once more, with nothing to draw. Without a font store (only
    // tests build the window so) nothing could be drawn, and the text waits.
    if (typed.isEmpty() || !dialogs.store())
        return;
    drawText(line, typed);
}

void GraphicMessages::drawText(GraphicLine& line, const QString& text)
{
    const TFontController* store = dialogs.store();
    if (!store)
        return;
    const GlyphSource fonts(*store);
    const GraphicLine::Typed typed = line.type(text, fonts);
    line.keyEdit()->clear();
    line.showCaret();
    // What is not drawn is named, never dropped unsaid.
    const int message = messageOf(line);
    if (!typed.missing.isEmpty())
        controls.Status->showNote(
            leftOutWords(message, DrawnText::missingWords(typed.missing, fonts.selected())));
    else if (typed.full)
        controls.Status->showNote(line.fullNote(message));
}

void GraphicMessages::keyPress(GraphicLine& line, QChar key)
{
    if (key == u'\b') {
        line.backspace();
        line.showCaret();
    }
}

void GraphicMessages::keyDown(GraphicLine& line, int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        editGraphic(line);
}

void GraphicMessages::editKey(GraphicLine& line, QKeySequence::StandardKey key)
{
    switch (key) {
    case QKeySequence::MoveToPreviousChar:
    case QKeySequence::SelectPreviousChar:
        line.stepCaret(-1, key == QKeySequence::SelectPreviousChar);
        break;
    case QKeySequence::MoveToNextChar:
    case QKeySequence::SelectNextChar:
        line.stepCaret(1, key == QKeySequence::SelectNextChar);
        break;
    case QKeySequence::MoveToStartOfLine:
    case QKeySequence::SelectStartOfLine:
        line.moveCaret(0, key == QKeySequence::SelectStartOfLine);
        break;
    case QKeySequence::MoveToEndOfLine:
    case QKeySequence::SelectEndOfLine:
        line.moveCaret(line.used(), key == QKeySequence::SelectEndOfLine);
        break;
    case QKeySequence::Delete:
        line.deleteForward();
        break;
    case QKeySequence::Cut:
        cut(line);
        break;
    case QKeySequence::Copy:
        copy(line);
        break;
    case QKeySequence::Paste:
        paste(line);
        break;
    case QKeySequence::SelectAll:
        line.selectAll();
        break;
    default:
        return;
    }
    line.showCaret();
}

void GraphicMessages::cut(GraphicLine& line)
{
    copy(line);
    line.cutSelected();
    line.showCaret();
}

void GraphicMessages::copy(const GraphicLine& line)
{
    const QByteArray selected = line.selectedColumns();
    if (!selected.isEmpty() && QGuiApplication::clipboard())
        QGuiApplication::clipboard()->setMimeData(ColumnClipboard::mimeData(selected));
}

void GraphicMessages::paste(GraphicLine& line)
{
    const QMimeData* data = clipboardData();
    if (!data)
        return;
    if (const std::optional<QByteArray> copied = ColumnClipboard::columnsOf(*data)) {
        if (!line.pasteColumns(*copied))
            controls.Status->showNote(line.fullNote(messageOf(line)));
        line.showCaret();
    } else if (data->hasImage()) {
        placePicture(line, qvariant_cast<QImage>(data->imageData()));
    } else if (data->hasText()) {
        // Drawn as if typed, but not cut to the edit's maximum length.
        drawText(line, data->text());
    }
}

void GraphicMessages::editGraphic(GraphicLine& line)
{
    if (!dialogs.edit)
        return;
    dialogs.edit->setWindowTitle(tr("Message %1: dots").arg(messageOf(line)));
    line.edit(*dialogs.edit);
}

void GraphicMessages::pasteBitmap(GraphicLine& line)
{
    const QMimeData* data = clipboardData();
    if (data && data->hasImage())
        placePicture(line, qvariant_cast<QImage>(data->imageData()));
}

void GraphicMessages::placePicture(GraphicLine& line, const QImage& picture)
{
    pictures.place(line, messageOf(line), picture, {});
}

void GraphicMessages::placePictureFile(GraphicLine& line, const QString& path)
{
    pictures.placeFile(line, messageOf(line), path);
}

bool GraphicMessages::drop(GraphicLine& line, const QMimeData& data)
{
    return pictures.drop(line, messageOf(line), data);
}

void GraphicMessages::showColumnsInUse()
{
    const GraphicLine* line = focused();
    if (!line || !unsent.knows())
        return;
    const bool changed = unsent.differ(content.value());
    controls.Status->showNote(tr("message %1: %2 of %3 columns%4")
                                  .arg(messageOf(*line))
                                  .arg(line->used())
                                  .arg(line->capacity())
                                  .arg(changed ? tr("; changed since the last Send") : QString()));
}
