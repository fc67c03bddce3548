/*
 * Drives a shown font editor window with mouse, wheel and key events and checks its widgets, the
 * glyph being edited and the font store behind them. Qt Test calls init before and cleanup after
 * each test function or data row, so each starts with a new window on a new temporary folder. The
 * tests act through the helpers in the unnamed namespace, then compare up to three views of a
 * glyph: the grid's pixels, EditGlyph in the window and the record read back from FontController.
 * Some go on to the bytes of Custom.fnt, written when the window closes or is destroyed. Tests
 * that need an edit to succeed first switch to "Custom", since "Default" refuses edits.
 */
#include "fonteditortest.h"

#include "clickpanel.h"
#include "drawgrid.h"
#include "gridcursor.h"
#include "ledcolumn.h"
#include "spinedit.h"
#include "stringgrid.h"
#include "tformfonts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

namespace
{

// A cell is 16 pixels wide and high, followed by a gap of 3. Column 1 therefore starts at x = 19,
// and x = 16 to 18 belong to no cell.
constexpr int cellPitch = 16 + 3;
constexpr int glyphCols = 14;
constexpr int glyphRows = 7;
// Qt gives wheel angles in eighths of a degree, and the usual mouse notch of 15 degrees is 120.
constexpr int wheelNotch = 120;

// "A" of the built-in font as the glyph grid shows it: '#' red, '.' black, '-' gray.
const QStringList builtInA = {
    ".###.---------", "#...#---------", "#...#---------", "#...#---------",
    "#####---------", "#...#---------", "#...#---------",
};

// Viewport coordinates of a point well inside a cell: column 5, row 0 gives (103, 8). Being 8
// pixels from the cell's edge, it reads the cell's fill and not the gap.
QPoint cellCentre(int col, int row)
{
    return QPoint(cellPitch * col + 8, cellPitch * row + 8);
}

// What the glyph grid shows, one string per row.
QStringList gridPicture(TFormFonts& form)
{
    // grab() paints the viewport into an image, so this reads what is really drawn. Widget points
    // serve directly as image pixels, which holds at a device pixel ratio of 1.
    const QImage image = form.DrawGridFont->viewport()->grab().toImage();
    QStringList rows;
    for (int row = 0; row < glyphRows; ++row) {
        QString line;
        for (int col = 0; col < glyphCols; ++col) {
            // The mask drops the alpha byte so that the pixel compares with plain RGB values. Any
            // other colour becomes '?', which matches no expected picture and so fails the
            // comparison visibly.
            const QRgb pixel = image.pixel(cellCentre(col, row)) & 0xFFFFFF;
            line += pixel == 0xFF0000   ? u'#'
                    : pixel == 0x000000 ? u'.'
                    : pixel == 0x808080 ? u'-'
                                        : u'?';
        }
        rows << line;
    }
    return rows;
}

// Asks the store and not the window, so that a test can tell an edit that reached the store from
// one that only changed EditGlyph.
GlyphRecord storedGlyph(TFormFonts& form, char16_t ch)
{
    GlyphRecord glyph;
    form.FontController->GetGlyph(ch, glyph);
    return glyph;
}

// Code is left out on purpose: a pasted glyph has the same drawing as its source under another
// character. All the columns count, those beyond Width too.
bool sameDrawing(const GlyphRecord& a, const GlyphRecord& b)
{
    return a.Width == b.Width && a.Columns == b.Columns;
}

// Selects a font by name as a user would. A name that is not in the list ends the helper before
// anything is selected.
void chooseFont(TFormFonts& form, const QString& name)
{
    const int index = form.ComboBoxFont->findText(name);
    QVERIFY(index >= 0);
    // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so the
    // signal is emitted by hand afterwards. At that moment the combo box already shows the new
    // name.
    form.ComboBoxFont->setCurrentIndex(index);
    emit form.ComboBoxFont->activated(index);
}

QString chosen(TFormFonts& form)
{
    return form.TntLabelChar->text();
}

// Sends one wheel event to the glyph grid; a negative angle turns down. sendEvent delivers it
// before returning, so the caller can check the result at once. The event must also be accepted,
// or it would be passed on to the parent widget.
void turnWheel(TFormFonts& form, int angle)
{
    QWidget* viewport = form.DrawGridFont->viewport();
    const QPoint point = cellCentre(3, 3);
    QWheelEvent event(point, viewport->mapToGlobal(point), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
    QVERIFY(event.isAccepted());
}

// Replaces the width by typing. With the old text selected, the first key overwrites it; an empty
// text needs Backspace, because keyClicks with an empty string sends no key at all.
void typeWidth(TFormFonts& form, const QString& text)
{
    form.SpinEditWidth->selectAll();
    if (text.isEmpty())
        QTest::keyClick(form.SpinEditWidth, Qt::Key_Backspace);
    else
        QTest::keyClicks(form.SpinEditWidth, text);
}

// The window active, so that keys reach the control with the focus.
bool activate(TFormFonts& form)
{
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// Sends the key to whichever widget has the focus now, so a series of presses follows the focus as
// Tab or the chooser moves it. Call activate first: with no active window focusWidget() is null.
void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

// All cell texts row by row, headers included, as one list that two moments can be compared by.
// Calling this makes the chooser if it does not exist yet.
QStringList chooserTexts(TFormFonts& form)
{
    QStringList texts;
    for (int row = 0; row < form.chooserGrid()->rowCount(); ++row) {
        for (int col = 0; col < form.chooserGrid()->columnCount(); ++col)
            texts << form.chooserGrid()->cellText(row, col);
    }
    return texts;
}

} // namespace

void FontEditorTest::init()
{
    // The folder comes first because the window is given its path.
    dataFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(dataFolder->isValid());
    form = std::make_unique<TFormFonts>(dataFolder->path(), nullptr);
    // Shown as the user sees it: a widget never shown has not laid out its children.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void FontEditorTest::cleanup()
{
    // The window goes before its folder: its destructor still writes Custom.fnt there.
    form.reset();
    dataFolder.reset();
}

// One row per widget, found by its object name. Rectangles are relative to the widget's parent. A
// null QString() means that the text is not checked, whereas "" would demand an empty text.
void FontEditorTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    QTest::newRow("LabelWidth") << "LabelWidth" << QRect(120, 20, 31, 13) << "Width:";
    QTest::newRow("LabelFont") << "LabelFont" << QRect(272, 20, 24, 13) << "Font:";
    QTest::newRow("PanelChar") << "PanelChar" << QRect(16, 17, 89, 22) << QString();
    QTest::newRow("LabelChar") << "LabelChar" << QRect(8, 4, 25, 13) << "Char:";
    QTest::newRow("TntLabelChar") << "TntLabelChar" << QRect(72, 2, 32, 16) << "A";
    QTest::newRow("PanelIndex") << "PanelIndex" << QRect(40, 0, 21, 22) << "41";
    QTest::newRow("ComboBoxFont") << "ComboBoxFont" << QRect(304, 16, 81, 21) << QString();
    QTest::newRow("SpinEditWidth") << "SpinEditWidth" << QRect(160, 16, 41, 22) << "5";
    QTest::newRow("DrawGridFont") << "DrawGridFont" << QRect(16, 48, 267, 134) << QString();
    QTest::newRow("ButtonCopy") << "ButtonCopy" << QRect(304, 72, 75, 25) << "Copy";
    QTest::newRow("ButtonPaste") << "ButtonPaste" << QRect(304, 136, 75, 25) << "Paste";
    QTest::newRow("TntStringGrid") << "TntStringGrid" << QRect(16, 14, 377, 172) << QString();
    QTest::newRow("LabelPaintable")
        << "LabelPaintable" << QRect(296, 100, 105, 32) << "Only \"Custom\" can be painted.";
    QTest::newRow("ButtonClose") << "ButtonClose" << QRect(304, 166, 75, 25) << "Close";
}

void FontEditorTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    QCOMPARE(form->windowTitle(), QStringLiteral("Font"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form->minimumSize(), QSize(405, 199));
    QCOMPARE(form->maximumSize(), QSize(405, 199));
    // The chooser is made when it is first needed.
    form->chooserGrid();
    // The search goes through all descendants, but it can find TntStringGrid only because
    // chooserGrid() was called just before.
    const auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    // Reading the text as a property lets labels, buttons and the width box share one check,
    // without a cast to each class.
    if (!text.isNull())
        QCOMPARE(control->property("text").toString(), text);
}

// Before any input the editor shows "A" of "Default", a font that can be copied from but not
// changed: Copy is enabled, while the width and Paste are not.
void FontEditorTest::stateAtCreation()
{
    QCOMPARE(chosen(*form), QStringLiteral("A"));
    QCOMPARE(form->PanelIndex->text(), QStringLiteral("41"));
    QCOMPARE(form->ComboBoxFont->currentText(), QStringLiteral("Default"));
    QCOMPARE(form->ComboBoxFont->count(), form->FontController->FontNames.size());
    QCOMPARE(form->SpinEditWidth->value(), 5);
    QVERIFY(!form->SpinEditWidth->isEnabled());
    QVERIFY(!form->ButtonPaste->isEnabled());
    QVERIFY(form->ButtonCopy->isEnabled());
    QVERIFY(form->chooserGrid()->isHidden());
    // U+0041 has the high digit 4 and the low digit 1. Row 1 is digit 2, so 4 is row 3; column 1
    // is digit 0, so 1 is column 2.
    QCOMPARE(form->chooserGrid()->currentRow(), 3);
    QCOMPARE(form->chooserGrid()->currentColumn(), 2);
    QVERIFY(!form->HasCopy);
    QCOMPARE(form->HeldButton, Qt::NoButton);
    QCOMPARE(form->EditGlyph.Code, u'A');
    QCOMPARE(gridPicture(*form), builtInA);
}

// Row 0 and column 0 hold the hex digits, so characters start at row 1, column 1. Rows 1 to 6
// stand for the high digits 2 to 7 and rows 7 to 12 for A to F; 8 and 9 have no row. 0xD0 is thus
// row 10, column 1.
void FontEditorTest::chooserContent_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");

    QTest::newRow("corner") << 0 << 0 << QString();
    QTest::newRow("low digit 0") << 0 << 1 << "0";
    QTest::newRow("low digit F") << 0 << 16 << "F";
    QTest::newRow("high digit 2") << 1 << 0 << "2";
    QTest::newRow("high digit 7") << 6 << 0 << "7";
    QTest::newRow("high digit A") << 7 << 0 << "A";
    QTest::newRow("high digit F") << 12 << 0 << "F";
    QTest::newRow("space") << 1 << 1 << " ";
    QTest::newRow("A") << 3 << 2 << "A";
    QTest::newRow("tilde") << 6 << 15 << "~";
    QTest::newRow("delete") << 6 << 16 << QString(QChar(0x7F));
    QTest::newRow("no-break space") << 7 << 1 << QString(QChar(0xA0));
    QTest::newRow("eth") << 10 << 1 << QString(QChar(0xD0));
    QTest::newRow("y diaeresis") << 12 << 16 << QString(QChar(0xFF));
}

void FontEditorTest::chooserContent()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, text);

    QCOMPARE(form->chooserGrid()->rowCount(), 13);
    QCOMPARE(form->chooserGrid()->columnCount(), 17);
    QCOMPARE(form->chooserGrid()->cellText(row, col), text);
}

