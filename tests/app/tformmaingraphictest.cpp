/*
 * Drives the main window's two graphic lines, messages 5 and 6, by keys, clipboard, mouse, wheel
 * and menu, and compares the columns, status texts, preview frames and badge memory that result. A
 * test that needs the window builds its own Program, acts on its form and then reads Graphic1 or
 * Graphic2 with the matching length. A modal dialog blocks the call that opens it, so the timer
 * that answers it is armed first. A menu command called directly needs PopupPoint set beforehand,
 * since that point picks the line. The clipboard is shared by the whole process, so a test that
 * pastes fills it itself.
 */
#include "tformmaingraphictest.h"

#include "badgesession.h"
#include "drawgrid.h"
#include "fitpicturedialog.h"
#include "imagebox.h"
#include "keyedit.h"
#include "ledicons.h"
#include "ledstrip.h"
#include "linemenu.h"
#include "picturefile.h"
#include "previewwindow.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "statusline.h"
#include "tfontcontroller.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"
#include "windowprogram.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace
{
// The built-in glyphs of A and 1, and the blank column between them.
const QByteArray a1("\x3F\x44\x44\x44\x3F\x00\x21\x7F\x01", 9);
// One byte is one column of seven LEDs: bit 6 (0x40) is the top row and bit 0 the bottom one, so
// 0x7F is a full column. These are the first five bytes of a1.
const QByteArray glyphA("\x3F\x44\x44\x44\x3F", 5);
// Stands for the Escape key where a dialog result is expected.
constexpr int escapeKey = -1;
// Negative like escapeKey, so that neither can be mistaken for QDialog::Rejected (0) or
// QDialog::Accepted (1) in the same data column.
constexpr int enterKey = -2;

// The program's windows with a badge read back: 256-byte text and 512-byte graphic slots, so
// each graphic line holds 508 columns.
struct Program : ReadBackProgram {
    // The used part of message 5 only: bytes of Graphic1 beyond Graphic1Len are left out, so tests
    // that care about them look at the array itself.
    QByteArray line1() const
    {
        // The length is passed explicitly because 0x00 is an ordinary dark column; a conversion
        // that stopped at the first zero would cut A1 after its fifth column. The bytes are
        // copied, so a result kept by a test does not change with later edits.
        return QByteArray(reinterpret_cast<const char*>(form.Graphic1.data()), form.Graphic1Len);
    }
};

// The centre of the preview's client area, on the screen.
QPoint overPreview(const DrawGrid* grid)
{
    // PopupPoint is compared in screen coordinates, hence the mapping. The viewport is used rather
    // than the grid, because the lines are found from the client area's top left corner.
    return grid->viewport()->mapToGlobal(grid->viewport()->rect().center());
}

QImage picture(int width, int height, const QColor& colour)
{
    // QImage leaves the pixels of a new image uninitialised, so the fill must follow before
    // anything reads them.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A dark disc on white, 64 x 64, its top at row 8: cut to the top 7 rows it would be blank.
QImage logo()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(8, 8, 48, 48));
    return image;
}

// The fit dialog the window has open, if any.
FitPictureDialog* openFitDialog(TFormMain& form)
{
    // One that was answered may wait to be deleted.
    for (auto* dialog : form.findChildren<FitPictureDialog*>()) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Offers only what is not null: `{}` as image or text leaves that kind out, and two nulls leave a
// clipboard with nothing to paste. The test is for null and not for empty, so an empty but
// non-null text would still be offered.
void putOnClipboard(const QImage& image, const QString& text)
{
    // Not deleted here: the clipboard takes ownership in setMimeData.
    auto* data = new QMimeData;
    if (!image.isNull())
        data->setImageData(image);
    if (!text.isNull())
        data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

// Types `text` character by character, as a keyboard layout that has them would; keyClicks
// takes only ASCII.
void typeText(QWidget* edit, const QString& text)
{
    // A character above U+FFFF takes two UTF-16 units and has to arrive in one key event, as a
    // keyboard would deliver it. For U+1F600 units is 2, mid() takes both surrogates, and the
    // extra step at the end of the loop keeps the low one from being sent again on its own.
    for (qsizetype index = 0; index < text.size(); ++index) {
        const int units = text[index].isHighSurrogate() ? 2 : 1;
        // The key code says nothing on purpose; the character travels only in the event's text.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(index, units),
                            Qt::NoModifier);
        index += units - 1;
    }
}

// Ends the next modal dialog with `result` once it is shown; `shown` tells whether it was.
void answerDialog(QDialog& dialog, int result, bool& shown)
{
    // Call this before the action that opens the dialog. The zero timer fires at the next turn of
    // an event loop, which is the dialog's own loop if it opened. If nothing opened, it fires at
    // the next processEvents, finds the dialog hidden and sets `shown` to false. `shown` is held
    // by reference and must live until then; `result` is copied.
    QTimer::singleShot(0, &dialog, [&dialog, result, &shown] {
        shown = dialog.isVisible();
        dialog.done(result);
    });
}
} // namespace

// QtTest runs this once before the first test, and runs none of the tests if it fails. Here load()
// has to return false for English.
void TFormMainGraphicTest::initTestCase()
{
    QVERIFY(!english.load(QLocale(QLocale::English)));
}

// A and 1 take 5 + 1 + 3 + 1 = 10 columns in the window, as each glyph is followed by a blank one.
// Send leaves the last blank off, so the badge holds 9. The key edit keeps no text of its own:
// what is typed turns into columns.
void TFormMainGraphicTest::typedTextIsSentWithoutTrailingBlank()
{
    Program program;
    TFormMain& form = program.form;
    QVERIFY(form.controls().PanelData->isEnabled());
    QTest::keyClicks(form.controls().TntEdit5, QStringLiteral("A1"));
    QCOMPARE(program.line1(), a1 + '\0');
    QVERIFY(form.controls().TntEdit5->text().isEmpty());

    form.ButtonSendClick();
    program.backend.settle();
    // 13 bytes are the 4-byte length of message 5, lowest byte first (9), and its 9 columns.
    QCOMPARE(program.badge->memory().mid(1032, 13), QByteArray("\x09\x00\x00\x00", 4) + a1);
}

