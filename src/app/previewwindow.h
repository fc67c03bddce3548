#pragma once

#include "badgeanimation.h"
#include "badgepreview.h"

#include <QColor>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <vector>

class QLabel;
class QSpinBox;

// The badge's display, played as the badge plays the messages: an LED matrix 7 rows high drawn
// as round LEDs, as wide as the display (a setting, since the badge does not tell it), lit as
// bright as the brightness. A window of its own beside the main window, which hands it the
// frames whenever they change.
class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultWidth = BadgePreview::DefaultWidth;
    static constexpr int MaxWidth = 256;
    // Pixels of one LED and the gap after it.
    static constexpr int Cell = 9;

    explicit PreviewWindow(QWidget* parent = nullptr);

    // Plays `frames` from their start; `brightness` of `maxBrightness` sets the LEDs' intensity.
    void play(std::vector<BadgeAnimation::Frame> frames, int brightness, int maxBrightness);
    int displayWidth() const;
    void setDisplayWidth(int columns);
    // The frame on the display now.
    const QByteArray& shown() const { return current; }

signals:
    // The display's width was changed by the user: the frames must be made anew.
    void displayWidthChanged(int columns);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showFrame(std::size_t index);
    QRect matrixRect() const;
    // What a screen reader says of the display: its width and whether anything plays.
    void describe();

    QSpinBox* widthBox = nullptr;
    QLabel* note = nullptr;
    QTimer next;
    std::vector<BadgeAnimation::Frame> frames;
    std::size_t frameIndex = 0;
    QByteArray current;
    // The lit LEDs' colour, for the brightness.
    QColor lit = Qt::red;
    // A lit and a dark LED, drawn once for the colour and the screen's pixel ratio, which a
    // repaint copies.
    QPixmap litLed;
    QPixmap darkLed;
    QColor ledsLit;
};