// Opens the chooser from each part of the character panel in turn and closes it by a left press,
// an arrow key and a right press. The steps build on each other: each starts from the cell and
// character that the one before left.
void FontEditorTest::choosingFromChooser()
{
    StringGrid* chooser = form->chooserGrid();
    QWidget* cells = chooser->viewport();
    // Asks the view for the cell's place at the time of the call, in viewport coordinates, which
    // is why the clicks go to the viewport and not to the chooser itself.
    auto cellPoint = [chooser](int row, int col) {
        return chooser->visualRect(chooser->model()->index(row, col)).center();
    };

    QTest::mouseClick(form->PanelIndex, Qt::LeftButton);
    QVERIFY(chooser->isVisible());

    // U+007F takes the selection and nothing else.
    QTest::mouseClick(cells, Qt::LeftButton, {}, cellPoint(6, 16));
    QCOMPARE(chooser->currentRow(), 6);
    QCOMPARE(chooser->currentColumn(), 16);
    QVERIFY(chooser->isVisible());
    QCOMPARE(chosen(*form), QStringLiteral("A"));

    // Row 3, column 3 is 0x42, "B". This is a real choice, so unlike U+007F it closes the chooser
    // and loads the glyph.
    QTest::mouseClick(cells, Qt::LeftButton, {}, cellPoint(3, 3));
    QVERIFY(chooser->isHidden());
    QCOMPARE(chosen(*form), QStringLiteral("B"));
    QCOMPARE(form->PanelIndex->text(), QStringLiteral("42"));
    QVERIFY(sameDrawing(form->EditGlyph, storedGlyph(*form, u'B')));
    QCOMPARE(form->SpinEditWidth->value(), int(storedGlyph(*form, u'B').Width));

    // Pressing the cell that is already selected chooses it again and closes the chooser.
    QTest::mouseClick(form->TntLabelChar, Qt::LeftButton);
    QVERIFY(chooser->isVisible());
    QTest::mouseClick(cells, Qt::LeftButton, {}, cellPoint(3, 3));
    QVERIFY(chooser->isHidden());

    // The arrow keys choose as well.
    QTest::mouseClick(form->LabelChar, Qt::LeftButton);
    QVERIFY(chooser->isVisible());
    // One row down adds 0x10 to the code: "B", 0x42, becomes "R", 0x52.
    QTest::keyClick(chooser, Qt::Key_Down);
    QCOMPARE(chosen(*form), QStringLiteral("R"));
    QCOMPARE(form->PanelIndex->text(), QStringLiteral("52"));

    // A right press closes the chooser without a choice.
    QTest::mouseClick(form->PanelChar, Qt::LeftButton);
    QVERIFY(chooser->isVisible());
    // The press lands on row 4, column 4, while the selection is at column 3. The checks below
    // show that a right press does not even move the selection.
    QTest::mouseClick(cells, Qt::RightButton, {}, cellPoint(4, 4));
    QVERIFY(chooser->isHidden());
    QCOMPARE(chosen(*form), QStringLiteral("R"));
    QCOMPARE(chooser->currentRow(), 4);
    QCOMPARE(chooser->currentColumn(), 3);
}

