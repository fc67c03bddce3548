/*
 * Swallows user input for the whole application through an event filter, which Qt removes when the
 * returned object is destroyed.
 */
#include "queuedinput.h"

#include <QCoreApplication>
#include <QEvent>

// Only input delivered while the filter lives is dropped, so the holder must let pending events be
// processed before releasing it.
std::unique_ptr<QueuedInput> QueuedInput::block()
{
    std::unique_ptr<QueuedInput> filter(new QueuedInput);
    if (QCoreApplication* const application = QCoreApplication::instance())
        application->installEventFilter(filter.get());
    return filter;
}

bool QueuedInput::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}
