#pragma once

#include <QCoreApplication>

#include "columncaret.h"
#include "columnhistory.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class DrawGrid;
struct GlyphRecord;
class QImage;
class QLineEdit;
class QPoint;
class GlyphSource;
class QPainter;
class QRect;
class TFormEdit;

// One graphic message as the main window edits it: its columns and their count, its preview,
// whose column count is the capacity, and the hidden edit that collects its keystrokes. The
// window's twin handlers for messages 5 and 6 come here. Typing, icons and pastes go in at the
// caret, in place of the selected columns if there are any, under the rules of appending: cut to
// the columns free, a glyph that does not fit whole left out.
class GraphicLine
{
    Q_DECLARE_TR_FUNCTIONS(GraphicLine)

public:
    GraphicLine(std::uint8_t* columns, int bufferSize, std::int32_t& length, DrawGrid* preview,
                QLineEdit* keyEdit);

    int capacity() const;
    // What typing left out: the characters the font cannot draw, each once, and whether the line
    // was full before the text was drawn whole.
    struct Typed {
        QStringList missing;
        bool full = false;
    };
    // Draws `text`, composed, with the font's glyphs, each followed by a blank column when there
    // is room; stops at the first glyph that does not fit. Characters the font cannot draw are
    // left out.
    Typed type(const QString& text, const GlyphSource& fonts);
    // Puts in an icon as a typed glyph is, with its blank column; false when it does not fit.
    [[nodiscard]] bool insert(const GlyphRecord& icon);
    // Columns in use.
    int used() const { return length; }
    // The columns Send writes: the used ones, a trailing blank one left out.
    QByteArray sentColumns() const;
    // The columns an upload wrote, which it cleared bit 7 of, put in place of the used ones.
    void keepSent(const QByteArray& sent);
    // Puts columns read back in place of the line's, shown from its start; no edit to undo.
    void showRead(const QByteArray& read);
    // A cell is red where its column is used and lights that row, else background.
    void paintCell(QPainter& painter, int col, int row, const QRect& rect) const;
    // The selected columns, else the one before the caret (Backspace) or at it (Delete).
    void backspace();
    void deleteForward();
    void clear();
    // Empty, shown from its start, with no edit to undo.
    void reset();
    // Puts in the picture cut to the free columns and the top 7 rows; black pixels light. False
    // when the line had no room for all of its columns.
    [[nodiscard]] bool paste(const QImage& picture);
    // The same with a picture file, of which only the part that can land is decoded. False with
    // `error` when it cannot be read; `warning` says when it was cut.
    [[nodiscard]] bool pasteFile(const QString& path, QString& warning, QString& error);
    // Puts in columns made elsewhere (a fitted picture, a copy), as many as are free; false when
    // not all were.
    bool pasteColumns(const QByteArray& picture);
    // The columns an insertion may take: those free and those selected, which it replaces.
    int freeColumns() const;
    // The columns in words, as a screen reader gives them after the line's name.
    QString spokenColumns() const;

    // The caret, between column caretColumn() - 1 and caretColumn(), and the columns selected.
    int caretColumn() const { return caret.position(length); }
    ColumnCaret::Range selection() const { return caret.selection(length); }
    // The caret to `column`, or `step` columns on; `extend` selects the columns passed.
    void moveCaret(int column, bool extend);
    void stepCaret(int step, bool extend);
    void selectAll();
    // The selected columns; cutSelected() gives them up as one edit.
    QByteArray selectedColumns() const;
    QByteArray cutSelected();
    // What the status line says of message `message` when an edit found no room for all of it.
    QString fullNote(int message) const;
    // Hands the columns to the bitmap editor and takes them back on OK.
    void edit(TFormEdit& editor);
    // Scrolls the preview so that the end of the line shows, then repaints it.
    void showEnd();
    // The same for the caret: as little as shows it, or as showEnd() when it is at the end.
    void showCaret();
    // Scrolls the preview back to column 0.
    void showStart();
    // Scrolls by wheel notches, up towards column 0, never past the line's end.
    void scroll(int steps);
    // Black behind the preview while the line takes keys, with the caret; gray otherwise.
    void showFocus(bool focused);
    // Where a menu asked for with the keyboard opens: in the preview's client area, after the
    // last column shown.
    QPoint menuPoint() const;
    // Whether the preview holds this screen point: its client area's top left, its outer size.
    bool holds(const QPoint& screenPoint) const;

    // Ctrl+Z and Ctrl+Shift+Z: back to before the last edit, and forward again; false when
    // there is nothing to undo or redo.
    bool undo();
    bool redo();
    bool canUndo() const { return history.canUndo(); }
    bool canRedo() const { return history.canRedo(); }
    // The line was filled from elsewhere (a readback, a message file): no edit to undo.
    void forgetHistory() { history.clear(); }
    // Told after each edit that changed the columns.
    std::function<void()> edited;

    DrawGrid* preview() const { return grid; }
    QLineEdit* keyEdit() const { return edit_; }

private:
    void clearBit7();
    // Tells a screen reader that the columns in words changed.
    void announce() const;
    // After each change of the columns: the screen reader, then `edited`.
    void changed();
    ColumnHistory::State state() const;
    void restore(const ColumnHistory::State& saved);
    // Runs `change`, keeping what was there for undo when it changed anything.
    template <typename Change> auto recorded(Change change);
    // Runs `draw` on an empty line of freeColumns() columns, then puts what it drew in place of
    // the selection; returns the number of columns put in.
    template <typename Draw> int insertDrawn(Draw draw);
    // Gives up the selected columns, else the one `before` the caret or at it.
    void removeAtCaret(bool before);

    std::uint8_t* columns;
    int bufferSize;
    std::int32_t& length;
    DrawGrid* grid;
    QLineEdit* edit_;
    ColumnHistory history;
    ColumnCaret caret;
    bool focused = false;
};