// A column byte holds its rows from the top down in bits 6 to 0. Lighting row 0 of 0x3F adds 0x40
// and gives 0x7F; clearing row 4 of 0x44 removes 0x04 and gives 0x40.
void FontEditorTest::painting_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("column"); // expected byte of `col` afterwards

    // "A" is 0x3F 0x44 0x44 0x44 0x3F.
    QTest::newRow("Default refuses")
        << "Default" << Qt::LeftButton << cellCentre(0, 0) << 0 << 0x3F;
    QTest::newRow("Custom left lights")
        << "Custom" << Qt::LeftButton << cellCentre(0, 0) << 0 << 0x7F;
    QTest::newRow("Custom right clears")
        << "Custom" << Qt::RightButton << cellCentre(1, 4) << 1 << 0x40;
    QTest::newRow("Custom right on dark")
        << "Custom" << Qt::RightButton << cellCentre(1, 1) << 1 << 0x44;
    QTest::newRow("Custom middle") << "Custom" << Qt::MiddleButton << cellCentre(0, 0) << 0 << 0x3F;
    // "A" is 5 wide, so column 5 is the first gray one. It must take no stroke, and its byte stays
    // 0.
    QTest::newRow("Custom gray cell") << "Custom" << Qt::LeftButton << cellCentre(5, 0) << 5 << 0;
    // x = 17 lies in the gap after column 0, where a press must not count for either neighbour.
    QTest::newRow("Custom grid line")
        << "Custom" << Qt::LeftButton << QPoint(cellPitch - 2, 8) << 0 << 0x3F;
    // (262, 129) is the last pixel of column 13, row 6: 13 * 19 + 15 and 6 * 19 + 15. That cell is
    // gray too, so nothing changes.
    QTest::newRow("Custom last cell") << "Custom" << Qt::LeftButton << QPoint(262, 129) << 13 << 0;
}

void FontEditorTest::painting()
{
    QFETCH(QString, font);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, point);
    QFETCH(int, col);
    QFETCH(int, column);

    chooseFont(*form, font);
    // A copy of the whole glyph, so that the comparison below also catches a stroke that touches
    // another column or the width.
    const GlyphRecord before = form->EditGlyph;
    QTest::mousePress(form->DrawGridFont->viewport(), button, {}, point);

    // A left or right press is remembered even where the font or the cell refuses the stroke; the
    // middle button is not.
    QCOMPARE(form->HeldButton, button == Qt::MiddleButton ? Qt::NoButton : button);
    QCOMPARE(int(form->EditGlyph.Columns[col]), column);
    GlyphRecord expected = before;
    expected.Columns[col] = static_cast<std::uint8_t>(column);
    QVERIFY(sameDrawing(form->EditGlyph, expected));
    // The store has the stroke at once, and the grid shows it.
    QVERIFY(sameDrawing(storedGlyph(*form, u'A'), expected));
    const int row = point.y() / cellPitch;
    if (col < expected.Width) {
        // Row 0 is bit 6, so row r is found by shifting right by 6 - r. Gray cells are passed over
        // by the test above, since they show neither lit nor dark.
        const bool lit = (column >> (6 - row)) & 1;
        QCOMPARE(gridPicture(*form).at(row).at(col), lit ? u'#' : u'.');
    }

    QTest::mouseRelease(form->DrawGridFont->viewport(), button, {}, point);
    QCOMPARE(form->HeldButton, Qt::NoButton);
}

