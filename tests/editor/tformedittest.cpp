/*
 * Drives the bitmap editor with simulated mouse and keyboard events and checks what it holds,
 * shows and returns. The mouse tests from firstDot() to bit7Kept() share one path: handIn() sets
 * the columns and their length, showForm() shows the dialog, events go to the grid's viewport, and
 * Columns, ColumnsLen and gridPicture() give the outcome. A column is one byte, with row 0 in bit
 * 6 and row 6 in bit 0. A stroke that reaches a cell sets the length to the last lit column plus
 * two, limited to the column count.
 */
#include "tformedittest.h"

#include "drawgrid.h"
#include "gridcursor.h"
#include "ledcolumn.h"
#include "tformedit.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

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
    // handIn() overwrites only the bytes it is given, so the painting tests rely on the rest of
    // Columns starting at zero.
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
    // findChild() matches object names, so the names in the table are part of what is checked. The
    // grid's caption is empty because only push buttons are asked for their text.
    auto* widget = form.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &form);
    QCOMPARE(widget->geometry(), geometry);
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->isDefault(), name == QLatin1String("Button1"));
    }
}

void TFormEditTest::grid()
{
    TFormEdit form;
    // Shown, so that the grid's viewport has its size.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    DrawGrid* grid = form.DrawGrid;
    QCOMPARE(grid->colCount(), 256);
    // Seven rows of cells, and none below them.
    int col = 0;
    int row = 0;
    QVERIFY(grid->cellAt(grid->cellRect(0, 6).topLeft(), col, row) && row == 6);
    QVERIFY(!grid->cellAt(grid->cellRect(0, 7).topLeft(), col, row));
    // A cell is 16 pixels square and followed by a line one pixel wide, so column 1 starts at 17
    // and pixel 16 belongs to no cell. The points in pressOverNoCell_data() and the width of
    // smallGrid depend on this step of 17.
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
    // The action is a word that endings() handles itself or, failing that, the object name of a
    // button to click. The result counts only in rows where the dialog closes.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("painted");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "Button1" << false << true << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "Button2" << false << true << int(QDialog::Rejected);
    QTest::newRow("close box") << "close" << false << true << int(QDialog::Rejected);
    QTest::newRow("Enter on OK") << "Enter" << false << true << int(QDialog::Accepted);
    QTest::newRow("Enter on the grid") << "Enter on grid" << true << true << int(QDialog::Accepted);
    QTest::newRow("Enter on Cancel") << "Enter on Cancel" << true << true << int(QDialog::Rejected);
    QTest::newRow("Escape, nothing painted") << "Escape" << false << true << int(QDialog::Rejected);
    // The dots painted would be lost without a word.
    QTest::newRow("Escape after painting") << "Escape" << true << false << 0;
}

// The two buttons, the close box and Enter end the dialog, OK being its default button; Escape
// ends it only while no dot was painted.
void TFormEditTest::endings()
{
    QFETCH(QString, action);
    QFETCH(bool, painted);
    QFETCH(bool, closed);
    QFETCH(int, result);
    TFormEdit form;
    // open() returns at once, so the test can go on sending events. exec() would block here;
    // exitCodes() covers that way of running the dialog.
    form.open();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(form.DrawGrid->hasFocus());
    // Space lights the cell under the grid's cursor, which starts at column 0, row 0. That is the
    // bit looked for in Columns[0] at the end.
    if (painted)
        QTest::keyClick(form.DrawGrid, Qt::Key_Space);
    // The focus is where the key is pressed: a focused button becomes the default one.
    if (action == QLatin1String("Enter on Cancel"))
        form.Button2->setFocus();
    else if (action != QLatin1String("Enter on grid"))
        form.Button1->setFocus();
    if (action == QLatin1String("close"))
        form.close();
    else if (action == QLatin1String("Enter"))
        QTest::keyClick(form.Button1, Qt::Key_Return);
    else if (action == QLatin1String("Enter on grid"))
        QTest::keyClick(form.DrawGrid, Qt::Key_Return);
    else if (action == QLatin1String("Enter on Cancel"))
        QTest::keyClick(form.Button2, Qt::Key_Return);
    else if (action == QLatin1String("Escape"))
        QTest::keyClick(form.Button1, Qt::Key_Escape);
    else
        QTest::mouseClick(form.findChild<QPushButton*>(action), Qt::LeftButton);
    QCOMPARE(form.isVisible(), !closed);
    if (closed)
        QCOMPARE(form.result(), result);
    // Whatever ends the dialog, the dots stay for the caller to take back.
    QCOMPARE(form.Columns[0], painted ? LedColumn::rowBit(0) : std::uint8_t{0});
}

