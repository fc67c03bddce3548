#pragma once

#include "badgeanimation.h"
#include "badgepreview.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

class LedStrip;
class QLabel;
class QPushButton;
class QSpinBox;

// The badge's display, played as the badge plays the messages: an LED matrix 7 rows high drawn
// as round LEDs, as wide as the display (a setting, since the badge does not tell it), lit as
// bright as the brightness, with the name of the message playing. A window of its own beside
// the main window, which hands it the frames whenever they change; it never takes the focus
// from there when shown.
class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int DefaultWidth = BadgePreview::DefaultWidth;
    static constexpr int MaxWidth = 256;

    explicit PreviewWindow(QWidget* parent = nullptr);

    // Shows the window without taking the activation from `active`, the window the user is in;
    // a platform that activates a window as it appears gives it back.
    void showBeside(QWidget* active);

    // Plays `played` from its start, naming each frame's message by `titles` (six, one per
    // message); `brightness` of `maxBrightness` sets the LEDs' intensity. Paused, it shows the
    // first frame and stays paused.
    void play(BadgePreview::Played played, QStringList titles, int brightness, int maxBrightness);
    int displayWidth() const;
    void setDisplayWidth(int columns);
    // The frame on the display now.
    const QByteArray& shown() const;
    // Where the LEDs are, in the window.
    QRect matrixRect() const;
    bool isPaused() const;
    void setPaused(bool paused);
    // Whether a frame is waiting for its turn: never while paused, hidden or with nothing to
    // play.
    bool isTicking() const { return next.isActive(); }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

signals:
    // The display's width was changed by the user: the frames must be made anew.
    void displayWidthChanged(int columns);

private:
    void showFrame(std::size_t index);
    // Stops the frame's time, and takes it up again where it stopped.
    void hold();
    void resume();
    void name(const QString& title);
    // What a screen reader says of the display: its width and whether anything plays.
    void describe();

    LedStrip* strip = nullptr;
    QLabel* playing = nullptr;
    QPushButton* pause = nullptr;
    QSpinBox* widthBox = nullptr;
    QTimer next;
    BadgePreview::Played played;
    QStringList titles;
    std::size_t frameIndex = 0;
    // What was left of the frame's time when held; none, all of it.
    int heldLeftMs = 0;
    QPointer<QWidget> handBackTo;
    QElapsedTimer shownAt;
};
