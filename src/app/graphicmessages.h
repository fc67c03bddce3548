#pragma once

#include <QCoreApplication>

#include "graphicline.h"
#include "pictureplacer.h"

#include <QKeySequence>

class EditedContent;
class QImage;
class QMimeData;
class QString;
class QWidget;
class UnsentEdits;
struct FormMainLayout;
struct WindowDialogs;

// Messages 5 and 6 as the window edits them, the twin handlers of both lines in one place:
// typing drawn with the font store's font, the caret's keys, Backspace and Delete, undo, focus,
// the dot editor, cut, copy and paste. What cannot be drawn, and a full line, are named in the
// status line.
class GraphicMessages
{
    Q_DECLARE_TR_FUNCTIONS(GraphicMessages)

public:
    // Works on the window's column buffers `graphic1` and `graphic2` and their lengths.
    GraphicMessages(const FormMainLayout& controls, std::uint8_t* graphic1, std::int32_t& length1,
                    std::uint8_t* graphic2, std::int32_t& length2, EditedContent& content,
                    const UnsentEdits& unsent, const WindowDialogs& dialogs, QWidget* window);

    GraphicLine& line5() { return line1; }
    GraphicLine& line6() { return line2; }
    // 5 or 6.
    int messageOf(const GraphicLine& line) const;
    // The line whose hidden edit has the focus; nullptr for none.
    GraphicLine* focused();

    // The edit's text drawn into the line, and the edit emptied.
    void typeInto(GraphicLine& line);
    // `text` drawn into `line` with the active LED font; the status line names what it cannot
    // draw.
    void drawText(GraphicLine& line, const QString& text);
    void keyPress(GraphicLine& line, QChar key);
    // Enter opens the dot editor.
    void keyDown(GraphicLine& line, int key);
    // The arrows, Home and End move the caret (Shift selects), Delete removes, and cut, copy,
    // paste and select all do what they say.
    void editKey(GraphicLine& line, QKeySequence::StandardKey key);
    void cut(GraphicLine& line);
    void copy(const GraphicLine& line);
    // Columns copied from a graphic line, else a picture (see PicturePlacer), else text drawn
    // as typed; what did not fit is named.
    void paste(GraphicLine& line);
    void editGraphic(GraphicLine& line);
    void pasteBitmap(GraphicLine& line);
    void placePicture(GraphicLine& line, const QImage& picture);
    void placePictureFile(GraphicLine& line, const QString& path);
    // See PicturePlacer::drop.
    bool drop(GraphicLine& line, const QMimeData& data);
    // Once a badge is read, the status line counts the columns of the line that has the focus,
    // and says whether the window differs from the badge.
    void showColumnsInUse();

private:
    const FormMainLayout& controls;
    const EditedContent& content;
    const UnsentEdits& unsent;
    const WindowDialogs& dialogs;
    GraphicLine line1;
    GraphicLine line2;
    PicturePlacer pictures;
};
