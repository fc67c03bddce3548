/*
 * Runs the context menu shared by two graphic lines and carries out its entries on the line it was
 * opened over. A menu request on a preview, or the menu key in a line's edit, leads to open(),
 * which keeps the screen point. Each action later finds its line from that point through target()
 * and does nothing when neither line holds it. The icons' submenu is filled on opening, and its
 * entries come back to insertIcon() by name.
 */
#include "linemenu.h"

#include "clipboard.h"
#include "counted.h"
#include "drawgrid.h"
#include "formmainlayout.h"
#include "glyphrecord.h"
#include "graphicmessages.h"
#include "keyedit.h"
#include "ledicons.h"
#include "ledpicture.h"
#include "statusline.h"

#include <QAction>
#include <QMenu>

LineMenu::LineMenu(const FormMainLayout& controls, GraphicMessages& lines)
    : controls(controls), lines(lines)
{
    for (GraphicLine* line : {&lines.line5(), &lines.line6()}) {
        DrawGrid* grid = line->preview();
        QObject::connect(grid, &QWidget::customContextMenuRequested, grid,
                         [this, grid](const QPoint& pos) { open(grid, pos); });
        // A key press has no mouse position, so the line supplies the point, which open() reads in
        // the same viewport coordinates.
        QObject::connect(static_cast<KeyEdit*>(line->keyEdit()), &KeyEdit::menuKeyPressed, grid,
                         [this, line] { open(line->preview(), line->menuPoint()); });
    }
    QObject::connect(controls.InsertIcon, &QMenu::aboutToShow, controls.InsertIcon,
                     [this] { fillIcons(); });
}

void LineMenu::open(DrawGrid* grid, const QPoint& viewportPos)
{
    // Stored before popup(), which returns at once: the entries run later and have only this point
    // to tell the lines apart.
    PopupPoint = grid->viewport()->mapToGlobal(viewportPos);
    controls.PopupMenu->popup(PopupPoint);
}

void LineMenu::aboutToShow()
{
    const QMimeData* data = clipboardData();
    // With no clipboard data both paste entries are disabled; data that offers text and a picture
    // enables both.
    controls.PasteText->setEnabled(data && data->hasText());
    controls.PasteBitmap->setEnabled(data && data->hasImage());
    controls.ClearContent->setEnabled(true);
    controls.ManualEdit->setEnabled(true);
}

GraphicLine* LineMenu::target()
{
    for (GraphicLine* line : {&lines.line5(), &lines.line6()}) {
        if (line->holds(PopupPoint))
            return line;
    }
    return nullptr;
}

void LineMenu::clear()
{
    if (GraphicLine* line = target()) {
        line->clear();
        line->showEnd();
    }
}

void LineMenu::manualEdit()
{
    if (GraphicLine* line = target())
        lines.editGraphic(*line);
}

void LineMenu::pasteText()
{
    GraphicLine* line = target();
    const QMimeData* data = clipboardData();
    // Tested again here, as the clipboard may have changed while the menu was open.
    if (!line || !data || !data->hasText())
        return;
    // Drawn as if typed, but not cut to the edit's maximum length.
    lines.drawText(*line, data->text());
}

void LineMenu::pasteBitmap()
{
    if (GraphicLine* line = target())
        lines.pasteBitmap(*line);
}

void LineMenu::fillIcons()
{
    QMenu* menu = controls.InsertIcon;
    // This runs at each opening, so without the test the icons would be added a second time.
    if (!menu->isEmpty())
        return;
    constexpr int iconCell = 2;
    for (const QString& name : LedIcons::names()) {
        const std::optional<GlyphRecord> icon = LedIcons::icon(name);
        if (!icon)
            continue;
        // Takes just the first drawnWidth() columns; at 2 pixels a cell, 8 columns make a picture
        // 16 wide.
        const QByteArray columns(reinterpret_cast<const char*>(icon->Columns.data()),
                                 icon->drawnWidth());
        // The second column shows how a message file names it.
        QAction* entry =
            menu->addAction(QIcon(LedPicture::drawLit(columns, iconCell, menu->devicePixelRatioF(),
                                                      menu->palette().color(QPalette::Text))),
                            QStringLiteral("%1\t:%1:").arg(name));
        entry->setData(name);
        QObject::connect(entry, &QAction::triggered, menu, [this, name] { insertIcon(name); });
    }
}

void LineMenu::insertIcon(const QString& name)
{
    GraphicLine* line = target();
    const std::optional<GlyphRecord> icon = LedIcons::icon(name);
    if (!line || !icon)
        return;
    // When the icon is refused, the note sets the line's free columns against those the icon
    // needs, say 5 against 8.
    if (!line->insert(*icon))
        controls.Status->showNote(tr("message %1 has %2 free: the icon \"%3\" (%4) does not fit")
                                      .arg(lines.messageOf(*line))
                                      .arg(counted(line->freeColumns(), "column"), name,
                                           counted(icon->drawnWidth(), "column")));
    line->showCaret();
}
