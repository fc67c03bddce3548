/*
 * Tests what the main window's text lines let in under a chosen code page, and how whole texts
 * turn into bytes and back. Tests that need a page build a TextLineWindow, set the page in its
 * font store, then put a text and caret into an edit and send input as a user or the program
 * would. Text, caret, selection and, for long pastes, the status line are compared with the row's
 * values. Rows reach a test by column name, so an addColumn and its QFETCH have to agree in name
 * and type. The paste rows overwrite the application's clipboard.
 */
#include "tformmaintexttest.h"

#include "imagebox.h"
#include "messagetext.h"
#include "simulatedbackend.h"
#include "statusline.h"
#include "tformfonts.h"
#include "tformmain.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>

namespace
{
// The window with a font store of its own, its text lines open for input.
struct TextLineWindow {
    // The fonts member is built from the folder's path and the form, so both are declared before
    // it; moved up, it would be handed objects not yet constructed. On the way out fonts goes
    // first, while the form still exists.
    TextLineWindow() : fonts(folder.path(), &form)
    {
        // Without a store the form encodes nothing and leaves text unfiltered, as withoutFontStore
        // checks.
        form.setDialogs(nullptr, &fonts);
        // No badge is added to this backend, so the panel is opened by hand: Qt ignores key and
        // mouse input on a disabled widget.
        form.controls().PanelData->setEnabled(true);
    }

    SimulatedBackend backend;
    TFormMain form{backend};
    QTemporaryDir folder;
    TFormFonts fonts;
};

// The ways of entry that inserting() runs with the same text, to show that the result does not
// depend on the route.
enum class Entry { Insert, Paste, InputMethod };

// Insert calls the edit with no event at all, Paste goes by the clipboard and the platform's paste
// shortcut, and InputMethod sends a commit event. Each acts at the caret and is done when this
// returns, so the caller can compare at once.
void enter(QLineEdit* edit, Entry entry, const QString& text)
{
    switch (entry) {
    case Entry::Insert:
        edit->insert(text);
        break;
    case Entry::Paste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
        break;
    case Entry::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(edit, &commit);
        break;
    }
    }
}

// The text every insertion starts from, with the caret after "ab".
const QString startText = QStringLiteral("abcd");
constexpr int startCaret = 2;

// One character but two UTF-16 units, 0xD83D and 0xDE00. IsEncodable takes a single unit, so each
// half is asked about on its own.
const QString grinningFace = QStringLiteral(u"\U0001F600");
} // namespace

// The same unit gets different answers by page: 0x20AC is refused in 1 and taken in 15, while page
// 12 refuses even the letter A.
void TFormMainTextTest::isEncodable_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("encodable");

    QTest::newRow("e with acute in 1") << 1 << 0x00E9 << true;
    QTest::newRow("euro sign in 1") << 1 << 0x20AC << false;
    QTest::newRow("A with macron in 1") << 1 << 0x0100 << false;
    QTest::newRow("euro sign in 15") << 15 << 0x20AC << true;
    QTest::newRow("L with stroke in 2") << 2 << 0x0141 << true;
    QTest::newRow("A in 12") << 12 << 0x0041 << false;
    QTest::newRow("NUL") << 1 << 0x0000 << false;
    // Half a surrogate pair is no character, so both halves are refused even in 15, the page that
    // takes the euro sign.
    QTest::newRow("high surrogate") << 15 << int(grinningFace[0].unicode()) << false;
    QTest::newRow("low surrogate") << 15 << int(grinningFace[1].unicode()) << false;
}

void TFormMainTextTest::isEncodable()
{
    QFETCH(int, page);
    QFETCH(int, unit);
    QFETCH(bool, encodable);
    TextLineWindow lines;
    // The page is verified first, since the rows expecting a refusal could pass for the wrong
    // reason if it had not been set.
    QVERIFY(lines.fonts.SetCodePage(page));
    QCOMPARE(lines.form.IsEncodable(static_cast<char16_t>(unit)), encodable);
}