namespace
{

// Ten columns of 17 pixels take 170 of the grid's 563, so the whole grid is in view without
// scrolling.
constexpr int smallGrid = 10;

// Hands the editor the first bytes of its columns, as the caller does before exec().
void handIn(TFormEdit& form, const QByteArray& columns, int length, int colCount = smallGrid)
{
    // std::copy() checks no bounds, so the bytes handed in must not outnumber Columns. They may
    // outnumber length: handedInBeyondLength() hands in such dots on purpose.
    std::copy(columns.begin(), columns.end(), form.Columns.begin());
    form.DrawGrid->setColCount(colCount);
    form.ColumnsLen = length;
}

bool showForm(TFormEdit& form)
{
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}

QPoint centre(TFormEdit& form, int col, int row)
{
    // The point is in viewport coordinates and moves with the scrolling, so it has to be taken
    // after setLeftCol(), as firstDot() does.
    return form.DrawGrid->cellRect(col, row).center();
}

enum class Source { Rendered, OnScreen };

// What the grid shows from its first visible column, one string per row: '#' red, '.' black.
// `Rendered` paints the grid anew; `OnScreen` reads what the window shows now, without handling
// pending paint events, so that it tells whether a change was painted at once.
QStringList gridPicture(TFormEdit& form, int cols = smallGrid, Source source = Source::Rendered)
{
    QWidget* viewport = form.DrawGrid->viewport();
    QImage image;
    QPoint origin;
    if (source == Source::OnScreen) {
        // This grabs the whole window, so the viewport's place in it has to be added to each
        // point. The grab of the viewport alone needs no such origin.
        image = form.screen()->grabWindow(form.winId()).toImage();
        origin = viewport->mapTo(&form, QPoint());
    } else {
        image = viewport->grab().toImage();
    }
    const int left = form.DrawGrid->leftCol();
    QStringList rows;
    for (int row = 0; row < 7; ++row) {
        QString line;
        for (int col = left; col < left + cols; ++col) {
            // Only the centre of each cell is sampled, which keeps clear of the grid lines. The
            // mask drops the alpha byte, and a colour other than pure red or black becomes '?', so
            // a wrongly painted cell matches no expected picture.
            const QRgb pixel = image.pixel(origin + centre(form, col, row)) & 0xFFFFFF;
            line += pixel == 0xFF0000 ? u'#' : pixel == 0x000000 ? u'.' : u'?';
        }
        rows << line;
    }
    return rows;
}

QStringList darkPicture(int cols = smallGrid)
{
    return QStringList(7, QString(cols, u'.'));
}

// A picture with the given cells lit; points are (column, row).
QStringList picture(const QList<QPoint>& lit, int cols = smallGrid)
{
    // Columns count from the left edge of the picture, not of the line, and must be below cols, as
    // the strings are indexed directly. QPoint(1, 0) turns the first row into ".#........".
    QStringList rows = darkPicture(cols);
    for (const QPoint& cell : lit)
        rows[cell.y()][cell.x()] = u'#';
    return rows;
}

QByteArray heldColumns(const TFormEdit& form, int count = smallGrid)
{
    return QByteArray(reinterpret_cast<const char*>(form.Columns.data()), count);
}

} // namespace

void TFormEditTest::firstDot_data()
{
    QTest::addColumn<int>("colCount");
    QTest::addColumn<int>("leftCol");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("length");

    // The length is col + 2, limited to colCount: 0 gives 2 and 8 gives 10, while 9 would give 11
    // and stops at 10, there being no room for the blank column.
    QTest::newRow("first column") << smallGrid << 0 << 0 << 2;
    QTest::newRow("next to last column") << smallGrid << 0 << 8 << 10;
    QTest::newRow("last column") << smallGrid << 0 << 9 << 10;
    QTest::newRow("last of a scrolled grid") << 2048 << 2040 << 2047 << 2048;
}

