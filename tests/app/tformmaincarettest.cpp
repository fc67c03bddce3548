/*
 * Drives the hidden key edit of a graphic line, and the edit menu, through simulated key presses,
 * then compares the resulting columns, caret and selection with expected bytes. The tests build a
 * program around a simulated badge, type "A1" or "Ada" into a line and edit from there. Key
 * scripts go through press(), while the menu tests trigger the actions directly. Cut, copy and
 * paste go through the application clipboard, which outlives a single test program, so what an
 * earlier step left there matters. The last test follows edited columns through sending into the
 * badge's memory.
 */
#include "tformmaincarettest.h"

#include "columnclipboard.h"
#include "drawgrid.h"
#include "graphicmessages.h"
#include "keyedit.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "statusline.h"
#include "windowprogram.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace
{
// The built-in glyphs of A and 1 as typing draws them, each with its blank column.
const QByteArray glyphA("\x3F\x44\x44\x44\x3F\x00", 6);
// The explicit length keeps the final zero column; built from the bare literal, the array would
// end before it.
const QByteArray glyph1("\x21\x7F\x01\x00", 4);
// What typing "A1" leaves: 10 columns, the caret behind them.
const QByteArray typedA1 = glyphA + glyph1;

// A badge read back whose graphic lines hold 508 columns each.
struct Program : ReadBackProgram {
    QByteArray line5() const
    {
        // Makes a deep copy, so a result held by a test does not change with later edits.
        return QByteArray(reinterpret_cast<const char*>(form.Graphic1.data()), form.Graphic1Len);
    }
    GraphicLine& graphic() { return form.graphicLines().line5(); }
};

// Presses the keys `keys` names in `edit`, one word each, a word repeated with "*N":
// "left", "right", "home", "end" (each also with "shift+"), "backspace", "delete", "cut",
// "copy", "paste", "all", "undo", "redo", or "type TEXT".
void press(QWidget* edit, const QString& keys)
{
    // The comma separates words, so text after "type " cannot contain one.
    for (const QString& word : keys.split(u',', Qt::SkipEmptyParts)) {
        // Handled before the split at "*", so typed text may hold "*" or "shift+" literally.
        if (word.startsWith(QStringLiteral("type "))) {
            QTest::keyClicks(edit, word.mid(5));
            continue;
        }
        // "shift+left*4" splits into "shift+left" and "4": four presses of Left with Shift held.
        // Without "*" the count is 1.
        const QStringList counted = word.split(u'*');
        const int times = counted.size() > 1 ? counted[1].toInt() : 1;
        const bool shift = counted[0].startsWith(QStringLiteral("shift+"));
        const QString key = shift ? counted[0].mid(6) : counted[0];
        const QHash<QString, Qt::Key> moves{{QStringLiteral("left"), Qt::Key_Left},
                                            {QStringLiteral("right"), Qt::Key_Right},
                                            {QStringLiteral("home"), Qt::Key_Home},
                                            {QStringLiteral("end"), Qt::Key_End},
                                            {QStringLiteral("backspace"), Qt::Key_Backspace},
                                            {QStringLiteral("delete"), Qt::Key_Delete}};
        const QHash<QString, QKeySequence::StandardKey> standard{
            {QStringLiteral("cut"), QKeySequence::Cut},
            {QStringLiteral("copy"), QKeySequence::Copy},
            {QStringLiteral("paste"), QKeySequence::Paste},
            {QStringLiteral("all"), QKeySequence::SelectAll},
            {QStringLiteral("undo"), QKeySequence::Undo},
            {QStringLiteral("redo"), QKeySequence::Redo}};
        // Catches a misspelt word, which the lookups below would otherwise turn into a default
        // key. A failure here returns from press() alone; the calling test runs on, already marked
        // as failed.
        QVERIFY2(moves.contains(key) || standard.contains(key), qPrintable(word));
        for (int time = 0; time < times; ++time) {
            // "shift+" has an effect on this branch only; the standard sequences are sent as the
            // platform defines them.
            if (moves.contains(key))
                QTest::keyClick(edit, moves[key], shift ? Qt::ShiftModifier : Qt::NoModifier);
            else
                QTest::keySequence(edit, QKeySequence(standard[key]));
        }
    }
}
} // namespace