void TFormMainTextTest::typing_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedCaret");

    QTest::newRow("refused key leaves text and caret")
        << 1 << startText << startCaret << QStringList{"€"} << startText << startCaret;
    // From "ab" and "cd" around the caret, é gives "abécd" with the caret at 3, the euro sign
    // changes nothing, and e gives "abéecd" with the caret at 4.
    QTest::newRow("refused key between taken ones")
        << 1 << startText << startCaret << QStringList{"é", "€", "e"} << QStringLiteral("abéecd")
        << 4;
    QTest::newRow("euro sign in 15")
        << 15 << startText << startCaret << QStringList{"€"} << QStringLiteral("ab€cd") << 3;
    // Both halves arrive in one key event and both have to go; keeping one would leave a lone
    // surrogate in the text.
    QTest::newRow("character beyond U+FFFF in one key")
        << 15 << startText << startCaret << QStringList{grinningFace} << startText << startCaret;
    // The start is empty because page 12 would filter out a start text as well.
    QTest::newRow("nothing in 12")
        << 12 << QString() << 0 << QStringList{"A", "é", "1"} << QString() << 0;
}

void TFormMainTextTest::typing()
{
    QFETCH(int, page);
    QFETCH(QString, start);
    QFETCH(int, caret);
    QFETCH(QStringList, keys);
    QFETCH(QString, expected);
    QFETCH(int, expectedCaret);
    TextLineWindow lines;
    QVERIFY(lines.fonts.SetCodePage(page));
    QLineEdit* edit = lines.form.controls().TntEdit2;
    edit->setText(start);
    // setText moves the caret to the end, so the position has to be set afterwards.
    edit->setCursorPosition(caret);

    // Key_unknown names no editing command, so what counts is the text carried by the event, which
    // may be more than one UTF-16 unit.
    for (const QString& key : keys)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, key, Qt::NoModifier);

    QCOMPARE(edit->text(), expected);
    QCOMPARE(edit->cursorPosition(), expectedCaret);
    // A selection left behind would be replaced by the next key.
    QVERIFY(!edit->hasSelectedText());
}

void TFormMainTextTest::inserting_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    // Of "x€y" the filter keeps "xy", which lands at the caret: "ab" + "xy" + "cd", with the caret
    // at 2 + 2 = 4.
    const QString middleRefused = QStringLiteral(u"x€y");
    const QString middleDropped = QStringLiteral("abxycd");
    QTest::newRow("middle refused, insert")
        << Entry::Insert << 1 << middleRefused << middleDropped << 4;
    QTest::newRow("middle refused, paste")
        << Entry::Paste << 1 << middleRefused << middleDropped << 4;
    QTest::newRow("middle refused, input method")
        << Entry::InputMethod << 1 << middleRefused << middleDropped << 4;
    // Neither the euro sign nor U+0100 is in page 1, so the paste adds nothing and the caret stays
    // at 2.
    QTest::newRow("all refused, paste")
        << Entry::Paste << 1 << QStringLiteral(u"€Ā") << startText << startCaret;
    // QStringLiteral takes its length from the array, so the text has three units with the NUL in
    // the middle instead of ending at x.
    QTest::newRow("NUL") << Entry::Insert << 1 << QStringLiteral(u"x\0y") << middleDropped << 4;
    // Tab, carriage return, line feed and delete are dropped, not turned into spaces.
    QTest::newRow("control characters, paste")
        << Entry::Paste << 1 << QStringLiteral("x\ty\r\n\u007F") << middleDropped << 4;
    QTest::newRow("character beyond U+FFFF")
        << Entry::Insert << 15 << QStringLiteral("x") + grinningFace + QStringLiteral("y")
        << middleDropped << 4;
    QTest::newRow("letter of 2") << Entry::Insert << 2 << QStringLiteral(u"Ł")
                                 << QStringLiteral(u"abŁcd") << 3;
}

void TFormMainTextTest::inserting()
{
    QFETCH(Entry, entry);
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    TextLineWindow lines;
    QVERIFY(lines.fonts.SetCodePage(page));
    QLineEdit* edit = lines.form.controls().TntEdit3;
    edit->setText(startText);
    edit->setCursorPosition(startCaret);

    enter(edit, entry, text);

    QCOMPARE(edit->text(), expected);
    QCOMPARE(edit->cursorPosition(), caret);
    QVERIFY(!edit->hasSelectedText());
}

