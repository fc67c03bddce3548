#pragma once

#include "columnline.h"

#include <QDialog>

#include <array>
#include <cstdint>

class DrawGrid;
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

    ::DrawGrid* DrawGrid = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    std::array<std::uint8_t, ColumnsSize> Columns{};
    std::int32_t ColumnsLen = 0;
    StrokeButton HeldButton = StrokeButton::None;

protected:
    // Qt offers no shown signal; this is where showing the window is handled.
    void showEvent(QShowEvent* event) override;

private:
    // Columns the grid offers that the buffer holds.
    int editableColumns() const;
};