// A glyph is placed whole or not at all, while the blank after it may be left out at the very end.
// With 11 columns, AA takes 5 + 1 + 5 and loses only its last blank. With 9, the first A takes 6;
// the second needs 5 where 3 are left, and after that refusal the 1 is not tried, although its 3
// columns would fit. A 1 with its blank takes 4 columns, so 127 of them fill 508 exactly.
void TFormMainGraphicTest::typingStopsAtTheCapacity_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<int>("length");

    QTest::newRow("glyph and separator") << 256 << "A" << false << 6;
    QTest::newRow("second glyph ends at the capacity") << 11 << "AA" << false << 11;
    QTest::newRow("third glyph dropped") << 11 << "AAA" << false << 11;
    QTest::newRow("pasted text fits in part") << 12 << "ABC" << true << 12;
    QTest::newRow("a narrower glyph after a refused one is dropped too") << 9 << "AA1" << true << 6;
    QTest::newRow("pasted text is not cut to 256 characters")
        << 508 << QString(300, u'1') << true << 508;
}

void TFormMainGraphicTest::typingStopsAtTheCapacity()
{
    QFETCH(int, capacity);
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(int, length);
    Program program;
    TFormMain& form = program.form;
    // The preview's column count is the line's capacity. It is set once the badge has been read
    // back, and replaces the 508 columns that gave.
    form.controls().DrawGrid1->setColCount(capacity);
    if (pasted) {
        putOnClipboard({}, text);
        form.lineMenu().PopupPoint = overPreview(form.controls().DrawGrid1);
        form.PasteTextClick();
    } else {
        QTest::keyClicks(form.controls().TntEdit5, text);
    }
    // Typed and pasted text go by the same limit, so one expected length serves both ways in.
    // Message 6 must stay empty, which shows that the paste went to the line under PopupPoint.
    QCOMPARE(form.Graphic1Len, length);
    if (text.startsWith(u'A'))
        QCOMPARE(program.line1().left(5), glyphA);
    QVERIFY(form.controls().TntEdit5->text().isEmpty());
    QCOMPARE(form.Graphic2Len, 0);
}

void TFormMainGraphicTest::charactersTheFontLacksAreNamed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    // What is drawn: the same as typing this.
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("note");
    const QString font = QStringLiteral(" not in the font \"Default\": left out");
    QTest::newRow("euro typed") << "A\u20AC" << false << "A"
                                << "message 5: '\u20AC' is" + font;
    QTest::newRow("A macron pasted") << "\u01001" << true << "1"
                                     << "message 5: '\u0100' is" + font;
    QTest::newRow("emoji pasted") << "A\U0001F600A" << true << "AA"
                                  << "message 5: '\U0001F600' is" + font;
    QTest::newRow("each character once") << "\u20ACA\u20AC\u0100" << true << "A"
                                         << "message 5: '\u20AC' and '\u0100' are" + font;
    // The letter and its combining accent are drawn as the single character U+00E9, which the font
    // has. Nothing is left out, so the status line shows its ordinary note about unsent changes.
    QTest::newRow("decomposed e acute pasted") << "e\u0301" << true << "\u00E9"
                                               << "/dev/hidraw0: changed since the last Send.";
}

// The expected columns are not spelled out: the line is drawn from `text`, cleared, then drawn
// again from `kept`, and the two results must agree.
void TFormMainGraphicTest::charactersTheFontLacksAreNamed()
{
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, kept);
    QFETCH(QString, note);
    Program program;
    TFormMain& form = program.form;
    form.lineMenu().PopupPoint = overPreview(form.controls().DrawGrid1);
    if (pasted) {
        putOnClipboard({}, text);
        form.PasteTextClick();
    } else {
        typeText(form.controls().TntEdit5, text);
    }
    // Both the columns and the note are taken before the line is cleared, since clearing and
    // typing again change the line and may replace the message. ClearContentClick finds message 5
    // by the PopupPoint set above.
    const QByteArray drawn = program.line1();
    QCOMPARE(form.controls().Status->message(), note);
    form.ClearContentClick();
    typeText(form.controls().TntEdit5, kept);
    QCOMPARE(drawn, program.line1());
    QVERIFY(!drawn.isEmpty());
}

// One press takes one column and not one glyph: A and its blank are 6 columns, so the sixth press
// empties the line and the seventh must leave the length at 0 instead of going below it.
void TFormMainGraphicTest::backspaceRemovesOneColumnPerPress()
{
    Program program;
    TFormMain& form = program.form;
    QTest::keyClicks(form.controls().TntEdit5, QStringLiteral("A"));
    QCOMPARE(form.Graphic1Len, 6);
    for (int press = 1; press <= 7; ++press) {
        QTest::keyClick(form.controls().TntEdit5, Qt::Key_Backspace);
        QCOMPARE(form.Graphic1Len, std::max(6 - press, 0));
    }
    QVERIFY(program.line1().isEmpty());
    // The removed column is also zeroed in the array; a shorter length alone would leave 0x3F
    // behind.
    QCOMPARE(form.Graphic1[0], 0);
}

// Keys and modifiers are stored as int, and the casts in the rows are needed because QtTest
// requires a value streamed into a row to have the type its column was declared with.
void TFormMainGraphicTest::keysOpenEditorAndPaste_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("editorShown");
    QTest::addColumn<QByteArray>("line");

    // What the 2 x 7 black picture on the clipboard becomes. The clipboard offers the text "A" as
    // well, so these two columns prove that the picture was preferred; the text would begin with
    // 0x3F.
    const QByteArray twoBlack(2, '\x7F');
    const int none = Qt::NoModifier;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << true << QByteArray();
    QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true
                                 << QByteArray();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true
                                  << QByteArray();
    QTest::newRow("Ctrl+V: the picture before the text")
        << int(Qt::Key_V) << int(Qt::ControlModifier) << false << twoBlack;
    QTest::newRow("Ctrl+Shift+V pastes nothing")
        << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::ShiftModifier) << false << QByteArray();
    QTest::newRow("Ctrl+Alt+V pastes nothing")
        << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::AltModifier) << false << QByteArray();
}