void TFormMainCaretTest::caretEdits_data()
{
    // Becomes the column count of DrawGrid1, the most columns the line may hold.
    QTest::addColumn<int>("capacity");
    // Pressed in a line that holds typedA1 with the caret at its end.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QByteArray>("columns");
    QTest::addColumn<int>("caret");
    // Number of columns still selected once the keys are pressed, before the undos start.
    QTest::addColumn<int>("selected");
    // How many undos take the line back to typedA1.
    QTest::addColumn<int>("edits");

    const QByteArray a1 = typedA1;
    QTest::newRow("typing at the start") << 508 << "home,type 1" << glyph1 + a1 << 4 << 0 << 1;
    // The caret goes from 10 to 7, then to 8. The six columns of A are inserted there, which
    // leaves it at 14.
    QTest::newRow("the arrows step by a column")
        << 508 << "left*3,right,type A" << a1.left(8) + glyphA + a1.mid(8) << 14 << 0 << 1;
    QTest::newRow("left stops at the start, right at the end")
        << 508 << "home,left,end,right,type 1" << a1 + glyph1 << 14 << 0 << 1;
    QTest::newRow("Backspace before the caret")
        << 508 << "home,right*2,backspace" << a1.left(1) + a1.mid(2) << 1 << 0 << 1;
    QTest::newRow("Backspace at the start removes nothing")
        << 508 << "home,backspace" << a1 << 0 << 0 << 0;
    // Two presses make two separate undo steps, unlike the removal of a selection, which is one.
    QTest::newRow("Delete at the caret, twice")
        << 508 << "home,delete*2" << a1.mid(2) << 0 << 0 << 2;
    QTest::newRow("Delete at the end removes nothing") << 508 << "delete" << a1 << 10 << 0 << 0;
    QTest::newRow("Shift+Left selects, Backspace removes the selection")
        << 508 << "shift+left*4,backspace" << glyphA << 6 << 0 << 1;
    // The first "right" has nowhere to go from column 10, so Shift+Home selects the full ten
    // columns.
    QTest::newRow("Shift+Home, Delete")
        << 508 << "right,shift+home,delete" << QByteArray() << 0 << 0 << 1;
    QTest::newRow("Shift+End from the middle selects the rest")
        << 508 << "home,right*6,shift+end" << a1 << 10 << 4 << 0;
    QTest::newRow("typing replaces the selection")
        << 508 << "home,shift+right*6,type 1" << glyph1 + a1.mid(6) << 4 << 0 << 1;
    // Columns 7 to 9 are selected with the caret at 7. A plain Left drops the selection and stays
    // at 7 rather than stepping on to 6, so the 1 lands at 7 and the caret ends at 11.
    QTest::newRow("Left leaves a selection at its start")
        << 508 << "shift+left*3,left,type 1" << a1.left(7) + glyph1 + a1.mid(7) << 11 << 0 << 1;
    QTest::newRow("Select All, cut, paste twice")
        << 508 << "all,cut,paste*2" << a1 + a1 << 20 << 0 << 3;
    QTest::newRow("copy at the start, paste at the end")
        << 508 << "home,shift+right*5,copy,end,paste" << a1 + glyphA.left(5) << 15 << 0 << 1;
    // Cuts columns 6 to 8, the 1 without its blank, and puts them in front. The blank stays behind
    // the A, and the cut and the paste count as two edits.
    QTest::newRow("cut from the middle, pasted at the start")
        << 508 << "home,right*6,shift+right*3,cut,home,paste"
        << glyph1.left(3) + glyphA + glyph1.mid(3) << 3 << 0 << 2;
    // Replacing is a single edit: the last four columns go and five come in, so 10 - 4 + 5 = 11.
    QTest::newRow("a paste over a selection replaces it")
        << 508 << "home,shift+right*5,copy,end,shift+left*4,paste" << glyphA + glyphA.left(5) << 11
        << 0 << 1;
    // Ten of 12 columns are taken, so only the first two of the ten copied ones fit.
    QTest::newRow("a paste is cut to the free columns")
        << 12 << "all,copy,home,paste" << a1.left(2) + a1 << 2 << 0 << 1;
    QTest::newRow("typing into a full line at the caret draws nothing")
        << 10 << "home,type 1" << a1 << 0 << 0 << 0;
}

