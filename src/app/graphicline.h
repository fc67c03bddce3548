#pragma once

#include <QCoreApplication>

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
// window's twin handlers for messages 5 and 6 come here.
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
    // Appends an icon as a typed glyph is, with its blank column; false when it does not fit.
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
    void backspace();
    void clear();
    // Empty, shown from its start, with no edit to undo.
    void reset();
    // Appends the picture cut to the free columns and the top 7 rows; black pixels light. False
    // when the line had no room for all of its columns.
    [[nodiscard]] bool paste(const QImage& picture);
    // The same with a picture file, of which only the part that can land is decoded. False with
    // `error` when it cannot be read; `warning` says when it was cut.
    [[nodiscard]] bool pasteFile(const QString& path, QString& warning, QString& error);
    // Appends columns made elsewhere (a fitted picture), as many as are free.
    void pasteColumns(const QByteArray& picture);
    int freeColumns() const;
    // The columns in words, as a screen reader gives them after the line's name.
    QString spokenColumns() const;
    // What the status line says of message `message` when an edit found no room for all of it.
    QString fullNote(int message) const;
    // Hands the columns to the bitmap editor and takes them back on OK.
    void edit(TFormEdit& editor);
    // Scrolls the preview so that the end of the line shows, then repaints it.
    void showEnd();
    // Scrolls the preview back to column 0.
    void showStart();
    // Scrolls by wheel notches, up towards column 0, never past the line's end.
    void scroll(int steps);
    // Black behind the preview while the line takes keys, gray otherwise.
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

    std::uint8_t* columns;
    int bufferSize;
    std::int32_t& length;
    DrawGrid* grid;
    QLineEdit* edit_;
    ColumnHistory history;
};