void TFormMainTextTest::longPasteIsNamed_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<QString>("note");

    // The note's second number is what the line would have held without a limit: 4 characters
    // there plus 370 pasted is 374, and the drop gives 4 + 300 = 304. An empty note means nothing
    // was cut.
    QTest::newRow("Ctrl+V") << "keys" << false << 370 << "message 3: kept 252 of 374 characters";
    QTest::newRow("the menu's Paste")
        << "menu" << false << 370 << "message 3: kept 252 of 374 characters";
    QTest::newRow("dropped text") << "drop" << false << 300
                                  << "message 3: kept 252 of 304 characters";
    // The pasted 252 replace the four selected characters, so they fill the limit exactly.
    // Counting the old text too would give 256 and a note that is not due.
    QTest::newRow("over a selection, fitting") << "keys" << true << 252 << "";
    // 4 + 248 = 252, the longest paste that still fits beside the start text.
    QTest::newRow("just fitting") << "keys" << false << 248 << "";
}

// The line keeps what fits, as it always did, and the status line says how much that was.
void TFormMainTextTest::longPasteIsNamed()
{
    QFETCH(QString, way);
    QFETCH(bool, selectAll);
    QFETCH(int, pasted);
    QFETCH(QString, note);
    TextLineWindow lines;
    QVERIFY(lines.fonts.SetCodePage(1));
    QLineEdit* edit = lines.form.controls().TntEdit3;
    edit->setMaxLength(252);
    edit->setText(startText);
    edit->setCursorPosition(startCaret);
    if (selectAll)
        edit->selectAll();
    // Only characters that page 1 takes, so whatever is missing afterwards was cut by the length
    // limit and not by the filter.
    const QString text(pasted, u'x');

    if (way == QLatin1String("keys")) {
        enter(edit, Entry::Paste, text);
    } else if (way == QLatin1String("menu")) {
        QGuiApplication::clipboard()->setText(text);
        // Queued before the menu opens. The checks follow as soon as sendEvent returns, with no
        // event loop run in between, so the choice has to be made while that call is still busy
        // with the menu. A QVERIFY failing in here leaves only the lambda, not the test function.
        QTimer::singleShot(0, edit, [edit] {
            auto* menu = edit->findChild<QMenu*>();
            QVERIFY(menu);
            // The item's own mnemonic, as a user chooses it.
            QTest::keyClick(menu, Qt::Key_P);
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                edit->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(edit, &event);
    } else {
        // The drag enters before it drops, as in a real one. Both events hold only a pointer to
        // the data, so it has to outlive them.
        QMimeData data;
        data.setText(text);
        const QPoint at(edit->width() - 4, edit->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
    }

    // With 370 pasted this is min(252, 374) = 252. The template argument is spelled out because
    // the literal is an int and the sum a qsizetype.
    const qsizetype kept = std::min<qsizetype>(252, startText.size() + pasted);
    QCOMPARE(edit->text().size(), selectAll ? pasted : kept);
    const QString status = lines.form.controls().Status->message();
    // The status line may say something else when nothing was cut, so only the absence of the note
    // is checked.
    if (note.isEmpty())
        QVERIFY2(!status.contains(QStringLiteral("kept")), qPrintable(status));
    else
        QCOMPARE(status, note);
}

void TFormMainTextTest::undoAfterDroppedCharacter_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("filtered");
    QTest::addColumn<QString>("undone");

    // Typed keys make one step of the edit's history, as they do without the filter.
    QTest::newRow("refused key after a taken one")
        << QStringList{"e", "€"} << QString() << QStringLiteral("abecd") << startText;
    // setText clears QLineEdit's undo history, so undo cannot go back beyond the start text.
    QTest::newRow("refused key alone") << QStringList{"€"} << QString() << startText << startText;
    QTest::newRow("pasted text with a refused character")
        << QStringList() << QStringLiteral(u"x€y") << QStringLiteral("abxycd") << startText;
    // Typing e gives "abecd", and the paste adds only the z. One undo takes back the whole paste,
    // the dropped euro sign included, and stops at the typed text.
    QTest::newRow("paste after typing goes back to the typed text")
        << QStringList{"e"} << QStringLiteral(u"€z") << QStringLiteral("abezcd")
        << QStringLiteral("abecd");
}

void TFormMainTextTest::undoAfterDroppedCharacter()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, pasted);
    QFETCH(QString, filtered);
    QFETCH(QString, undone);
    TextLineWindow lines;
    QVERIFY(lines.fonts.SetCodePage(1));
    QLineEdit* edit = lines.form.controls().TntEdit1;
    edit->setText(startText);
    edit->setCursorPosition(startCaret);

    for (const QString& key : keys)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, key, Qt::NoModifier);
    // A null string marks the rows that only type; an empty one would still go through the
    // clipboard.
    if (!pasted.isNull())
        enter(edit, Entry::Paste, pasted);
    QCOMPARE(edit->text(), filtered);

    // One undo has to be enough: a step left over from the filter's removal would bring back the
    // refused character or undo too little.
    QTest::keySequence(edit, QKeySequence::Undo);
    QCOMPARE(edit->text(), undone);
    // The edit goes on taking keys after the undo.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QStringLiteral("é"), Qt::NoModifier);
    QVERIFY(edit->text().contains(u'é'));
}