// Runs one row forward, then undoes exactly its edits and redoes them. One undo too many would
// start taking back the typing of "A1" itself.
void TFormMainCaretTest::caretEdits()
{
    QFETCH(int, capacity);
    QFETCH(QString, keys);
    QFETCH(QByteArray, columns);
    QFETCH(int, caret);
    QFETCH(int, selected);
    QFETCH(int, edits);
    Program program;
    // The clipboard is shared by the whole application; without this a row could paste what an
    // earlier one copied.
    QApplication::clipboard()->clear();
    program.form.controls().DrawGrid1->setColCount(capacity);
    KeyEdit* edit = program.form.controls().TntEdit5;
    QTest::keyClicks(edit, QStringLiteral("A1"));
    QCOMPARE(program.line5(), typedA1);
    press(edit, keys);
    QCOMPARE(program.line5(), columns);
    QCOMPARE(program.graphic().caretColumn(), caret);
    QCOMPARE(program.graphic().selection().size(), selected);
    // The hidden edit never keeps what it was given.
    QVERIFY(edit->text().isEmpty());
    // Applies to the 12-column row, where the paste was cut short. The 10-column row records no
    // edit and is left out.
    if (capacity < 508 && edits > 0)
        QVERIFY(program.form.controls().Status->message().contains(
            QStringLiteral("message 5 is full")));

    for (int step = 0; step < edits; ++step)
        press(edit, QStringLiteral("undo"));
    QCOMPARE(program.line5(), typedA1);
    for (int step = 0; step < edits; ++step)
        press(edit, QStringLiteral("redo"));
    QCOMPARE(program.line5(), columns);
    QCOMPARE(program.graphic().caretColumn(), caret);
}

void TFormMainCaretTest::copyPutsAPictureOnTheClipboard()
{
    Program program;
    KeyEdit* edit = program.form.controls().TntEdit5;
    QTest::keyClicks(edit, QStringLiteral("A1"));
    press(edit, QStringLiteral("shift+left*5,copy"));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasImage());
    // One pixel per LED, black where it lights: the columns of "1" and the blank around it.
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(picture.size(), QSize(5, 7));
    // Five steps left from column 10 select columns 5 to 9.
    const QByteArray copied = typedA1.mid(5);
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            // Bit 6 is the top row and bit 0 the bottom one. The column 0x21 is thus black at y =
            // 1 and y = 6.
            const bool lit = (static_cast<std::uint8_t>(copied[x]) & (0x40 >> y)) != 0;
            QCOMPARE(picture.pixelColor(x, y), lit ? QColor(Qt::black) : QColor(Qt::white));
        }
    }
    QCOMPARE(ColumnClipboard::columnsOf(*data), std::optional<QByteArray>(copied));
    // Copying changes nothing, and leaves no edit to undo.
    QCOMPARE(program.line5(), typedA1);
    QCOMPARE(program.graphic().selection().size(), 5);
}