// A stroke may run over the gray cells and out of the grid. It must light only cells within the
// glyph's width and must not widen the glyph.
void FontEditorTest::dragLeavingGrid()
{
    chooseFont(*form, QStringLiteral("Custom"));
    QWidget* viewport = form->DrawGridFont->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, cellCentre(1, 1));
    for (int col = 2; col < glyphCols; ++col)
        QTest::mouseMove(viewport, cellCentre(col, 1));
    // Divided by the pitch of 19, x = 300 gives column 15 and y = 200 gives row 10. The grid has
    // neither, so such points must not reach the glyph.
    QTest::mouseMove(viewport, QPoint(300, 10));
    QTest::mouseMove(viewport, QPoint(-20, 200));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(-20, 200));

    QStringList expected = builtInA;
    // Row 1 was "#...#"; the press filled column 1 and the moves filled 2 and 3. Column 4 was lit
    // already.
    expected[1] = QStringLiteral("#####---------");
    QCOMPARE(gridPicture(*form), expected);
    QCOMPARE(int(form->EditGlyph.Width), 5);
    QCOMPARE(form->SpinEditWidth->value(), 5);
    for (int col = 5; col < glyphCols; ++col)
        QCOMPARE(int(form->EditGlyph.Columns[col]), 0);
    QVERIFY(sameDrawing(storedGlyph(*form, u'A'), form->EditGlyph));
    QCOMPARE(form->HeldButton, Qt::NoButton);
}

void FontEditorTest::rightDragReleasedOverAnotherControl()
{
    chooseFont(*form, QStringLiteral("Custom"));
    QWindow* window = form->windowHandle();
    QWidget* viewport = form->DrawGridFont->viewport();
    // Events sent to a QWindow take window coordinates, so cell points are mapped from the
    // viewport to the form.
    auto inWindow = [&](int col, int row) {
        return viewport->mapTo(form.get(), cellCentre(col, row));
    };

    // Through the window system, so that the release outside reaches the grid by the mouse grab.
    QTest::mousePress(window, Qt::RightButton, {}, inWindow(0, 1));
    QTest::mouseMove(window, inWindow(0, 2));
    // Copy lies to the right of the grid, so the release happens over a widget that did not
    // receive the press.
    const QPoint overCopy = form->ButtonCopy->geometry().center();
    QTest::mouseMove(window, overCopy);
    QTest::mouseRelease(window, Qt::RightButton, {}, overCopy);
    QCOMPARE(form->HeldButton, Qt::NoButton);

    // Coming back over the grid with no button held erases nothing.
    for (int col = 0; col < 5; ++col) {
        const QPoint point = cellCentre(col, 4);
        // Built by hand so that the set of held buttons is surely empty. If the editor still
        // believed the right button to be down, these moves would clear row 4, which is lit over
        // the full width of "A".
        QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QStringList expected = builtInA;
    // The press at row 1 and the move to row 2 each cleared column 0; row 4 keeps "#####".
    expected[1] = QStringLiteral("....#---------");
    expected[2] = QStringLiteral("....#---------");
    QCOMPARE(gridPicture(*form), expected);
    QVERIFY(sameDrawing(storedGlyph(*form, u'A'), form->EditGlyph));
}

// Keys arrive one by one, so the width passes through values in between: "20" is first 2, then 20,
// which is cut to 14. The accepted range is 0 to 14. Width and shown text are separate columns
// because an emptied box, or a sign alone, counts as 0 but is left as typed.
void FontEditorTest::widthTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("shown");

    QTest::newRow("20 is 14") << "20" << 14 << "14";
    QTest::newRow("15 is 14") << "15" << 14 << "14";
    QTest::newRow("cleared is 0") << "" << 0 << "";
    QTest::newRow("-5 is 0") << "-5" << 0 << "0";
    QTest::newRow("a sign alone is 0") << "-" << 0 << "-";
    QTest::newRow("7") << "7" << 7 << "7";
    // The refused key leaves the selected "5" in place instead of replacing it.
    QTest::newRow("letters refused") << "x" << 5 << "5";
    // The third digit is not taken, so the result is 12 and not the upper limit of 14.
    QTest::newRow("three digits cut") << "123" << 12 << "12";
}

void FontEditorTest::widthTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, width);
    QFETCH(QString, shown);

    chooseFont(*form, QStringLiteral("Custom"));
    QVERIFY(form->SpinEditWidth->isEnabled());
    typeWidth(*form, typed);

    QCOMPARE(form->SpinEditWidth->text(), shown);
    QCOMPARE(form->SpinEditWidth->value(), width);
    QCOMPARE(int(form->EditGlyph.Width), width);
    QCOMPARE(int(storedGlyph(*form, u'A').Width), width);
    // The gray tail has 14 - width cells. At width 14 it is empty and endsWith is true for every
    // row, so the check for no gray in the first cells does the work; at width 0 it is the other
    // way round.
    const QString gray(glyphCols - width, u'-');
    for (const QString& row : gridPicture(*form))
        QVERIFY2(row.endsWith(gray) && !row.left(width).contains(u'-'), qPrintable(row));
}

// Width only limits what is shown and painted. Columns cut off by narrowing keep their bytes, so
// widening again brings the drawing back.
void FontEditorTest::narrowingKeepsColumns()
{
    chooseFont(*form, QStringLiteral("Custom"));
    const GlyphRecord before = form->EditGlyph;
    QTest::keyClick(form->SpinEditWidth, Qt::Key_Down);
    QTest::keyClick(form->SpinEditWidth, Qt::Key_Down);
    QCOMPARE(form->SpinEditWidth->value(), 3);
    // Row 4 of "A" is lit throughout, so the picture shows exactly where the glyph now ends.
    QCOMPARE(gridPicture(*form).at(4), QStringLiteral("###-----------"));
    QCOMPARE(int(storedGlyph(*form, u'A').Width), 3);
    // Columns 3 and 4 are outside the width now, but their bytes are still stored.
    QVERIFY(storedGlyph(*form, u'A').Columns == before.Columns);

    QTest::keyClick(form->SpinEditWidth, Qt::Key_Up);
    QTest::keyClick(form->SpinEditWidth, Qt::Key_Up);
    QCOMPARE(gridPicture(*form), builtInA);
    QVERIFY(sameDrawing(storedGlyph(*form, u'A'), before));
}