void TFormMainTextTest::textSetByProgram_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first refused") << 1 << 256 << QStringLiteral(u"€abc") << QStringLiteral("abc");
    QTest::newRow("only refused") << 1 << 256 << QStringLiteral(u"€") << QString();
    QTest::newRow("all taken") << 1 << 256 << QStringLiteral(u"abé") << QStringLiteral(u"abé");
    // The limit works first: "€abcdef" becomes "€abc", then the filter leaves "abc". The place
    // that gets free is not filled with d.
    QTest::newRow("cut to the limit, then filtered")
        << 1 << 4 << QStringLiteral(u"€abcdef") << QStringLiteral("abc");
    QTest::newRow("character beyond U+FFFF")
        << 15 << 256 << QStringLiteral("a") + grinningFace << QStringLiteral("a");
    QTest::newRow("nothing in 12") << 12 << 256 << QStringLiteral("ABC") << QString();
}

// QLineEdit puts the caret at the end of a text the program sets, so the caret the filter
// adjusts ends behind the last character kept.
void TFormMainTextTest::textSetByProgram()
{
    QFETCH(int, page);
    QFETCH(int, maxLength);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    TextLineWindow lines;
    QVERIFY(lines.fonts.SetCodePage(page));
    for (QLineEdit* edit : {lines.form.controls().TntEdit1, lines.form.controls().TntEdit2,
                            lines.form.controls().TntEdit3, lines.form.controls().TntEdit4}) {
        // Set after the text, the limit would cut the already filtered "abcdef" to "abcd" instead.
        edit->setMaxLength(maxLength);
        edit->setText(text);
        QCOMPARE(edit->text(), expected);
        QCOMPARE(edit->cursorPosition(), expected.size());
        QVERIFY(!edit->hasSelectedText());
    }
}

// A form that was never given a font store refuses even A, encodes to 0 bytes and decodes to an
// empty text.
void TFormMainTextTest::withoutFontStore()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    QVERIFY(!form.IsEncodable(u'A'));
    std::array<std::uint8_t, MessageText::MaxBytes> buffer{};
    QCOMPARE(form.EncodeText(QStringLiteral("ABC"), buffer.data()), 0);
    const std::array<std::uint8_t, 3> bytes{0x41, 0x42, 0x43};
    QCOMPARE(form.DecodeText(bytes.data(), 3), QString());
    // Nothing to judge the text by: it stays until a store arrives.
    form.controls().TntEdit1->setText(QStringLiteral(u"€abc"));
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral(u"€abc"));
}

void TFormMainTextTest::encodeText_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << 1 << QString() << QByteArray();
    QTest::newRow("euro sign in 15") << 15 << QStringLiteral(u"€") << QByteArray("\xA4");
    QTest::newRow("2044 characters") << 1 << QString(2044, u'x') << QByteArray(2044, 'x');
    // The longest text that is encoded. One character more gives no bytes at all instead of a cut
    // text, so a result of 0 can mean empty, too long or nothing encodable.
    QTest::newRow("2048 characters") << 2 << QString(2048, u'x') << QByteArray(2048, 'x');
    QTest::newRow("2049 characters") << 1 << QString(2049, u'x') << QByteArray();
    QTest::newRow("nothing in 12") << 12 << QStringLiteral("ABC") << QByteArray();
}

