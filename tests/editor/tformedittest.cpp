#include "tformedittest.h"

#include "drawgrid.h"
#include "tformedit.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

void TFormEditTest::windowFrame()
{
    TFormEdit form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Edit"));
    QCOMPARE(form.size(), QSize(591, 208));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(std::all_of(form.Columns.begin(), form.Columns.end(), [](auto c) { return c == 0; }));
    QCOMPARE(form.ColumnsLen, 0);
    QCOMPARE(form.HeldButton, TFormEdit::StrokeButton::None);
}

void TFormEditTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("DrawGrid") << "DrawGrid" << QRect(16, 16, 563, 140) << QString();
    QTest::newRow("Button1") << "Button1" << QRect(136, 168, 75, 25) << "OK";
    QTest::newRow("Button2") << "Button2" << QRect(336, 168, 75, 25) << "Cancel";
}

void TFormEditTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    TFormEdit form;
    auto* widget = form.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &form);
    QCOMPARE(widget->geometry(), geometry);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), caption);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void TFormEditTest::grid()
{
    TFormEdit form;
    DrawGrid* grid = form.DrawGrid;
    QCOMPARE(grid->colCount(), 256);
    QCOMPARE(grid->rowCount(), 7);
    QCOMPARE(grid->cellRect(1, 1), QRect(17, 17, 16, 16));
    QCOMPARE(grid->viewport()->palette().color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TFormEditTest::keyboardOrder()
{
    TFormEdit form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.DrawGrid->setFocus();
    const QList<QWidget*> expected{form.Button1, form.Button2, form.DrawGrid};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TFormEditTest::endings_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "Button1" << true << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "Button2" << true << int(QDialog::Rejected);
    QTest::newRow("close box") << "close" << true << int(QDialog::Rejected);
    QTest::newRow("Enter") << "Enter" << false << 0;
    QTest::newRow("Escape") << "Escape" << false << 0;
}

// Only the two buttons and the close box end the dialog; neither button is its default or
// cancel button, so Enter and Escape do not.
void TFormEditTest::endings()
{
    QFETCH(QString, action);
    QFETCH(bool, closed);
    QFETCH(int, result);
    TFormEdit form;
    form.open();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Button1->setFocus();
    if (action == QLatin1String("close"))
        form.close();
    else if (action == QLatin1String("Enter"))
        QTest::keyClick(form.Button1, Qt::Key_Return);
    else if (action == QLatin1String("Escape"))
        QTest::keyClick(form.Button1, Qt::Key_Escape);
    else
        QTest::mouseClick(form.findChild<QPushButton*>(action), Qt::LeftButton);
    QCOMPARE(form.isVisible(), !closed);
    if (closed)
        QCOMPARE(form.result(), result);
}
