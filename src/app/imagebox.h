#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

// Shows a picture as it is, also while its panel is disabled: the message icons stay in colour
// when there is no badge. The picture is drawn for the device pixel ratio of the screen the box
// is on, and drawn anew when that ratio changes.
class ImageBox : public QWidget
{
    Q_OBJECT
public:
    // Draws the picture with the given device pixels to each device-independent pixel.
    using PictureSource = std::function<QPixmap(qreal ratio)>;

    using QWidget::QWidget;

    void setPictureSource(PictureSource source);
    const QPixmap& pixmap() const { return picture; }
    // The message's number, drawn in the picture's lower right corner; 0 for none.
    void setNumber(int shown);
    int number() const { return numberShown; }

signals:
    void mousePressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawForScreen();

    PictureSource source;
    QPixmap picture;
    int numberShown = 0;
};