// One notch is one cell, down being forward, with 16 characters to a row. U+007F can be selected
// but not chosen, so on it the label and index keep the previous character; the next step goes on
// past it. From 0x7F the next cell is 0xA0, as the chooser has no rows for 8 and 9.
void FontEditorTest::wheelSteps_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startCol");
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("angle"); // of each event; positive turns up
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("index");

    const QString nbsp(QChar(0xA0));
    QTest::newRow("down onto U+007F") << 6 << 15 << 1 << -wheelNotch << 6 << 16 << "~"
                                      << "7E";
    QTest::newRow("down past U+007F") << 6 << 15 << 2 << -wheelNotch << 7 << 1 << nbsp << "A0";
    QTest::newRow("up onto U+007F") << 7 << 1 << 1 << wheelNotch << 6 << 16 << nbsp << "A0";
    QTest::newRow("up past U+007F") << 7 << 1 << 2 << wheelNotch << 6 << 15 << "~"
                                    << "7E";
    // At the first and last character the wheel stops; it neither wraps round nor enters the
    // header cells.
    QTest::newRow("up on space stays") << 1 << 1 << 1 << wheelNotch << 1 << 1 << " "
                                       << "20";
    QTest::newRow("down on last stays")
        << 12 << 16 << 1 << -wheelNotch << 12 << 16 << QString(QChar(0xFF)) << "FF";
    QTest::newRow("down to next row") << 1 << 16 << 1 << -wheelNotch << 2 << 1 << "0"
                                      << "30";
    QTest::newRow("up to row above") << 2 << 1 << 1 << wheelNotch << 1 << 16 << "/"
                                     << "2F";
    // One event of -240 must make two steps, from "A" to "C".
    QTest::newRow("two notches at once") << 3 << 2 << 1 << -2 * wheelNotch << 3 << 4 << "C"
                                         << "43";
    // Two events of -60 make one step together, so the remainder of an event has to be kept for
    // the next one.
    QTest::newRow("half notches add up") << 3 << 2 << 2 << -wheelNotch / 2 << 3 << 3 << "B"
                                         << "42";
}

void FontEditorTest::wheelSteps()
{
    QFETCH(int, startRow);
    QFETCH(int, startCol);
    QFETCH(int, events);
    QFETCH(int, angle);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, character);
    QFETCH(QString, index);

    // Moving the current cell also chooses its character, which gives each row its start.
    form->chooserGrid()->setCurrentCell(startRow, startCol);
    for (int i = 0; i < events; ++i)
        turnWheel(*form, angle);

    QCOMPARE(form->chooserGrid()->currentRow(), row);
    QCOMPARE(form->chooserGrid()->currentColumn(), col);
    // The wheel must move the selection along with the current cell and not add a second selected
    // one.
    QCOMPARE(form->chooserGrid()->selectedItems().size(), 1);
    QCOMPARE(chosen(*form), character);
    QCOMPARE(form->PanelIndex->text(), index);
    // Looked up by the expected character, not by the cell: on U+007F the glyph of the previous
    // character must still be the one in the editor.
    const GlyphRecord glyph = storedGlyph(*form, character.front().unicode());
    QVERIFY(sameDrawing(form->EditGlyph, glyph));
    QCOMPARE(form->SpinEditWidth->value(), int(glyph.Width));
    QVERIFY(form->chooserGrid()->isHidden());
}

void FontEditorTest::wheelStepsBeforeChooserIsMade()
{
    // The field is read directly here. chooserGrid() would create the grid and spoil the test, so
    // nothing before the chooser is opened may call it.
    QVERIFY(!form->TntStringGrid);
    // From "A" (row 3, column 2) down to "~" (row 6, column 15), then past U+007F.
    const int toTilde = (6 - 3) * 16 + 15 - 2;
    // 3 rows of 16 plus 13 columns make 61 steps, which is also 0x7E - 0x41.
    for (int i = 0; i < toTilde; ++i)
        turnWheel(*form, -wheelNotch);
    QCOMPARE(chosen(*form), QStringLiteral("~"));
    // This step lands on U+007F. With no grid to hold the cell, the editor must keep it elsewhere,
    // or the next step could not get past it.
    turnWheel(*form, -wheelNotch);
    QCOMPARE(chosen(*form), QStringLiteral("~"));
    turnWheel(*form, -wheelNotch);
    QCOMPARE(chosen(*form), QString(QChar(0xA0)));
    // Changing the code page must work without the grid and must not create it.
    QVERIFY(form->SetCodePage(9));
    QCOMPARE(form->PanelIndex->text(), QStringLiteral("A0"));
    QVERIFY(!form->TntStringGrid);

    // Made when the chooser is opened, on the cell the wheel reached.
    form->PanelCharClick();
    QVERIFY(form->TntStringGrid);
    QVERIFY(form->TntStringGrid->isVisible());
    QCOMPARE(form->TntStringGrid->currentRow(), 7);
    QCOMPARE(form->TntStringGrid->currentColumn(), 1);
    // A grid made late is filled from the code page in force, page 9, and not from the one at
    // start.
    QCOMPARE(form->TntStringGrid->cellText(10, 1), QString(QChar(0x011E)));
}

// The copy belongs to the window, not to the font, so it survives the switch from "Default" to
// "Custom". Paste needs both a copy and a font that can be changed.
void FontEditorTest::copyInDefaultPasteInCustom()
{
    const GlyphRecord copied = form->EditGlyph;
    QTest::mouseClick(form->ButtonCopy, Qt::LeftButton);
    QVERIFY(form->HasCopy);
    QVERIFY(!form->ButtonPaste->isEnabled());

    chooseFont(*form, QStringLiteral("Custom"));
    QVERIFY(form->ButtonPaste->isEnabled());
    form->chooserGrid()->setCurrentCell(3, 3);
    QCOMPARE(chosen(*form), QStringLiteral("B"));
    QTest::mouseClick(form->ButtonPaste, Qt::LeftButton);

    const GlyphRecord pasted = storedGlyph(*form, u'B');
    QVERIFY(sameDrawing(pasted, copied));
    // Pasting takes over width and columns but not the code; otherwise the glyph would be stored
    // under "A" instead of "B".
    QCOMPARE(pasted.Code, u'B');
    QCOMPARE(form->EditGlyph.Code, u'B');
    QCOMPARE(form->SpinEditWidth->value(), int(copied.Width));
    QCOMPARE(gridPicture(*form), builtInA);

    chooseFont(*form, QStringLiteral("Default"));
    QVERIFY(!form->ButtonPaste->isEnabled());
    QVERIFY(!form->SpinEditWidth->isEnabled());
    // "B" of "Default" still differs from the copied "A", so the paste went into "Custom" alone.
    QVERIFY(!sameDrawing(form->EditGlyph, copied));
}

