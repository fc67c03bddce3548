#pragma once

#include <QCoreApplication>

#include <QPoint>

class DrawGrid;
class GraphicLine;
class GraphicMessages;
class QString;
struct FormMainLayout;

// The context menu of both graphic lines: Clear, Manual Edit, Paste Text, Paste Bitmap and the
// built-in icons, each acting on the line it was opened over.
class LineMenu
{
    Q_DECLARE_TR_FUNCTIONS(LineMenu)

public:
    LineMenu(const FormMainLayout& controls, GraphicMessages& lines);

    // The screen point at which the menu was last opened.
    QPoint PopupPoint;

    void open(DrawGrid* grid, const QPoint& viewportPos);
    // The paste entries are enabled as the clipboard offers text or a picture.
    void aboutToShow();
    // The line whose preview holds PopupPoint; nullptr for none.
    GraphicLine* target();
    void clear();
    void manualEdit();
    void pasteText();
    void pasteBitmap();
    // The icons' entries are drawn the first time their menu opens, not at start-up.
    void fillIcons();
    // Appends the icon named `name` to the target line, as a typed glyph is.
    void insertIcon(const QString& name);

private:
    const FormMainLayout& controls;
    GraphicMessages& lines;
};