// On an empty line the first dot leaves one blank column behind it, when there is room.
void TFormEditTest::firstDot()
{
    QFETCH(int, colCount);
    QFETCH(int, leftCol);
    QFETCH(int, col);
    QFETCH(int, length);
    TFormEdit form;
    handIn(form, {}, 0, colCount);
    QVERIFY(showForm(form));
    form.DrawGrid->setLeftCol(leftCol);
    // The grid may not scroll as far as asked, since column 2040 at the left would leave only
    // eight columns to show. The column really at the left is therefore read back.
    const int left = form.DrawGrid->leftCol();
    QVERIFY(left <= col);
    const int shown = std::min(form.DrawGrid->visibleColCount(), colCount - left);
    QVERIFY(col < left + shown);
    QCOMPARE(gridPicture(form, shown), darkPicture(shown));

    QTest::mouseClick(form.DrawGrid->viewport(), Qt::LeftButton, {}, centre(form, col, 3));
    QCOMPARE(form.ColumnsLen, length);
    QCOMPARE(int(form.Columns[col]), 0x08);
    QCOMPARE(gridPicture(form, shown, Source::OnScreen), picture({QPoint(col - left, 3)}, shown));
    // Counted over the whole array: one byte differs from zero, so the blank column added to the
    // length and everything else were left alone.
    QCOMPARE(int(std::count(form.Columns.begin(), form.Columns.end(), 0)),
             TFormEdit::ColumnsSize - 1);
}

void TFormEditTest::clearing_data()
{
    QTest::addColumn<QByteArray>("columns");
    QTest::addColumn<int>("length");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<int>("newLength");

    // Columns 2 and 5 are lit. Clearing the dot in column 5 leaves 2 as the last lit one, and 2 +
    // 2 gives the length 4.
    QTest::newRow("last of several")
        << QByteArray::fromHex("00 00 40 00 00 08 00") << 7 << QPoint(5, 3) << 4;
    QTest::newRow("in the last column")
        << QByteArray::fromHex("00 00 40 00 00 00 00 00 00 01") << 10 << QPoint(9, 6) << 4;
    QTest::newRow("one of two in a column")
        << QByteArray::fromHex("00 00 40 00 00 18 00") << 7 << QPoint(5, 3) << 7;
    QTest::newRow("the only one") << QByteArray::fromHex("00 00 00 00 00 08 00") << 7
                                  << QPoint(5, 3) << 7;
    QTest::newRow("a dark cell") << QByteArray::fromHex("00 00 40 00 00 08 00") << 7 << QPoint(0, 0)
                                 << 7;
}

// The right button clears; the line shrinks to one blank column behind the last lit one, and
// a line with nothing lit keeps its length.
void TFormEditTest::clearing()
{
    QFETCH(QByteArray, columns);
    QFETCH(int, length);
    QFETCH(QPoint, cell);
    QFETCH(int, newLength);
    TFormEdit form;
    handIn(form, columns, length);
    QVERIFY(showForm(form));

    QTest::mouseClick(form.DrawGrid->viewport(), Qt::RightButton, {},
                      centre(form, cell.x(), cell.y()));
    QCOMPARE(form.ColumnsLen, newLength);
    QByteArray expected = columns.leftJustified(smallGrid, '\0');
    expected[cell.x()] = char(expected[cell.x()] & ~(1 << (6 - cell.y())));
    QCOMPARE(heldColumns(form), expected);
    QCOMPARE(gridPicture(form, smallGrid, Source::OnScreen).at(cell.y()).at(cell.x()), u'.');
}

void TFormEditTest::handedInBeyondLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("cell");

    QTest::newRow("empty line, left") << 0 << Qt::LeftButton << QPoint(3, 3);
    QTest::newRow("short line, left") << 3 << Qt::LeftButton << QPoint(3, 3);
    // This press clears nothing, yet it measures the line as a painting one does.
    QTest::newRow("short line, right on dark") << 3 << Qt::RightButton << QPoint(0, 0);
}

