#pragma once

#include <QObject>

#include <memory>

// Keyboard and mouse input that comes while the window is busy with an upload. A click then would
// otherwise start the same work again, or change what is being sent.
class QueuedInput : public QObject
{
    Q_OBJECT
public:
    // Drops all keyboard and mouse input from now until the result is destroyed, while every
    // other event, painting included, goes on.
    static std::unique_ptr<QueuedInput> block();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
