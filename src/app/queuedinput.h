#pragma once

#include <QObject>

#include <memory>

// Keyboard and mouse input that queued up while the window was busy without looking at its
// events. A click made during an upload would otherwise reach the window afterwards and start
// the same work again.
class QueuedInput : public QObject
{
    Q_OBJECT
public:
    // Handles the events that are waiting now and drops the input among them. Device notices
    // (socket notifiers) wait for the event loop, so nothing can take the badge away meanwhile.
    static void discard();
    // Drops all keyboard and mouse input from now until the result is destroyed, while every
    // other event, painting included, goes on.
    static std::unique_ptr<QueuedInput> block();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