void TFormMainGraphicTest::keysOpenEditorAndPaste()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, editorShown);
    QFETCH(QByteArray, line);
    Program program;
    TFormMain& form = program.form;
    putOnClipboard(picture(2, 7, Qt::black), QStringLiteral("A"));
    bool shown = false;
    answerDialog(program.edit, QDialog::Rejected, shown);
    // No text with the key: what a held Ctrl or Alt does to a letter depends on the keyboard.
    QTest::sendKeyEvent(QTest::Click, form.controls().TntEdit5, static_cast<Qt::Key>(key),
                        QString(), static_cast<Qt::KeyboardModifiers>(modifiers));
    // Lets the answering timer fire in the rows where no editor opens. Otherwise it would still be
    // pending when `shown` is read.
    QCoreApplication::processEvents();
    QCOMPARE(shown, editorShown);
    QCOMPARE(program.line1(), line);
}

// The preview is black while its line's key edit has the focus and gray otherwise. A left click on
// the preview or a right click on Image6 hands the focus to the key edit of that line; a middle
// click changes nothing.
void TFormMainGraphicTest::focusPassesToKeyEditAndColoursPreview()
{
    Program program;
    TFormMain& form = program.form;
    // Without an active window no widget can have the focus, and the checks below would fail for
    // that reason alone.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.controls().DrawGrid1->background(), QColor(128, 128, 128));

    QTest::mouseClick(form.controls().DrawGrid1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTRY_VERIFY(form.controls().TntEdit5->hasFocus());
    QCOMPARE(form.controls().DrawGrid1->background(), QColor(0, 0, 0));
    QCOMPARE(form.controls().DrawGrid2->background(), QColor(128, 128, 128));

    QTest::mouseClick(form.controls().Image6, Qt::MiddleButton);
    QVERIFY(form.controls().TntEdit5->hasFocus());
    QTest::mouseClick(form.controls().Image6, Qt::RightButton);
    QTRY_VERIFY(form.controls().TntEdit6->hasFocus());
    QCOMPARE(form.controls().DrawGrid1->background(), QColor(128, 128, 128));
    QCOMPARE(form.controls().DrawGrid2->background(), QColor(0, 0, 0));
}

// The preview shows 127 columns at a time, so a line of 200 has to start at 200 - 127 = 73 to end
// with column 199. A line of 127 or fewer columns starts at 0.
void TFormMainGraphicTest::previewScrollsToTheEnd_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("firstShown");
    QTest::newRow("200 shows 73 to 199") << 200 << 73;
    QTest::newRow("127 fits") << 127 << 0;
    QTest::newRow("100 shows from 0") << 100 << 0;
}

void TFormMainGraphicTest::previewScrollsToTheEnd()
{
    QFETCH(int, length);
    QFETCH(int, firstShown);
    Program program;
    TFormMain& form = program.form;
    // Starts away from both expected positions, so the rows that expect 0 show that the preview is
    // moved back and not merely left alone.
    form.controls().DrawGrid1->setLeftCol(50);
    form.Graphic1Len = length;
    form.ShowGraphicEnd1();
    QCOMPARE(form.controls().DrawGrid1->visibleColCount(), 127);
    QCOMPARE(form.controls().DrawGrid1->leftCol(), firstShown);
}

// Readback gives 10 columns although the badge holds 9: the blank after the last glyph, which Send
// leaves off, is there again in the window. Reset and clear give an empty line.
void TFormMainGraphicTest::previewShowsFromTheStart_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("length");
    QTest::newRow("readback") << "readback" << 10;
    QTest::newRow("reset") << "reset" << 0;
    QTest::newRow("clear") << "clear" << 0;
}

void TFormMainGraphicTest::previewShowsFromTheStart()
{
    QFETCH(QString, action);
    QFETCH(int, length);
    Program program;
    TFormMain& form = program.form;
    // Message 5 holds A1 on the badge; the window shows a long line scrolled to its end.
    program.badge->setMemory(1032, QByteArray("\x09\x00\x00\x00", 4) + a1);
    form.Graphic1Len = 200;
    form.ShowGraphicEnd1();
    QCOMPARE(form.controls().DrawGrid1->leftCol(), 73);
    if (action == QLatin1String("readback")) {
        program.backend.removeDevice(program.badge);
        // Scrolled again after the badge is gone, so that the final position of 0 can only come
        // from the readback.
        form.controls().DrawGrid1->setLeftCol(73);
        program.backend.addDevice(program.badge);
        QVERIFY(form.controls().PanelData->isEnabled());
    } else if (action == QLatin1String("reset")) {
        form.ResetMessages();
    } else {
        form.lineMenu().PopupPoint = overPreview(form.controls().DrawGrid1);
        form.ClearContentClick();
    }
    QCOMPARE(form.Graphic1Len, length);
    QCOMPARE(form.controls().DrawGrid1->leftCol(), 0);
}

// One notch is an angle of 120 and moves 18 columns: 73 - 18 = 55 going up, 0 + 18 = 18 going
// down. The result stays between 0 and the length less 127, so ten notches up (180 columns) stop
// at 0 and a notch down at 73 stays there. Half a notch moves nothing yet, and a line of 100
// columns has nowhere to go.
void TFormMainGraphicTest::wheelScrollsThePreview_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("firstShown");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("shownAfter");

    constexpr int notch = 120;
    QTest::newRow("up one notch") << 200 << 73 << notch << 55;
    QTest::newRow("up past the start") << 200 << 73 << 10 * notch << 0;
    QTest::newRow("down at the end stays") << 200 << 73 << -notch << 73;
    QTest::newRow("down from the start") << 200 << 0 << -notch << 18;
    QTest::newRow("half a notch waits") << 200 << 73 << notch / 2 << 73;
    QTest::newRow("a short line does not move") << 100 << 0 << -notch << 0;
}

