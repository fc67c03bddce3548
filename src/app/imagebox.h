#pragma once

#include <QPixmap>
#include <QWidget>

// Shows a picture as it is, also while its panel is disabled: the message icons stay in colour
// when there is no badge.
class ImageBox : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    void setPixmap(const QPixmap& picture);
    const QPixmap& pixmap() const { return picture; }

signals:
    void mousePressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap picture;
};
