#pragma once

#include <QObject>

#include <functional>

class QMimeData;
class QWidget;

// Takes drops of files and pictures on a widget, without a subclass of it: the widget accepts
// drops, and what is dropped goes to `dropped`.
class DropFilter : public QObject
{
    Q_OBJECT
public:
    using Dropped = std::function<void(const QMimeData& data)>;

    DropFilter(QWidget* target, Dropped dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dropped dropped;
};
