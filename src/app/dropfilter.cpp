/*
 * Filters the events of one widget, takes drags and drops that carry URLs or an image, and leaves
 * all other events to the widget.
 */
#include "dropfilter.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

// The target is also the QObject parent, so the filter is deleted with the widget.
DropFilter::DropFilter(QWidget* target, Dropped dropped)
    : QObject(target), dropped(std::move(dropped))
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool DropFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // Enter and move events both derive from QDropEvent, so one cast serves both.
        auto* drag = static_cast<QDropEvent*>(event);
        const QMimeData* data = drag->mimeData();
        if (data && (data->hasUrls() || data->hasImage())) {
            drag->acceptProposedAction();
            // True ends the event here, so that the widget cannot refuse what was just accepted.
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // Text is the widget's own to take, as typing is.
        const QMimeData* data = drop->mimeData();
        if (data && (data->hasUrls() || data->hasImage())) {
            drop->acceptProposedAction();
            dropped(*data);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