void TFormMainTextTest::encodeText()
{
    QFETCH(int, page);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    TextLineWindow lines;
    QVERIFY(lines.fonts.SetCodePage(page));
    // One byte more than the buffer holds, to see that nothing is written beyond it.
    constexpr std::uint8_t untouched = 0xEE;
    std::array<std::uint8_t, MessageText::MaxBytes + 1> buffer{};
    // The fill value differs from the bytes the rows expect, 0x78 and 0xA4, so a stray one of
    // these would show.
    buffer.fill(untouched);

    const int count = lines.form.EncodeText(text, buffer.data());

    QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer.data()), count), bytes);
    // For the refused texts count is 0, so this covers the whole buffer: a refusal must not leave
    // half a text behind.
    QVERIFY(std::all_of(buffer.begin() + count, buffer.end(),
                        [](std::uint8_t byte) { return byte == untouched; }));
}

void TFormMainTextTest::decodeText_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");

    for (int page : {1, 2, 15})
        QTest::addRow("ABC in %d", page) << page << QByteArray("ABC") << 3 << QStringLiteral("ABC");
    QTest::newRow("count 0") << 1 << QByteArray("ABC") << 0 << QString();
    // DecodeText goes by the count and needs no terminator: of "ABCD" with a count of 2 only "AB"
    // comes back.
    QTest::newRow("first count bytes") << 1 << QByteArray("ABCD") << 2 << QStringLiteral("AB");
    QTest::newRow("euro sign in 15") << 15 << QByteArray("\xA4") << 1 << QStringLiteral(u"€");
    QTest::newRow("nothing in 12") << 12 << QByteArray("ABC") << 3 << QString();
}

void TFormMainTextTest::decodeText()
{
    QFETCH(int, page);
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QString, text);
    TextLineWindow lines;
    QVERIFY(lines.fonts.SetCodePage(page));
    const QString decoded =
        lines.form.DecodeText(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              static_cast<std::uint16_t>(count));
    QCOMPARE(decoded, text);
}

void TFormMainTextTest::iconClick_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("focuses");

    const std::array<std::pair<const char*, Qt::MouseButton>, 3> buttons{
        {{"left", Qt::LeftButton}, {"right", Qt::RightButton}, {"middle", Qt::MiddleButton}}};
    // The rows run up to TextSlots, while iconClick lists four images and four edits. If TextSlots
    // grows, both lists need more entries, since the missing ones would be null pointers.
    for (int line = 1; line <= BadgeDescriptor::TextSlots; ++line) {
        // A left or right click leads to the text line; a middle click leaves the focus where it
        // was.
        for (const auto& [name, button] : buttons)
            QTest::addRow("Image%d %s", line, name)
                << line << button << (button != Qt::MiddleButton);
    }
}

void TFormMainTextTest::iconClick()
{
    QFETCH(int, line);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, focuses);
    TextLineWindow lines;
    TFormMain& form = lines.form;
    const std::array<ImageBox*, BadgeDescriptor::TextSlots> images{
        form.controls().Image1, form.controls().Image2, form.controls().Image3,
        form.controls().Image4};
    const std::array<QLineEdit*, BadgeDescriptor::TextSlots> edits{
        form.controls().TntEdit1, form.controls().TntEdit2, form.controls().TntEdit3,
        form.controls().TntEdit4};
    form.show();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Away from every text line, so that a focus the click gives shows.
    form.controls().ComboBoxMode6->setFocus();
    QCOMPARE(QApplication::focusWidget(), form.controls().ComboBoxMode6);

    QTest::mouseClick(images[line - 1], button);

    // The branches point to different widget classes, which the conditional operator cannot join
    // until one is cast to the common base.
    QWidget* expected =
        focuses ? static_cast<QWidget*>(edits[line - 1]) : form.controls().ComboBoxMode6;
    QCOMPARE(QApplication::focusWidget(), expected);
}