void TFormMainGraphicTest::wheelScrollsThePreview()
{
    QFETCH(int, length);
    QFETCH(int, firstShown);
    QFETCH(int, angle);
    QFETCH(int, shownAfter);
    Program program;
    TFormMain& form = program.form;
    form.Graphic1Len = length;
    form.controls().DrawGrid1->setLeftCol(firstShown);
    QWidget* viewport = form.controls().DrawGrid1->viewport();
    const QPoint point = viewport->rect().center();
    // Only the angle delta is filled in, where a positive y means up; the pixel delta stays null.
    // sendEvent delivers the event before it returns, so the position can be compared at once.
    QWheelEvent event(point, viewport->mapToGlobal(point), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
    QCOMPARE(form.controls().DrawGrid1->leftCol(), shownAfter);
    QCOMPARE(form.controls().DrawGrid2->leftCol(), 0);
}

// Across, a line takes in offsets 0 to 384 from the client area's left edge, and 385 is already
// outside. A cleared value of 0 means that the point hits neither line and both must keep their 6
// columns.
void TFormMainGraphicTest::menuActsOnTheLineUnderItsPoint_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("cleared");

    // Offsets from the top left of the preview's client area.
    QTest::newRow("message 5") << 1 << QPoint(0, 0) << 5;
    QTest::newRow("message 6") << 2 << QPoint(100, 10) << 6;
    QTest::newRow("last pixel of the outer width") << 2 << QPoint(384, 0) << 6;
    QTest::newRow("left + width belongs to no line") << 2 << QPoint(385, 0) << 0;
    QTest::newRow("above the client area") << 1 << QPoint(0, -1) << 0;
}

void TFormMainGraphicTest::menuActsOnTheLineUnderItsPoint()
{
    QFETCH(int, grid);
    QFETCH(QPoint, offset);
    QFETCH(int, cleared);
    Program program;
    TFormMain& form = program.form;
    QTest::keyClicks(form.controls().TntEdit5, QStringLiteral("A"));
    QTest::keyClicks(form.controls().TntEdit6, QStringLiteral("A"));
    const DrawGrid* preview = grid == 1 ? form.controls().DrawGrid1 : form.controls().DrawGrid2;
    form.lineMenu().PopupPoint = preview->viewport()->mapToGlobal(QPoint(0, 0)) + offset;
    form.ClearContentClick();
    QCOMPARE(form.Graphic1Len, cleared == 5 ? 0 : 6);
    QCOMPARE(form.Graphic2Len, cleared == 6 ? 0 : 6);
    QCOMPARE(form.Graphic1[0], cleared == 5 ? 0 : 0x3F);
}

void TFormMainGraphicTest::menuEntriesFollowTheClipboard()
{
    Program program;
    TFormMain& form = program.form;
    const struct {
        QImage image;
        QString text;
    } offers[] = {{{}, QStringLiteral("x")}, {picture(1, 1, Qt::black), {}}, {{}, {}}};
    // The last offer is the empty one, and the two paste commands after the loop rely on finding
    // the clipboard in that state.
    for (const auto& offer : offers) {
        putOnClipboard(offer.image, offer.text);
        form.PopupMenuPopup();
        QCOMPARE(form.controls().PasteText->isEnabled(), !offer.text.isNull());
        QCOMPARE(form.controls().PasteBitmap->isEnabled(), !offer.image.isNull());
        QVERIFY(form.controls().ClearContent->isEnabled());
        QVERIFY(form.controls().ManualEdit->isEnabled());
    }
    // The commands look again and find nothing to paste.
    form.lineMenu().PopupPoint = overPreview(form.controls().DrawGrid1);
    form.PasteTextClick();
    form.PasteBitmapClick();
    QCOMPARE(form.Graphic1Len, 0);
}

void TFormMainGraphicTest::fontEditorFromTheMenu()
{
    Program program;
    TFormMain& form = program.form;
    QVERIFY(form.controls().Font->isVisible());
    bool shown = false;
    // Armed before trigger(), which returns only when the editor has closed.
    answerDialog(program.fonts, QDialog::Rejected, shown);
    form.controls().Font->trigger();
    QVERIFY(shown);

    // The Fonts menu opens it too, and chooses the font typed text is drawn with.
    emit form.controls().FontsMenu->aboutToShow();
    // The font entries are read after aboutToShow, emitted by hand because the menu is not really
    // opened. Checkable actions are the fonts; others, such as the one that opens the editor, are
    // skipped. The star added to the text lets one comparison cover the names, their order and the
    // font in use.
    QStringList fonts;
    QAction* custom = nullptr;
    for (QAction* action : form.controls().FontsMenu->actions()) {
        if (!action->isCheckable())
            continue;
        fonts << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
        if (action->text() == QLatin1String("Custom"))
            custom = action;
    }
    QCOMPARE(fonts, (QStringList{"Default*", "Custom"}));
    custom->trigger();
    QCOMPARE(program.fonts.FontController->CurrentFont, 1);
    // Still true from the first opening, so it must be cleared for the second check to mean
    // anything.
    shown = false;
    answerDialog(program.fonts, QDialog::Rejected, shown);
    form.controls().FontsMenu->findChild<QAction*>(QStringLiteral("FontEditor"))->trigger();
    QVERIFY(shown);
}