// A code page change keeps the selected byte and gives it a new character: 0xD0 is U+00D0 on page
// 1 and U+011E on page 9. The index panel therefore still says D0, while label, glyph and width
// follow the new character.
void FontEditorTest::setCodePage()
{
    form->chooserGrid()->setCurrentCell(10, 1);
    QCOMPARE(chosen(*form), QString(QChar(0xD0)));
    form->PanelCharClick();
    // The chooser is opened first so that the change can be seen to close it.
    QVERIFY(!form->chooserGrid()->isHidden());

    QVERIFY(form->SetCodePage(9));
    QCOMPARE(form->FontController->CodePageIndex, 9);
    QCOMPARE(form->chooserGrid()->cellText(10, 1), QString(QChar(0x011E)));
    QCOMPARE(chosen(*form), QString(QChar(0x011E)));
    QCOMPARE(form->PanelIndex->text(), QStringLiteral("D0"));
    QVERIFY(form->chooserGrid()->isHidden());
    // Slot 256 of the built-in font.
    QCOMPARE(int(form->EditGlyph.Width), 5);
    const std::array<std::uint8_t, 5> breve = {0x4E, 0x31, 0x35, 0x35, 0x57};
    // Only the 5 columns within the glyph's width are compared.
    QVERIFY(std::equal(breve.begin(), breve.end(), form->EditGlyph.Columns.begin()));
    QCOMPARE(form->SpinEditWidth->value(), 5);

    // A character of rows "2" to "7" stays chosen.
    form->chooserGrid()->setCurrentCell(3, 2);
    // Page 15 changes the cell for 0xA4, row 7, column 5, to the euro sign, while the ASCII rows
    // are the same on each page used here.
    QVERIFY(form->SetCodePage(15));
    QCOMPARE(chosen(*form), QStringLiteral("A"));
    QCOMPARE(form->chooserGrid()->cellText(7, 5), QString(QChar(0x20AC)));
    QCOMPARE(form->chooserGrid()->cellText(3, 2), QStringLiteral("A"));
}

// 0 and 16 lie just outside the valid pages; 15 is accepted in setCodePage. Asking for the page
// already in use succeeds but does nothing.
void FontEditorTest::setCodePageRefused_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("result");

    QTest::newRow("0") << 0 << false;
    QTest::newRow("16") << 16 << false;
    QTest::newRow("-3") << -3 << false;
    QTest::newRow("current") << 1 << true;
}

void FontEditorTest::setCodePageRefused()
{
    QFETCH(int, n);
    QFETCH(bool, result);

    form->chooserGrid()->setCurrentCell(10, 1);
    // Left open as a probe: a real change of page closes the chooser, so finding it open at the
    // end shows that neither a refusal nor a repeat went through the change.
    form->PanelCharClick();
    const QStringList texts = chooserTexts(*form);

    QCOMPARE(form->SetCodePage(n), result);
    QCOMPARE(form->FontController->CodePageIndex, 1);
    QCOMPARE(chooserTexts(*form), texts);
    QCOMPARE(chosen(*form), QString(QChar(0xD0)));
    QVERIFY(!form->chooserGrid()->isHidden());
}

// Characters without a slot of their own share slot 0. U+0104 and U+0141 are both such characters
// on page 2, so what is drawn for one shows up under the other.
void FontEditorTest::sharedFallbackSlot()
{
    QVERIFY(form->SetCodePage(2));
    QCOMPARE(form->chooserGrid()->cellText(7, 2), QString(QChar(0x0104)));
    QCOMPARE(form->chooserGrid()->cellText(7, 4), QString(QChar(0x0141)));
    chooseFont(*form, QStringLiteral("Custom"));

    form->chooserGrid()->setCurrentCell(7, 2);
    QCOMPARE(form->PanelIndex->text(), QStringLiteral("A1"));
    QCOMPARE(form->SpinEditWidth->value(), 0);
    // The shared glyph starts 0 wide, with every cell gray. It needs a width before the click on
    // column 1 can light anything.
    typeWidth(*form, QStringLiteral("3"));
    QTest::mouseClick(form->DrawGridFont->viewport(), Qt::LeftButton, {}, cellCentre(1, 3));

    form->chooserGrid()->setCurrentCell(7, 4);
    QCOMPARE(form->PanelIndex->text(), QStringLiteral("A3"));
    QCOMPARE(chosen(*form), QString(QChar(0x0141)));
    QCOMPARE(int(form->EditGlyph.Width), 3);
    // Drawn under A1 and seen under A3: the glyph was read back from the common slot.
    QCOMPARE(gridPicture(*form).at(3), QStringLiteral(".#.-----------"));
    QCOMPARE(form->FontController->GlyphIndex(0x0141), 0);
}

void FontEditorTest::reopening()
{
    // The window made by init uses the same folder and saves there, so it goes before a second
    // editor opens on it.
    form.reset();
    QWidget owner;
    owner.setGeometry(60, 40, 900, 700);
    owner.show();
    // Declared after owner and so destroyed before it. A parent that went first would try to
    // delete this object, which lives on the stack.
    TFormFonts dialog(dataFolder->path(), &owner);

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint offCentre = dialog.frameGeometry().center() - owner.frameGeometry().center();
    // Two pixels are allowed because centring halves sizes and rounds.
    QVERIFY(offCentre.manhattanLength() <= 2);
    chooseFont(dialog, QStringLiteral("Custom"));
    dialog.chooserGrid()->setCurrentCell(3, 3);
    QTest::mouseClick(dialog.ButtonCopy, Qt::LeftButton);
    QTest::mouseClick(dialog.TntLabelChar, Qt::LeftButton);
    QVERIFY(dialog.chooserGrid()->isVisible());
    // Closing only hides the dialog. Font, character and copy must survive until it is shown
    // again, while the open chooser must not.
    dialog.close();
    QVERIFY(!dialog.isVisible());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.chooserGrid()->isHidden());
    QCOMPARE(dialog.ComboBoxFont->currentText(), QStringLiteral("Custom"));
    QCOMPARE(chosen(dialog), QStringLiteral("B"));
    QVERIFY(dialog.HasCopy);
    QVERIFY(dialog.ButtonPaste->isEnabled());
    QVERIFY(dialog.SpinEditWidth->isEnabled());
    QVERIFY(sameDrawing(dialog.CopyGlyph, storedGlyph(dialog, u'B')));
}

