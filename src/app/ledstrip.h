#pragma once

#include <QByteArray>
#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>

// The badge's LED matrix: 7 rows of round LEDs, as many columns as the display has, centred in
// the widget at every size. A frame repaints only the columns that change, each copied whole
// from a picture of its seven LEDs, made once per pattern for the colour and the pixel ratio:
// a repaint per frame is what the preview costs while it plays.
class LedStrip : public QWidget
{
    Q_OBJECT
public:
    // Pixels of one LED and the gap after it, and the least room around the LEDs.
    static constexpr int Cell = 9;
    static constexpr int Margin = 8;

    explicit LedStrip(QWidget* parent = nullptr);

    void setColumnCount(int count);
    void setLitColour(const QColor& colour);
    // LedColumn bytes, leftmost first; the display's columns beyond their end are dark.
    void setColumns(const QByteArray& columns);
    const QByteArray& columns() const { return shown; }
    // Where the LEDs are drawn.
    QRect matrixRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect columnRect(int column) const;
    const QPixmap& columnPicture(std::uint8_t bits, qreal ratio);

    int count = 1;
    QByteArray shown;
    QColor lit = Qt::red;
    // The pictures of the 128 patterns of a column, drawn as first needed; null ones are to make.
    std::array<QPixmap, 128> pictures;
    QColor picturesLit;
    qreal picturesRatio = 0;
};