// The preview window does not exist until it is first asked for; afterwards F6 hides it but keeps
// the object, which is why its timer can still be checked at the end.
void TFormMainGraphicTest::previewPlaysTheMessages()
{
    Program program;
    TFormMain& form = program.form;
    form.controls().TntEdit1->setText(QStringLiteral("A"));
    QVERIFY(!form.preview());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_F6);
    QVERIFY2(form.controls().ShowPreview->isChecked(), "F6 did not reach the menu");
    QVERIFY(form.preview() && form.preview()->isVisible());
    // Message 1's first frame: the first column of the "A" entering at the right.
    QByteArray first(PreviewWindow::DefaultWidth, '\0');
    // Text enters from the right, so the first frame is dark but for its last column, which holds
    // the glyph's first one: 0x3F for A, and 0x21 once the 1 in message 5 plays.
    first[PreviewWindow::DefaultWidth - 1] = glyphA[0];
    QCOMPARE(form.preview()->shown(), first);
    // It follows an edit at once: message 1 emptied, message 5 is played.
    form.controls().TntEdit1->clear();
    QTest::keyClicks(form.controls().TntEdit5, QStringLiteral("1"));
    first[PreviewWindow::DefaultWidth - 1] = '\x21';
    QCOMPARE(form.preview()->shown(), first);
    QTest::keyClick(&form, Qt::Key_F6);
    QVERIFY(!form.preview()->isVisible());
    // Unseen, it has nothing to tick for.
    QVERIFY(!form.preview()->isTicking());
}

// The preview draws the texts with the font editor's font as it is being painted, before the
// store has saved it, and changes with the font chosen in the Fonts menu.
void TFormMainGraphicTest::previewFollowsTheFontEditor()
{
    Program program;
    TFormMain& form = program.form;
    form.controls().TntEdit1->setText(QStringLiteral("A"));
    form.setPreviewShown(true);
    emit form.controls().FontsMenu->aboutToShow();
    const QList<QAction*> fonts = form.controls().FontsMenu->actions();
    const auto custom = std::find_if(fonts.begin(), fonts.end(), [](const QAction* action) {
        return action->text() == QLatin1String("Custom");
    });
    QVERIFY(custom != fonts.end());
    TFontController& store = *program.fonts.FontController;
    const QString customFile = store.FolderPath + QStringLiteral("/Custom.fnt");
    QFile saved(customFile);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QByteArray onDisk = saved.readAll();
    // A glyph's record starts at its character code times the record size, with its columns at a
    // fixed offset inside. Changing the file behind the store's back shows that choosing Custom
    // reads it from disk: the preview's last column can be 0x7F only if it did.
    saved.close();
    // Custom's "A" on disk gets a full first column, which the store does not hold.
    onDisk[u'A' * GlyphRecord::Size + GlyphRecord::ColumnsOffset] = '\x7F';
    // Opening for writing empties the file, so all of it is written back and not just the changed
    // byte.
    QVERIFY(saved.open(QIODevice::WriteOnly) && saved.write(onDisk) == onDisk.size());
    saved.close();
    (*custom)->trigger();
    QCOMPARE(form.preview()->shown().back(), '\x7F');

    // Painted in the editor and not yet saved: the top row only.
    bool shown = false;
    // Runs while the editor is open. The byte goes straight into the store's glyphs, as painting
    // would change them, and the editor then closes with Rejected; the preview must show 0x40, the
    // top row, all the same.
    QTimer::singleShot(0, &program.fonts, [&] {
        shown = program.fonts.isVisible();
        store.Glyphs[u'A' * GlyphRecord::Size + GlyphRecord::ColumnsOffset] = 0x40;
        program.fonts.done(QDialog::Rejected);
    });
    form.controls().Font->trigger();
    QVERIFY(shown);
    QCOMPARE(form.preview()->shown().back(), '\x40');
}

void TFormMainGraphicTest::previewCentresTheStrip_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("size");
    QTest::newRow("few columns in the least window") << 5 << QSize(320, 160);
    QTest::newRow("the usual width, wide and tall") << 44 << QSize(1001, 403);
}

// The LEDs stand in the middle of the room above the controls, however wide and tall.
void TFormMainGraphicTest::previewCentresTheStrip()
{
    QFETCH(int, columns);
    QFETCH(QSize, size);
    PreviewWindow preview;
    preview.setDisplayWidth(columns);
    preview.resize(size);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // The window must really get the size asked for. A larger minimum size would quietly change
    // the first row's case.
    QCOMPARE(preview.size(), size);
    const QRect matrix = preview.matrixRect();
    QCOMPARE(matrix.size(), QSize(columns * LedStrip::Cell, 7 * LedStrip::Cell));
    // QRect::right() is the last column inside, hence the 1: in a window 320 wide, a matrix from
    // 100 to 219 has 100 columns on the left and 320 - 1 - 219 = 100 on the right. Odd spare space
    // cannot be halved, so a difference of one pixel is allowed.
    QVERIFY2(std::abs(matrix.left() - (size.width() - 1 - matrix.right())) <= 1,
             "not centred across");
    // The room above the controls: the window's top and whole width, and its spare height.
    const QRect room = preview.findChild<LedStrip*>()->geometry();
    QCOMPARE(room.topLeft(), QPoint(0, 0));
    QCOMPARE(room.width(), size.width());
    // At most 120 pixels of the height may go to the controls. The check down the window below
    // counts from 0, which holds because the room starts at the window's top left corner.
    QVERIFY(room.height() >= size.height() - 120);
    QVERIFY2(std::abs(matrix.top() - (room.bottom() - matrix.bottom())) <= 1, "not centred down");
}

// F6 shows the preview beside the window, whose focus stays where it was; the preview is then
// reached by a click.
void TFormMainGraphicTest::previewLeavesTheFocusInTheWindow()
{
    Program program;
    TFormMain& form = program.form;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.controls().TntEdit2->setFocus();
    QTest::keyClick(&form, Qt::Key_F6);
    QVERIFY(form.preview() && form.preview()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(form.preview()));
    // Gives an activation that arrives late the time to happen. A check that polled until true
    // would pass at once and miss the focus being taken afterwards.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &form);
    QCOMPARE(QApplication::focusWidget(), form.controls().TntEdit2);
    QTest::mouseClick(form.preview()->findChild<QPushButton*>(QStringLiteral("PausePreview")),
                      Qt::LeftButton);
    QVERIFY(form.preview()->isPaused());
}