// Dots behind the length do not show until a stroke measures the line again; then every one
// of them does, not only the cell under the pointer.
void TFormEditTest::handedInBeyondLength()
{
    QFETCH(int, length);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, cell);
    TFormEdit form;
    handIn(form, QByteArray::fromHex("00 40 00 00 00 00 01"), length);
    QVERIFY(showForm(form));
    // Column 1 shows only when it lies within the length, which 3 covers and 0 does not. The dot
    // in column 6 is hidden in both cases.
    QCOMPARE(gridPicture(form), picture(length > 1 ? QList{QPoint(1, 0)} : QList<QPoint>{}));

    QTest::mouseClick(form.DrawGrid->viewport(), button, {}, centre(form, cell.x(), cell.y()));
    QCOMPARE(form.ColumnsLen, 8);
    QList<QPoint> lit{QPoint(1, 0), QPoint(6, 6)};
    if (button == Qt::LeftButton)
        lit << cell;
    QCOMPARE(gridPicture(form, smallGrid, Source::OnScreen), picture(lit));
}

void TFormEditTest::pressOverNoCell_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Qt::MouseButton>("button");

    // The first grid lines are at pixel 16, behind the first cell. The last point, at 10 * 17 + 8
    // = 178, is where the middle of an eleventh column would be.
    QTest::newRow("vertical grid line") << QPoint(16, 8) << Qt::LeftButton;
    QTest::newRow("horizontal grid line") << QPoint(8, 16) << Qt::RightButton;
    QTest::newRow("grid line crossing") << QPoint(16, 16) << Qt::LeftButton;
    QTest::newRow("beyond the last column") << QPoint(smallGrid * 17 + 8, 8) << Qt::LeftButton;
}

// The stroke starts, but the press itself paints nothing.
void TFormEditTest::pressOverNoCell()
{
    QFETCH(QPoint, point);
    QFETCH(Qt::MouseButton, button);
    // Column 2 is lit but lies behind the length of 2. If the press measured the line, the length
    // would become 2 + 2 = 4 and the column would show, so the checks below notice that as well as
    // a changed dot.
    const QByteArray columns = QByteArray::fromHex("7F 00 7F");
    TFormEdit form;
    handIn(form, columns, 2);
    QVERIFY(showForm(form));
    const QStringList before = gridPicture(form);

    QTest::mousePress(form.DrawGrid->viewport(), button, {}, point);
    QCOMPARE(form.HeldButton, button == Qt::LeftButton ? TFormEdit::StrokeButton::Left
                                                       : TFormEdit::StrokeButton::Right);
    QCOMPARE(heldColumns(form), columns.leftJustified(smallGrid, '\0'));
    QCOMPARE(form.ColumnsLen, 2);
    QCOMPARE(gridPicture(form), before);
    QTest::mouseRelease(form.DrawGrid->viewport(), button, {}, point);
    QCOMPARE(form.HeldButton, TFormEdit::StrokeButton::None);
}

void TFormEditTest::dragLeavingGrid()
{
    TFormEdit form;
    handIn(form, {}, 0);
    QVERIFY(showForm(form));
    QWidget* viewport = form.DrawGrid->viewport();

    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(form, 1, 1));
    // The pointer leaves at the left, below and at the right while the button is held. If the
    // position were pulled back to the nearest cell, the first move would light column 0 in row 0
    // and the second column 0 in row 6.
    QTest::mouseMove(viewport, QPoint(-20, 8));
    QTest::mouseMove(viewport, QPoint(8, viewport->height() + 20));
    QTest::mouseMove(viewport, QPoint(viewport->width() + 20, 200));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(viewport->width() + 20, 200));

    QCOMPARE(gridPicture(form), picture({QPoint(1, 1)}));
    QCOMPARE(heldColumns(form), QByteArray::fromHex("00 20").leftJustified(smallGrid, '\0'));
    QCOMPARE(form.ColumnsLen, 3);
    QCOMPARE(form.HeldButton, TFormEdit::StrokeButton::None);
}

void TFormEditTest::dragPaintsOnlyUnderMoves_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("fill");
    QTest::addColumn<int>("length");

    QTest::newRow("left on dark") << Qt::LeftButton << 0x00 << 0;
    QTest::newRow("right on lit") << Qt::RightButton << 0x7F << smallGrid;
}