// Destroying the window without closing it first must save "Custom" too.
void FontEditorTest::destructionSavesCustom()
{
    chooseFont(*form, QStringLiteral("Custom"));
    QTest::mouseClick(form->DrawGridFont->viewport(), Qt::LeftButton, {}, cellCentre(2, 2));
    const GlyphRecord painted = form->EditGlyph;
    // Row 2 is bit 4, 0x10, and the middle column of "A" was 0x44, so it is now 0x54.
    QCOMPARE(int(painted.Columns[2]), 0x44 | 0x10);
    form.reset();

    QFile file(dataFolder->path() + QStringLiteral("/Custom.fnt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray font = file.readAll();
    QCOMPARE(font.size(), 4716);
    // Records lie one after another by slot, and "A" has slot 65, its own code, so its record
    // starts at 65 times the record size. "painted" is a copy because the window is gone by now.
    const GlyphRecord saved = GlyphRecord::fromBytes(
        reinterpret_cast<const std::uint8_t*>(font.constData()) + 'A' * GlyphRecord::Size);
    QVERIFY(sameDrawing(saved, painted));
}

// "Custom" cannot be saved (its folder has become a file), so the switch away is refused and the
// chooser goes back to the font that is still drawn.
void FontEditorTest::refusedSwitchShowsFontInUse()
{
    chooseFont(*form, QStringLiteral("Custom"));
    QVERIFY(form->SpinEditWidth->isEnabled());
    const QString folder = form->FontController->FolderPath;
    // A file now takes the folder's name, so nothing can be written beneath that path.
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    chooseFont(*form, QStringLiteral("Default"));
    // The combo box already said "Default" when the switch was refused, so the editor has to set
    // it back. The store and the enabled width below confirm that "Custom" is the font in use.
    QCOMPARE(form->ComboBoxFont->currentText(), QStringLiteral("Custom"));
    QCOMPARE(form->FontController->FontNames.value(form->FontController->CurrentFont),
             QStringLiteral("Custom"));
    QVERIFY(form->SpinEditWidth->isEnabled());
}

// Closing the editor saves "Custom"; when that fails (a directory where its file belongs) the
// editor says so, naming the file, and the glyphs stay in the store for the next save.
void FontEditorTest::closingSavesCustom_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::newRow("saved") << false;
    QTest::newRow("a directory in the way") << true;
}

void FontEditorTest::closingSavesCustom()
{
    QFETCH(bool, blocked);
    chooseFont(*form, QStringLiteral("Custom"));
    QTest::mouseClick(form->DrawGridFont->viewport(), Qt::LeftButton, {}, cellCentre(2, 2));
    const GlyphRecord painted = form->EditGlyph;
    const QString path = dataFolder->path() + QStringLiteral("/Custom.fnt");
    // Opens the file anew at each call, so it can be asked after each close. The size is compared
    // before the record is read: with a missing or short file the offset of "A" would lie outside
    // the data.
    const auto savedA = [&path, &painted] {
        QFile file(path);
        const QByteArray font = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return font.size() == 4716 &&
               sameDrawing(
                   GlyphRecord::fromBytes(reinterpret_cast<const std::uint8_t*>(font.constData()) +
                                          'A' * GlyphRecord::Size),
                   painted);
    };
    // remove() succeeds only if the file exists, so this also shows that choosing "Custom" had
    // created it by then.
    if (blocked)
        QVERIFY(QFile::remove(path) && QDir().mkpath(path));

    // The window closes even when the save fails. The call returns with the warning still open, so
    // the message box does not block.
    form->close();
    QVERIFY(!form->isVisible());
    auto* warning = form->findChild<QMessageBox*>(QStringLiteral("SaveFailure"));
    // A warning must exist exactly when the save was blocked; a successful close creates none.
    QCOMPARE(warning != nullptr, blocked);
    if (!blocked) {
        QVERIFY(savedA());
        return;
    }
    QVERIFY(warning->isVisible());
    QVERIFY2(
        warning->text().contains(QStringLiteral("cannot write ") + path + QStringLiteral(": ")),
        qPrintable(warning->text()));
    QCOMPARE(form->FontController->currentName(), QStringLiteral("Custom"));
    QVERIFY(sameDrawing(storedGlyph(*form, u'A'), painted));

    warning->close();
    // With the directory gone, showing and closing the same window once more saves the stroke that
    // was kept in memory.
    QVERIFY(QDir(path).removeRecursively());
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->close();
    QVERIFY(savedA());
}

// "A" is row 3, column 2. Left and Right move by one code, Up and Down by 0x10, and Page Up and
// Page Down by six rows in the same column: row 9, column 2 is 0xC1.
void FontEditorTest::chooserKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("chosen"); // from "A"

    QTest::newRow("Right") << Qt::Key_Right << "B";
    QTest::newRow("Left") << Qt::Key_Left << "@";
    QTest::newRow("Down") << Qt::Key_Down << "Q";
    QTest::newRow("Up") << Qt::Key_Up << "1";
    // Six rows down, from the ASCII half into the code page's.
    QTest::newRow("Page Down") << Qt::Key_PageDown << QString(QChar(0xC1));
    // Six rows up from row 3 would leave the table, so it stops at row 1 and keeps column 2, which
    // is "!", 0x21.
    QTest::newRow("Page Up stops at the top") << Qt::Key_PageUp << "!";
    QTest::newRow("Home") << Qt::Key_Home << " ";
    QTest::newRow("End") << Qt::Key_End << QString(QChar(0xFF));
}