// The name under the LEDs, which a screen reader reads too, is the message playing.
void TFormMainGraphicTest::previewNamesThePlayingMessage()
{
    Program program;
    TFormMain& form = program.form;
    form.controls().TntEdit1->setText(QStringLiteral("Ada Lovelace"));
    form.setPreviewShown(true);
    auto* name = form.preview()->findChild<QLabel*>(QStringLiteral("PlayingMessage"));
    QCOMPARE(name->text(), QStringLiteral("Message 1: Ada Lovelace"));
    QCOMPARE(name->accessibleName(), name->text());

    // Two frames of message 1 and one of message 5, played at once by hand.
    BadgePreview::Played played;
    // Each frame is its columns and how long it lasts, and slotOfFrame runs parallel to the frames
    // with the slot counted from 0, so 4 selects the title "five". The last frame is given a very
    // long time so that the name stays put while it is read twice.
    played.frames = {
        {QByteArray(1, '\x01'), 1}, {QByteArray(1, '\x02'), 1}, {QByteArray(1, '\x03'), 60000}};
    played.slotOfFrame = {0, 0, 4};
    QStringList titles{"one", "two", "three", "four", "five", "six"};
    form.preview()->play(played, titles, 1, 1);
    QCOMPARE(name->text(), QStringLiteral("one"));
    QTRY_COMPARE(name->text(), QStringLiteral("five"));
    QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Name),
             QStringLiteral("five"));

    // A picture is named by its size.
    form.controls().TntEdit1->clear();
    QTest::keyClicks(form.controls().TntEdit5, QStringLiteral("1"));
    // The size leaves out the blank after the glyph: the line holds 4 columns, of which 3 are
    // counted. This edit also replaces the frames played by hand above.
    QCOMPARE(name->text(), QStringLiteral("Message 5: picture, 3 columns"));
}

// Space pauses the preview, which then holds its frame with no timer running, and resumes it.
void TFormMainGraphicTest::previewPausesAndResumes()
{
    PreviewWindow preview;
    BadgePreview::Played played;
    // Eight frames with different columns, so that a preview which went on while paused would show
    // it.
    for (char column = 1; column <= 8; ++column) {
        played.frames.push_back({QByteArray(1, column), 20});
        played.slotOfFrame.push_back(0);
    }
    preview.play(played, QStringList(6, QString()), 1, 1);
    preview.show();
    preview.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&preview));
    QVERIFY(preview.isTicking());
    // Sent to the widget that has the focus in the preview, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(preview.isPaused());
    QVERIFY(!preview.isTicking());
    const QByteArray held = preview.shown();
    QTest::qWait(100);
    QCOMPARE(preview.shown(), held);
    // An edit while paused shows the start of the new frames and stays paused.
    preview.play(played, QStringList(6, QString()), 1, 1);
    QCOMPARE(preview.shown(), played.frames.front().columns);
    QVERIFY(!preview.isTicking());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!preview.isPaused());
    QVERIFY(preview.isTicking());
    // Polled, since the first frame stays up for its own time after resuming.
    QTRY_VERIFY(preview.shown() != played.frames.front().columns);
}

// An icon goes in whole or not at all, unlike a picture, which is cut to the room left. The heart
// has 7 columns; at 504 of 508 only 4 are free, so the line must keep its length and the status
// line must say why.
void TFormMainGraphicTest::iconInsertedFromTheMenu_data()
{
    QTest::addColumn<int>("lengthBefore");
    QTest::addColumn<bool>("fits");
    QTest::newRow("empty line") << 0 << true;
    QTest::newRow("4 columns free") << 504 << false;
}

void TFormMainGraphicTest::iconInsertedFromTheMenu()
{
    QFETCH(int, lengthBefore);
    QFETCH(bool, fits);
    Program program;
    TFormMain& form = program.form;
    QTRY_VERIFY(form.controls().PanelData->isEnabled());
    form.Graphic2Len = lengthBefore;
    form.controls().TntEdit6->setFocus();
    QTest::keyClick(form.controls().TntEdit6, Qt::Key_Menu);
    QVERIFY(form.controls().PopupMenu->isVisible());
    // The entries are drawn when the submenu first opens.
    QVERIFY(form.controls().InsertIcon->isEmpty());
    // popup() returns at once, unlike exec(), so the entries can be looked at while the menu is
    // open.
    form.controls().InsertIcon->popup(form.controls().PopupMenu->pos());
    QAction* heart = nullptr;
    for (QAction* entry : form.controls().InsertIcon->actions()) {
        QVERIFY(!entry->icon().isNull());
        if (entry->data().toString() == QLatin1String("heart"))
            heart = entry;
    }
    QCOMPARE(form.controls().InsertIcon->actions().size(), LedIcons::names().size());
    QVERIFY(heart);
    // The part after the tab is shown by Qt in the menu's shortcut column; here it is the code
    // that stands for the icon.
    QCOMPARE(heart->text(), QStringLiteral("heart\t:heart:"));
    heart->trigger();
    form.controls().InsertIcon->hide();
    form.controls().PopupMenu->hide();

    const QByteArray line2(reinterpret_cast<const char*>(form.Graphic2.data()), form.Graphic2Len);
    if (!fits) {
        QCOMPARE(form.Graphic2Len, lengthBefore);
        QVERIFY2(form.controls().Status->message().contains(QStringLiteral("does not fit")),
                 qPrintable(form.controls().Status->message()));
        return;
    }
    // The heart's seven columns, then the blank one a typed glyph leaves.
    QCOMPARE(line2, QByteArray("\x38\x7C\x7E\x3F\x7E\x7C\x38\x00", 8));
    QCOMPARE(form.Graphic1Len, 0);
}