// No line is drawn between two pointer positions: a fast drag leaves gaps.
void TFormEditTest::dragPaintsOnlyUnderMoves()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, fill);
    QFETCH(int, length);
    TFormEdit form;
    handIn(form, QByteArray(smallGrid, char(fill)), length);
    QVERIFY(showForm(form));
    QWidget* viewport = form.DrawGrid->viewport();

    QTest::mousePress(viewport, button, {}, centre(form, 1, 2));
    // The jump from column 1 to 4 passes over columns 2 and 3, and the one from row 2 to 5 over
    // rows 3 and 4. Those cells have to stay as they were.
    QTest::mouseMove(viewport, centre(form, 4, 2));
    QTest::mouseMove(viewport, centre(form, 4, 5));
    QTest::mouseRelease(viewport, button, {}, centre(form, 4, 5));

    const QStringList touched = picture({QPoint(1, 2), QPoint(4, 2), QPoint(4, 5)});
    QStringList expected = touched;
    if (fill != 0) {
        for (QString& row : expected)
            for (QChar& cell : row)
                cell = cell == u'#' ? u'.' : u'#';
    }
    QCOMPARE(gridPicture(form), expected);
    // The left stroke makes column 4 the last lit one, and 4 + 2 is 6. The right one leaves column
    // 9 lit, and 9 + 2 is limited to the 10 columns.
    QCOMPARE(form.ColumnsLen, button == Qt::LeftButton ? 6 : smallGrid);
}

void TFormEditTest::middleButton_data()
{
    QTest::addColumn<bool>("duringStroke");

    QTest::newRow("alone") << false;
    QTest::newRow("during a stroke") << true;
}

// The middle button paints nothing and ends the stroke in progress.
void TFormEditTest::middleButton()
{
    QFETCH(bool, duringStroke);
    TFormEdit form;
    handIn(form, {}, 0);
    QVERIFY(showForm(form));
    QWidget* viewport = form.DrawGrid->viewport();

    QList<QPoint> lit;
    if (duringStroke) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, centre(form, 1, 1));
        lit << QPoint(1, 1);
    }
    // During a stroke the left button is still down here and is released only after the moves, so
    // the dark cells in columns 3 and 4 show that the middle button ended the stroke.
    QTest::mousePress(viewport, Qt::MiddleButton, {}, centre(form, 2, 1));
    QCOMPARE(form.HeldButton, TFormEdit::StrokeButton::None);
    QTest::mouseMove(viewport, centre(form, 3, 1));
    QTest::mouseMove(viewport, centre(form, 4, 1));
    QTest::mouseRelease(viewport, Qt::MiddleButton, {}, centre(form, 4, 1));
    if (duringStroke)
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(form, 4, 1));

    QCOMPARE(gridPicture(form), picture(lit));
    QCOMPARE(form.ColumnsLen, duringStroke ? 3 : 0);
}

// Bit 7 is no row: painting never changes it, and alone it lights nothing.
void TFormEditTest::bit7Kept()
{
    TFormEdit form;
    handIn(form, QByteArray::fromHex("00 00 00 80 FF"), 6);
    QVERIFY(showForm(form));
    QWidget* viewport = form.DrawGrid->viewport();
    QStringList lit = picture({});
    for (QString& row : lit)
        row[4] = u'#';
    QCOMPARE(gridPicture(form), lit);

    QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(form, 3, 2));
    QCOMPARE(int(form.Columns[3]), 0x90);
    QTest::mouseClick(viewport, Qt::RightButton, {}, centre(form, 3, 2));
    QCOMPARE(int(form.Columns[3]), 0x80);
    for (int row = 0; row < 7; ++row)
        QTest::mouseClick(viewport, Qt::RightButton, {}, centre(form, 4, row));
    QCOMPARE(int(form.Columns[4]), 0x80);
    QCOMPARE(gridPicture(form), darkPicture());
    // While column 4 had a dot left, each click measured 4 + 2 = 6. With its last dot gone no row
    // is lit anywhere, bit 7 not counting, and the length stays as it was.
    QCOMPARE(form.ColumnsLen, 6);
}

