/*
 * Checks what QueuedInput::block() does to events already waiting in the queue. A mouse click, a
 * press of the space bar and a queued call are posted to one button, and the queue is run while
 * the block is held. The call must have run, the button must not have been clicked, and a click
 * made after the block has gone must count.
 */
#include "queuedinputtest.h"

#include "queuedinput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

void QueuedInputTest::dropsInputKeepsOtherEvents()
{
    QPushButton button(QStringLiteral("&Send"));
    button.resize(80, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &QPushButton::clicked);
    const QPointF centre(40, 12);
    // Posted rather than sent, so that the events wait in the queue until the block is in place;
    // the queue owns and deletes them.
    QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, centre, centre,
                                                         button.mapToGlobal(centre), Qt::LeftButton,
                                                         Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, centre, centre,
                                                         button.mapToGlobal(centre), Qt::LeftButton,
                                                         Qt::NoButton, Qt::NoModifier));
    // Space pressed and released would click the button as well, so keys are covered along with
    // the mouse.
    QCoreApplication::postEvent(&button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space,
                                                       Qt::NoModifier, QStringLiteral(" ")));
    QCoreApplication::postEvent(&button, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space,
                                                       Qt::NoModifier, QStringLiteral(" ")));
    bool queuedCallRan = false;
    QMetaObject::invokeMethod(
        &button, [&queuedCallRan] { queuedCallRan = true; }, Qt::QueuedConnection);

    {
        // The block lasts as long as this pointer, so the queue has to be run inside the scope.
        const std::unique_ptr<QueuedInput> blocked = QueuedInput::block();
        QCoreApplication::processEvents();
    }
    QVERIFY(queuedCallRan);
    // Input that was merely held back would be delivered by this second run and show up in the
    // count.
    QCoreApplication::processEvents();
    QCOMPARE(clicks.count(), 0);

    // Input that comes later is taken again.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}