// The row with 300 columns has its preview scrolled to 300 - 127 = 173, and the menu must still
// find the right line. F10 counts only with Shift as its sole modifier.
void TFormMainGraphicTest::menuKeysOpenTheLinesMenu_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("opens");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Menu key on message 5") << 5 << int(Qt::Key_Menu) << none << 6 << true;
    QTest::newRow("Shift+F10 on message 6") << 6 << int(Qt::Key_F10) << shift << 6 << true;
    QTest::newRow("line scrolled to its end") << 6 << int(Qt::Key_Menu) << none << 300 << true;
    QTest::newRow("F10 alone") << 5 << int(Qt::Key_F10) << none << 6 << false;
    QTest::newRow("Ctrl+Shift+F10")
        << 6 << int(Qt::Key_F10) << int(Qt::ControlModifier | Qt::ShiftModifier) << 6 << false;
}

void TFormMainGraphicTest::menuKeysOpenTheLinesMenu()
{
    QFETCH(int, line);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, length);
    QFETCH(bool, opens);
    Program program;
    TFormMain& form = program.form;
    // Both lines get the same length, so clearing the wrong one, or both, would be seen.
    form.Graphic1Len = length;
    form.Graphic2Len = length;
    form.ShowGraphicEnd1();
    form.ShowGraphicEnd2();
    KeyEdit* edit = line == 5 ? form.controls().TntEdit5 : form.controls().TntEdit6;
    edit->setFocus();
    QTest::keyClick(edit, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(form.controls().PopupMenu->isVisible(), opens);
    if (!opens)
        return;
    // The menu's commands act on the line whose key edit asked for it.
    form.controls().ClearContent->trigger();
    form.controls().PopupMenu->hide();
    QCOMPARE(form.Graphic1Len, line == 5 ? 0 : length);
    QCOMPARE(form.Graphic2Len, line == 6 ? 0 : length);
}

// 0x70 is the top three rows lit, so a lower picture is placed at the top. At 250 of 256 a picture
// 6 columns wide fits exactly and no note appears; one of 50 keeps 6 columns and the line is
// reported full. On a full line no column is added, so the expected column value of that row is
// never compared.
void TFormMainGraphicTest::pastedPicture_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("lengthBefore");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("column");
    // Pictures of 7 rows land at once; the others are cut in the fit dialog.
    QTest::addColumn<bool>("asks");

    // Whether the status line says that the line is full.
    QTest::addColumn<bool>("full");

    QTest::newRow("300 x 10 into 256 free")
        << picture(300, 10, Qt::black) << 0 << 256 << 0x7F << true << true;
    QTest::newRow("3 rows high") << picture(4, 3, Qt::black) << 0 << 4 << 0x70 << true << false;
    QTest::newRow("white stays dark")
        << picture(4, 7, Qt::white) << 0 << 4 << 0x00 << false << false;
    QTest::newRow("dark gray counts as black")
        << picture(2, 7, QColor(60, 60, 60)) << 0 << 2 << 0x7F << false << false;
    QTest::newRow("fills the free columns exactly")
        << picture(6, 7, Qt::black) << 250 << 256 << 0x7F << false << false;
    QTest::newRow("cut to the free columns")
        << picture(50, 7, Qt::black) << 250 << 256 << 0x7F << false << true;
    QTest::newRow("full line") << picture(50, 7, Qt::black) << 256 << 256 << 0x00 << false << true;
}

void TFormMainGraphicTest::pastedPicture()
{
    QFETCH(QImage, image);
    QFETCH(int, lengthBefore);
    QFETCH(int, length);
    QFETCH(int, column);
    QFETCH(bool, asks);
    QFETCH(bool, full);
    Program program;
    TFormMain& form = program.form;
    form.controls().DrawGrid1->setColCount(256);
    form.Graphic1Len = lengthBefore;
    putOnClipboard(image, {});
    form.PasteBitmap1();
    FitPictureDialog* dialog = openFitDialog(form);
    QCOMPARE(dialog != nullptr, asks);
    if (dialog) {
        // While the dialog is open the line must be untouched; the picture lands only on an
        // answer.
        QCOMPARE(form.Graphic1Len, lengthBefore);
        QTest::mouseClick(dialog->CutButton, Qt::LeftButton);
    }
    QCOMPARE(form.Graphic1Len, length);
    QCOMPARE(program.line1().mid(lengthBefore),
             QByteArray(length - lengthBefore, static_cast<char>(column)));
    const QString note = form.controls().Status->message();
    QVERIFY2(note.contains(QStringLiteral("message 5 is full (256 of 256 columns used)")) == full,
             qPrintable(note));
}

// The expected columns of the two fit rows come from PictureFile::fitted itself, so these rows
// check that the dialog passes on its choices, not how the fitting is done. The square logo
// becomes 7 columns when fitted to 7 rows, but keeps all 64 when cut, where the 7 rows kept are
// the white ones above the disc.
void TFormMainGraphicTest::fittedPicture_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("columns");
    const QImage disc = logo();
    QTest::newRow("fit") << "fit" << PictureFile::fitted(disc, std::nullopt, false);
    QTest::newRow("fit inverted") << "invert" << PictureFile::fitted(disc, std::nullopt, true);
    QTest::newRow("threshold 0 lights nothing") << "threshold 0" << QByteArray(7, '\0');
    QTest::newRow("cut as it is: blank") << "cut" << QByteArray(64, '\0');
    QTest::newRow("cancel") << "cancel" << QByteArray();
}