// Each showing starts without a stroke and with column 0 in view.
void TFormEditTest::showingAgain()
{
    TFormEdit form;
    handIn(form, {}, 0, 256);
    QVERIFY(showForm(form));
    QWidget* viewport = form.DrawGrid->viewport();
    // The button is not released before the form is hidden, which leaves a stroke open for the
    // next showing to end.
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(form, 1, 1));
    form.DrawGrid->setLeftCol(100);
    form.hide();
    // Hiding resets neither the stroke nor the scrolling, so the changed values further down come
    // from showing the form again.
    QCOMPARE(form.HeldButton, TFormEdit::StrokeButton::Left);
    QCOMPARE(form.DrawGrid->leftCol(), 100);

    QVERIFY(showForm(form));
    QCOMPARE(form.HeldButton, TFormEdit::StrokeButton::None);
    QCOMPARE(form.DrawGrid->leftCol(), 0);
    QCOMPARE(form.DrawGrid->horizontalScrollBar()->value(), 0);
    QTest::mouseMove(viewport, centre(form, 2, 1));
    QCOMPARE(form.Columns[2], std::uint8_t{0});
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(form, 2, 1));
}

void TFormEditTest::centredOverParent()
{
    QWidget mainWindow;
    // Off the screen's centre, and small enough that the dialog need not be moved onto it.
    mainWindow.setGeometry(150, 60, 640, 400);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    TFormEdit form(&mainWindow);
    QVERIFY(form.isWindow());
    QVERIFY(showForm(form));
    const QPoint offset = form.frameGeometry().center() - mainWindow.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TFormEditTest::exitCodes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");

    QTest::newRow("OK") << "Button1" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "Button2" << int(QDialog::Rejected);
    QTest::newRow("close box") << "close" << int(QDialog::Rejected);
    // reject() called from code ends the dialog although a dot was painted, whereas Escape does
    // not, as endings() shows. The refusal belongs to the key, not to reject().
    QTest::newRow("from outside") << "reject" << int(QDialog::Rejected);
}

// How the dialog ends is its result; the columns keep the strokes either way, for the caller
// to take back or not.
void TFormEditTest::exitCodes()
{
    QFETCH(QString, action);
    QFETCH(int, result);
    TFormEdit form;
    handIn(form, {}, 0);
    bool exposed = false;
    // exec() blocks until the dialog ends, so the steps are queued before it and run inside its
    // event loop. The exposure is only noted here and checked after exec(), because a failing
    // QVERIFY would leave just the lambda and not the test.
    QTimer::singleShot(0, &form, [&] {
        exposed = QTest::qWaitForWindowExposed(&form);
        QTest::mouseClick(form.DrawGrid->viewport(), Qt::LeftButton, {}, centre(form, 2, 0));
        if (action == QLatin1String("close"))
            form.close();
        else if (action == QLatin1String("reject"))
            form.reject();
        else
            QTest::mouseClick(form.findChild<QPushButton*>(action), Qt::LeftButton);
        // Ends a dialog the action left open, so that a failure cannot hang the test.
        if (form.isVisible())
            form.done(-1);
    });
    QCOMPARE(form.exec(), result);
    QVERIFY(exposed);
    QCOMPARE(heldColumns(form), QByteArray::fromHex("00 00 40").leftJustified(smallGrid, '\0'));
    QCOMPARE(form.ColumnsLen, 4);
}

void TFormEditTest::keyboardPaints()
{
    TFormEdit form;
    form.Columns[3] = 0x01;
    form.ColumnsLen = 5;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.DrawGrid->hasFocus());
    const auto press = [&form](Qt::Key key) { QTest::keyClick(form.DrawGrid, key); };
    // Right twice and down once: column 2, row 1; Space lights it, again clears it.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    QCOMPARE(form.Columns[2], LedColumn::rowBit(1));
    press(Qt::Key_Space);
    QCOMPARE(form.Columns[2], std::uint8_t{0});
    // End goes where the next dot lengthens the line; lighting it does.
    press(Qt::Key_End);
    // Column 3 holds the last dot and column 4 its blank, so 5 is the first column behind the
    // line. A dot there gives the length 5 + 2 = 7.
    QCOMPARE(form.Cursor->col(), 5);
    press(Qt::Key_Space);
    QCOMPARE(form.ColumnsLen, 7);
    press(Qt::Key_Home);
    press(Qt::Key_Up);
    // Down was pressed once, so this second Up meets the top row and the cursor has to stay in row
    // 0.
    press(Qt::Key_Up);
    QCOMPARE(std::pair(form.Cursor->col(), form.Cursor->row()), std::pair(0, 0));
    // The arrows move the cursor, not the view.
    QCOMPARE(form.DrawGrid->leftCol(), 0);
}