// The character chooser, reached by Tab, chooses by keys alone.
void FontEditorTest::chooserKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, chosen);
    QVERIFY(activate(*form));
    form->ButtonClose->setFocus();
    // Close is last in the tab order, so Tab wraps round to the first control, the character
    // panel.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->PanelChar);
    press(key);
    // The fetched value hides the helper of the same name, so the helper needs the leading "::".
    QCOMPARE(::chosen(*form), chosen);
    QVERIFY(sameDrawing(form->EditGlyph, storedGlyph(*form, chosen.front().unicode())));
    // The panel keeps the focus after a choice, so further arrow keys go on from the new
    // character.
    QVERIFY(form->PanelChar->hasFocus());
}

// Opening the table moves the focus into it, and closing it must give the focus back to the panel;
// the later key presses rely on that.
void FontEditorTest::chooserTableByKeys()
{
    QVERIFY(activate(*form));
    form->PanelChar->setFocus();
    // Space opens the table; an arrow there chooses and closes it, as before.
    press(Qt::Key_Space);
    QVERIFY(form->chooserGrid()->isVisible());
    QVERIFY(form->chooserGrid()->hasFocus());
    press(Qt::Key_Down);
    QVERIFY(form->chooserGrid()->isHidden());
    QCOMPARE(chosen(*form), QStringLiteral("Q"));
    QVERIFY(form->PanelChar->hasFocus());
    // Escape there closes the table, not the editor.
    press(Qt::Key_Return);
    QVERIFY(form->chooserGrid()->isVisible());
    press(Qt::Key_Escape);
    QVERIFY(form->chooserGrid()->isHidden());
    QVERIFY(form->isVisible());
    QCOMPARE(chosen(*form), QStringLiteral("Q"));
    QVERIFY(form->PanelChar->hasFocus());
    // Escape elsewhere closes the editor.
    press(Qt::Key_Escape);
    QVERIFY(!form->isVisible());
}

// Tab, the arrows and Space alone choose a character and the font, paint a dot and close the
// window; Custom.fnt holds the dot.
void FontEditorTest::paintedByKeysAlone()
{
    QVERIFY(activate(*form));
    form->ButtonClose->setFocus();
    // In Default the width and Paste are not for use, so Tab passes them by.
    const QList<QWidget*> order{form->PanelChar, form->ComboBoxFont, form->DrawGridFont,
                                form->ButtonCopy, form->ButtonClose};
    // The order of the list is the tab order, and it ends on the Close button where it began.
    for (QWidget* next : order) {
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    press(Qt::Key_Tab);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    QCOMPARE(chosen(*form), QStringLiteral("R"));
    // Read while "Default" is active but later compared with "Custom". This works because a new
    // "Custom" starts with the built-in drawings.
    GlyphRecord expected = storedGlyph(*form, u'R');

    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->ComboBoxFont);
    // Each Down selects the next font at once, with no list opened. The bound on the index ends
    // the loop on the last entry if no name starts with "Custom".
    while (!form->ComboBoxFont->currentText().startsWith(QStringLiteral("Custom")) &&
           form->ComboBoxFont->currentIndex() + 1 < form->ComboBoxFont->count())
        press(Qt::Key_Down);
    QCOMPARE(form->FontController->currentName(), QStringLiteral("Custom"));
    QVERIFY(!form->LabelPaintable->isVisible());

    // The width can be used in "Custom", but it does not stand between the font chooser and the
    // grid in the tab order, so one Tab is still enough.
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->DrawGridFont);
    // Column 1, row 2; then the last column of the glyph, row 0, lit and cleared again.
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    // Space toggles the dot, hence the exclusive or: the result is right whether the dot of "R"
    // was lit or dark.
    expected.Columns[1] ^= LedColumn::rowBit(2);
    press(Qt::Key_End);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    const int last = expected.Width - 1;
    // Row 0 here was toggled three times, which comes to one change. Right at the last column must
    // not move the cursor into the gray part, or the third press would have gone elsewhere.
    expected.Columns[last] ^= LedColumn::rowBit(0);
    QVERIFY(sameDrawing(form->EditGlyph, expected));
    QCOMPARE(form->Cursor->col(), last);

    form->ButtonClose->setFocus();
    // Space on the focused button clicks it, and closing the window saves the font.
    press(Qt::Key_Space);
    QVERIFY(!form->isVisible());
    QFile file(dataFolder->path() + QStringLiteral("/Custom.fnt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray font = file.readAll();
    QCOMPARE(font.size(), 4716);
    // Compared as raw bytes at the record's own offsets, without GlyphRecord::fromBytes, so a
    // mistake shared by reading and writing cannot hide. All MaxWidth columns are checked, not
    // just those in use.
    const QByteArray glyph = font.mid('R' * GlyphRecord::Size, GlyphRecord::Size);
    QCOMPARE(int(glyph[GlyphRecord::WidthOffset]), int(expected.Width));
    QCOMPARE(
        glyph.mid(GlyphRecord::ColumnsOffset, GlyphRecord::MaxWidth),
        QByteArray(reinterpret_cast<const char*>(expected.Columns.data()), GlyphRecord::MaxWidth));
}

// The counterpart of the painting test for keys: Space on a font that cannot be changed must leave
// both the edited and the stored glyph alone, before and after moving the cursor.
void FontEditorTest::defaultRefusesKeys()
{
    QVERIFY(activate(*form));
    QCOMPARE(form->FontController->currentName(), QStringLiteral("Default"));
    QVERIFY(form->LabelPaintable->isVisible());
    const GlyphRecord before = form->EditGlyph;
    form->DrawGridFont->setFocus();
    press(Qt::Key_Space);
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    QVERIFY(sameDrawing(form->EditGlyph, before));
    QVERIFY(sameDrawing(storedGlyph(*form, u'A'), before));
    // The note about "Custom" has to follow the font both ways: hidden while painting is possible,
    // shown again on return to "Default".
    chooseFont(*form, QStringLiteral("Custom"));
    QVERIFY(!form->LabelPaintable->isVisible());
    chooseFont(*form, QStringLiteral("Default"));
    QVERIFY(form->LabelPaintable->isVisible());
}