void TFormMainGraphicTest::fittedPicture()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, columns);
    Program program;
    TFormMain& form = program.form;
    QTRY_VERIFY(form.controls().PanelData->isEnabled());
    putOnClipboard(logo(), {});
    form.PasteBitmap1();
    FitPictureDialog* dialog = openFitDialog(form);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Message 5: picture"));
    // The disc parts cleanly from the paper.
    QVERIFY(dialog->Threshold->value() > 0 && dialog->Threshold->value() < 255);
    // Clicked near the left edge, because a Qt check box reacts only over its box and label and
    // not across its whole width.
    if (answer == QLatin1String("invert"))
        QTest::mouseClick(dialog->Invert, Qt::LeftButton, {},
                          QPoint(4, dialog->Invert->height() / 2));
    if (answer == QLatin1String("threshold 0"))
        dialog->Threshold->setValue(0);
    // The rows for invert and threshold 0 fall through to the fit button; they differ from the
    // plain fit only in what was set before.
    QPushButton* button = answer == QLatin1String("cut")      ? dialog->CutButton
                          : answer == QLatin1String("cancel") ? dialog->CancelButton
                                                              : dialog->FitButton;
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!openFitDialog(form));
    QCOMPARE(program.line1(), columns);
    // Cancel placed nothing, so there is no edit to undo.
    if (columns.isEmpty())
        return;
    // One edit, undone as one.
    QTest::keyClick(form.controls().TntEdit5, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form.Graphic1Len, 0);
}

// The dialog says how much of the fitted picture the line has room for, before it is placed.
void TFormMainGraphicTest::fitDialogSaysWhatFits_data()
{
    QTest::addColumn<int>("free");
    QTest::newRow("room for all") << 256;
    QTest::newRow("a sliver") << 2;
    QTest::newRow("none") << 0;
}

void TFormMainGraphicTest::fitDialogSaysWhatFits()
{
    QFETCH(int, free);
    Program program;
    TFormMain& form = program.form;
    QTRY_VERIFY(form.controls().PanelData->isEnabled());
    form.controls().DrawGrid1->setColCount(256);
    // Only the length is set, as the room left is the 256 columns less the length; what the
    // columns hold does not matter here.
    form.Graphic1Len = 256 - free;
    putOnClipboard(logo(), {});
    form.PasteBitmap1();
    FitPictureDialog* dialog = openFitDialog(form);
    QVERIFY(dialog);
    const int width = static_cast<int>(PictureFile::fitted(logo(), std::nullopt, false).size());
    // The row with 2 free columns tests a cut only if the picture is wider than that.
    QVERIFY(width > 2);
    QCOMPARE(dialog->Fits->text(),
             QStringLiteral("%1 of %2 columns fit").arg(std::min(free, width)).arg(width));
    dialog->reject();
}

// Once the badge is removed the line can no longer take a picture, yet the dialog stays open and
// its button still works. The answer must then leave the line empty and tell the user that the
// picture was not placed.
void TFormMainGraphicTest::fitDialogOutlivesTheBadge()
{
    Program program;
    TFormMain& form = program.form;
    QTRY_VERIFY(form.controls().PanelData->isEnabled());
    putOnClipboard(logo(), {});
    form.PasteBitmap1();
    FitPictureDialog* dialog = openFitDialog(form);
    QVERIFY(dialog);
    program.backend.removeDevice(program.badge);
    QTRY_VERIFY(!form.controls().PanelData->isEnabled());
    QTest::mouseClick(dialog->FitButton, Qt::LeftButton);
    QCOMPARE(form.Graphic1Len, 0);
    QVERIFY2(form.controls().Status->message().contains(QStringLiteral("not placed")),
             qPrintable(form.controls().Status->message()));
}

void TFormMainGraphicTest::bitmapEditorResult_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("length");
    QTest::newRow("OK takes the editor's columns") << int(QDialog::Accepted) << 3;
    QTest::newRow("Enter takes them too") << enterKey << 3;
    QTest::newRow("Cancel leaves the line") << int(QDialog::Rejected) << 2;
    // Escape would lose the change unasked: the editor stays until Cancel.
    QTest::newRow("Escape after a change, then Cancel") << escapeKey << 2;
}

// The editor works on its own copy in Columns and ColumnsLen, which goes back to the line only on
// OK or Enter. Its grid must take over the line's 40 columns as its own limit.
void TFormMainGraphicTest::bitmapEditorResult()
{
    QFETCH(int, result);
    QFETCH(int, length);
    Program program;
    TFormMain& form = program.form;
    form.controls().DrawGrid1->setColCount(40);
    form.Graphic1[0] = 0x81;
    form.Graphic1[1] = 0x02;
    form.Graphic1Len = 2;
    bool shown = false;
    bool shownAfterEscape = false;
    // Armed before EditGraphic1, which returns only when the editor has closed. The changes are
    // made directly in the editor's columns, in place of painting.
    QTimer::singleShot(0, &program.edit, [&] {
        shown = program.edit.isVisible();
        QCOMPARE(program.edit.DrawGrid->colCount(), 40);
        QCOMPARE(program.edit.ColumnsLen, 2);
        // Bit 7 is cleared before the editor sees the columns.
        QCOMPARE(program.edit.Columns[0], 0x01);
        // Bit 7 is no LED row and is cleared on the way back too: 0x85 must arrive in the line as
        // 0x05.
        program.edit.Columns[2] = 0x85;
        program.edit.ColumnsLen = 3;
        if (result == escapeKey) {
            QTest::keyClick(program.edit.DrawGrid, Qt::Key_Escape);
            shownAfterEscape = program.edit.isVisible();
            // The editor is still open after Escape, so Button2 has to close it, and the outcome
            // is that of Cancel.
            program.edit.Button2->click();
        } else if (result == enterKey) {
            QTest::keyClick(program.edit.DrawGrid, Qt::Key_Return);
        } else {
            program.edit.done(result);
        }
    });
    form.EditGraphic1();
    QVERIFY(shown);
    QCOMPARE(shownAfterEscape, result == escapeKey);
    QCOMPARE(form.Graphic1Len, length);
    // The line's own first column went from 0x81 to 0x01 before the editor opened, so this holds
    // after Cancel as well. The third column stays 0x00 unless the result was taken.
    QCOMPARE(form.Graphic1[0], 0x01);
    QCOMPARE(form.Graphic1[2], length == 3 ? 0x05 : 0x00);
    QVERIFY(!program.edit.isVisible());
}
