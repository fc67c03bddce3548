#pragma once

#include "columnline.h"

#include <QDialog>

#include <array>
#include <cstdint>

class DrawGrid;
class GridCursor;
class QPainter;
class QPushButton;

// The bitmap editor: a modal dialog holding its own copy of a graphic message's columns.
// Callers fill `Columns`, the grid's column count and `ColumnsLen`, and take them back on OK.
class TFormEdit : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ColumnsSize = ColumnLine::BufferSize;

    // The mouse button of the stroke in progress.
    enum class StrokeButton : std::uint8_t { None, Left, Right };

    explicit TFormEdit(QWidget* parent = nullptr);

    void FormShow();
    void DrawGridDrawCell(QPainter& painter, int col, int row, const QRect& rect);
    void DrawGridMouseDown(Qt::MouseButton button, const QPoint& point);
    void DrawGridMouseMove(const QPoint& point);
    void DrawGridMouseUp(Qt::MouseButton button, const QPoint& point);
    void UpdateLength();
    // The cursor's dot in words, as a screen reader gives it: its row, its column, lit or not.
    QString spokenCursor() const;

    ::DrawGrid* DrawGrid = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    std::array<std::uint8_t, ColumnsSize> Columns{};
    std::int32_t ColumnsLen = 0;
    StrokeButton HeldButton = StrokeButton::None;
    // The dot the keyboard works on.
    GridCursor* Cursor = nullptr;

protected:
    // Qt offers no shown signal; this is where showing the window is handled.
    void showEvent(QShowEvent* event) override;
    // Escape cancels only while no dot has changed: it must not lose the user's dots unasked.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether a dot differs from what was handed in when the dialog was shown.
    bool edited() const;
    // Columns the grid offers that the buffer holds.
    int editableColumns() const;
    // Lights or clears the dot at (col, row) and keeps the length right.
    void setDot(int col, int row, bool lit);
    // Tells a screen reader that the cursor's dot in words changed.
    void announceCursor() const;

    std::array<std::uint8_t, ColumnsSize> handedIn{};
    std::int32_t handedInLen = 0;
};