void TFormMainCaretTest::plainPicturePastesAtTheCaret()
{
    Program program;
    KeyEdit* edit = program.form.controls().TntEdit5;
    QTest::keyClicks(edit, QStringLiteral("A1"));
    // A picture from another program, 7 rows high, with a text beside it.
    QImage picture(2, 7, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // The clipboard takes ownership in setMimeData(), so the test must not delete it.
    auto* data = new QMimeData;
    data->setImageData(picture);
    data->setText(QStringLiteral("A"));
    QApplication::clipboard()->setMimeData(data);
    press(edit, QStringLiteral("home,right*6,paste"));
    // Seven black pixels make the column 0x7F. Had the text been taken instead, the six columns of
    // A would stand here.
    QCOMPARE(program.line5(), glyphA + QByteArray(2, '\x7F') + glyph1);
    QCOMPARE(program.graphic().caretColumn(), 8);
    press(edit, QStringLiteral("undo"));
    QCOMPARE(program.line5(), typedA1);
}

void TFormMainCaretTest::editMenuOnATextLine()
{
    Program program;
    TFormMain& form = program.form;
    // A widget gets the keyboard focus only in an active window, and the menu acts on the line
    // that has it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QLineEdit* line = form.controls().TntEdit1;
    line->setFocus();
    QTest::keyClicks(line, QStringLiteral("Ada"));
    const FormMainLayout& ui = form.controls();
    // Emits the signal by hand, so the menu need not be opened on screen.
    form.controls().EditingMenu->aboutToShow();
    QVERIFY(ui.UndoEdit->isEnabled());
    QVERIFY(!ui.CutEdit->isEnabled());
    QVERIFY(!ui.CopyEdit->isEnabled());

    ui.SelectAllEdit->trigger();
    QCOMPARE(line->selectedText(), QStringLiteral("Ada"));
    QVERIFY(ui.CutEdit->isEnabled());
    ui.CopyEdit->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ada"));
    ui.CutEdit->trigger();
    QVERIFY(line->text().isEmpty());
    ui.PasteEdit->trigger();
    ui.PasteEdit->trigger();
    QCOMPARE(line->text(), QStringLiteral("AdaAda"));
    ui.UndoEdit->trigger();
    QCOMPARE(line->text(), QStringLiteral("Ada"));
    QVERIFY(ui.RedoEdit->isEnabled());
    ui.RedoEdit->trigger();
    QCOMPARE(line->text(), QStringLiteral("AdaAda"));

    // A paste the line cannot hold whole is named as the key's is.
    QApplication::clipboard()->setText(QString(300, u'x'));
    // The line holds the six characters of "AdaAda", which with the 300 pasted ones gives the 306
    // in the message.
    ui.PasteEdit->trigger();
    QCOMPARE(line->text().size(), line->maxLength());
    QCOMPARE(ui.Status->message(),
             QStringLiteral("message 1: kept %1 of 306 characters").arg(line->maxLength()));

    // Nothing to act on where no line has the focus.
    ui.TntButtonSend->setFocus();
    for (QAction* item : ui.EditingMenu->actions())
        QVERIFY(item->isSeparator() || !item->isEnabled());
}

void TFormMainCaretTest::editMenuOnAGraphicLine()
{
    Program program;
    TFormMain& form = program.form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const FormMainLayout& ui = form.controls();
    KeyEdit* edit = ui.TntEdit5;
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("A1"));
    QVERIFY(!ui.CopyEdit->isEnabled());
    QVERIFY(ui.SelectAllEdit->isEnabled());

    ui.SelectAllEdit->trigger();
    QCOMPARE(program.graphic().selection().size(), 10);
    QVERIFY(ui.CutEdit->isEnabled());
    ui.CutEdit->trigger();
    QVERIFY(program.line5().isEmpty());
    // The cut has just filled the clipboard, so there is something to paste.
    QVERIFY(ui.PasteEdit->isEnabled());
    ui.PasteEdit->trigger();
    ui.PasteEdit->trigger();
    QCOMPARE(program.line5(), typedA1 + typedA1);
    ui.UndoEdit->trigger();
    QCOMPARE(program.line5(), typedA1);
    // Takes back the first paste but not the cut, hence the empty line.
    ui.UndoEdit->trigger();
    QVERIFY(program.line5().isEmpty());
    ui.RedoEdit->trigger();
    QCOMPARE(program.line5(), typedA1);
    // Text on the clipboard is drawn as typed.
    QApplication::clipboard()->setText(QStringLiteral("1"));
    ui.PasteEdit->trigger();
    QCOMPARE(program.line5(), typedA1 + glyph1);
    QVERIFY(edit->text().isEmpty());
}

void TFormMainCaretTest::sendWritesTheEditedColumns()
{
    Program program;
    TFormMain& form = program.form;
    KeyEdit* edit = form.controls().TntEdit5;
    QTest::keyClicks(edit, QStringLiteral("A1"));
    // Typing in front gives 1A1 in 14 columns; the last four are then cut and pasted at the start,
    // which gives 11A.
    press(edit, QStringLiteral("home,type 1,end,shift+left*4,cut,home,paste"));
    const QByteArray edited = glyph1 + glyph1 + glyphA;
    QCOMPARE(program.line5(), edited);
    form.ButtonSendClick();
    // The badge's memory is compared only after the backend has settled.
    program.backend.settle();
    // The count, then the columns without their trailing blank one.
    QCOMPARE(program.badge->memory().mid(1032, 4 + 13),
             QByteArray("\x0D\x00\x00\x00", 4) + edited.left(13));
}
