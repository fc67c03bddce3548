/*
 * Checks what a screen reader is told: the role, name and description of controls in the main
 * window, the dialogs and the preview, and the events that announce changes. The table-driven
 * tests take their expected words from a matching _data() function. initTestCase() has to run
 * first, as it installs the accessible factory and the handler that records events in one shared
 * list. Tests that count events clear that list just before the actions they measure. They compare
 * the words first and skip only the counting when no bridge is active.
 */
#include "accessibilitytest.h"

#include "accessiblefactory.h"
#include "drawgrid.h"
#include "keyedit.h"
#include "ledcolumn.h"
#include "previewwindow.h"
#include "simulatedbadge.h"
#include "statusline.h"
#include "windowprogram.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <vector>

// Lets a role be a column of the test tables, to be read back with QFETCH.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace
{
// The events the bridge would have passed on: the object and the kind of each.
std::vector<std::pair<QObject*, QAccessible::Event>>& caught()
{
    // The list outlives each test, so it may hold pointers to objects already destroyed. They are
    // only compared, never followed, and clearing the list before counting keeps old entries out.
    static std::vector<std::pair<QObject*, QAccessible::Event>> events;
    return events;
}

void catchEvent(QAccessibleEvent* event)
{
    // The object and kind are copied out, as the event itself need not outlive this call.
    caught().emplace_back(event->object(), event->type());
}

// Qt passes events on only while a platform bridge is active, which the offscreen platform
// has none of; atspisession.sh runs the test where one is.
bool eventsPassedOn()
{
    return QAccessible::isActive();
}

int eventsOf(QObject* object, QAccessible::Event type)
{
    return static_cast<int>(std::count(caught().begin(), caught().end(), std::pair(object, type)));
}

using Program = ReadBackProgram;

QAccessibleInterface* accessible(QObject* object)
{
    // A null object gives a null interface, so a name that finds no widget ends at the caller's
    // QVERIFY.
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// A combo box's name is its value on Linux, where Qt leaves its label to a relation; what it is
// for is then its description, read after the value.
QString heard(QAccessibleInterface* control)
{
    if (control->role() != QAccessible::ComboBox)
        return control->text(QAccessible::Name);
    // The mode box of message 1 gives "move; Mode of message 1": the value, then the purpose.
    return control->text(QAccessible::Name) + QStringLiteral("; ") +
           control->text(QAccessible::Description);
}
} // namespace

void AccessibilityTest::initTestCase()
{
    // This comes before the first query, because Qt keeps the interface it has made for an object
    // and would go on using one made without the factory.
    AccessibleFactory::install();
    QAccessible::installUpdateHandler(&catchEvent);
    QAccessible::setActive(true);
    // The bridge comes up once the bus answers; where it was promised, a bridge that never
    // comes is a failure, not a skip.
    if (qEnvironmentVariableIsSet("GLOWTAG_ATSPI_SESSION"))
        QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000));
}

void AccessibilityTest::cleanupTestCase()
{
    // Objects destroyed after the last test no longer report into the list.
    QAccessible::installUpdateHandler(nullptr);
}

void AccessibilityTest::windowsAreHeardAsWindows()
{
    Program program;
    PreviewWindow preview;
    // The casts give both windows the one type that the list needs.
    for (QWidget* window :
         {static_cast<QWidget*>(&program.form), static_cast<QWidget*>(&preview)}) {
        QAccessibleInterface* heardAs = accessible(window);
        QCOMPARE(heardAs->role(), QAccessible::Window);
        // The name is compared with the window's own title, so a changed title needs no change
        // here.
        QCOMPARE(heardAs->text(QAccessible::Name), window->windowTitle());
    }
}

void AccessibilityTest::mainWindowControls_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    for (int row = 1; row <= 4; ++row)
        QTest::newRow(qPrintable(QStringLiteral("TntEdit%1").arg(row)))
            << QStringLiteral("TntEdit%1").arg(row) << QAccessible::EditableText
            << QStringLiteral("Message %1 text").arg(row);
    // Messages 5 and 6 are pictures, each with a grid of dots. The grids are numbered from 1, so
    // row 5 belongs to DrawGrid1 and row 6 to DrawGrid2.
    for (int row = 5; row <= 6; ++row) {
        QTest::newRow(qPrintable(QStringLiteral("TntEdit%1").arg(row)))
            << QStringLiteral("TntEdit%1").arg(row) << QAccessible::Graphic
            << QStringLiteral("Message %1 picture").arg(row);
        QTest::newRow(qPrintable(QStringLiteral("DrawGrid%1").arg(row - 4)))
            << QStringLiteral("DrawGrid%1").arg(row - 4) << QAccessible::Client
            << QStringLiteral("Dots of message %1").arg(row);
    }
    // Speed, mode and icon exist for text and picture messages alike. In the mode row, "move" is
    // the value a fresh program shows and the rest is the description, joined as heard() does it.
    for (int row = 1; row <= 6; ++row) {
        QTest::newRow(qPrintable(QStringLiteral("SpinEdit%1").arg(row)))
            << QStringLiteral("SpinEdit%1").arg(row) << QAccessible::SpinBox
            << QStringLiteral("Speed of message %1, 1 to 9").arg(row);
        QTest::newRow(qPrintable(QStringLiteral("ComboBoxMode%1").arg(row)))
            << QStringLiteral("ComboBoxMode%1").arg(row) << QAccessible::ComboBox
            << QStringLiteral("move; Mode of message %1").arg(row);
        QTest::newRow(qPrintable(QStringLiteral("Image%1").arg(row)))
            << QStringLiteral("Image%1").arg(row) << QAccessible::Client
            << QStringLiteral("Message %1 icon").arg(row);
    }
    QTest::newRow("PanelData") << "PanelData" << QAccessible::Grouping << "Messages";
    QTest::newRow("PanelSend") << "PanelSend" << QAccessible::Grouping << "Sending";
    QTest::newRow("SpinEditLum") << "SpinEditLum" << QAccessible::SpinBox << "Brightness";
    QTest::newRow("TntButtonSend") << "TntButtonSend" << QAccessible::Button << "Send";
    QTest::newRow("ProgressBar") << "ProgressBar" << QAccessible::ProgressBar << "Sending progress";
    // The status line's name is the message it shows, so this row also fixes the words a fresh
    // program starts with, device path and code page included.
    QTest::newRow("StatusLine") << "StatusLine" << QAccessible::StatusBar
                                << "Ready: /dev/hidraw0, ISO-8859-1.";
}

void AccessibilityTest::mainWindowControls()
{
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    Program program;
    // The object name is the only link between a row and its control; renaming a control in the
    // form makes its row fail at the QVERIFY.
    QAccessibleInterface* control = accessible(program.form.findChild<QWidget*>(object));
    QVERIFY(control);
    QCOMPARE(control->role(), role);
    QCOMPARE(heard(control), name);
}

void AccessibilityTest::everyFocusableControlIsNamed()
{
    // Whatever Tab reaches, a control added later included, is heard by a name.
    Program program;
    // The count keeps the loop from passing by finding too little. It must come to 6 * 3 + 2 = 20,
    // so a control that joins or leaves the Tab order fails the test as well.
    int focusable = 0;
    // The search goes through all levels of the form. isVisibleTo() tells whether a widget would
    // be visible if the form were shown, so the form need not be on screen.
    for (QWidget* widget : program.form.findChildren<QWidget*>()) {
        // A spin box's inner edit hands its focus to the box.
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(&program.form) ||
            widget->focusProxy())
            continue;
        ++focusable;
        QVERIFY2(!accessible(widget)->text(QAccessible::Name).isEmpty(),
                 qPrintable(widget->objectName()));
    }
    // Six messages of a text or picture, a speed and a mode each; Lum and Send.
    QCOMPARE(focusable, 6 * 3 + 2);
}

void AccessibilityTest::dialogControls_data()
{
    // This is a key and not an object name: dialogControls() maps "fonts" and "edit" to the
    // program's two dialogs and anything else to the preview.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("character") << "fonts"
                               << "PanelChar" << QAccessible::Border << "Character";
    QTest::newRow("glyph width") << "fonts"
                                 << "SpinEditWidth" << QAccessible::SpinBox
                                 << "Width of the character";
    // "Default" is the value of the box and "Font" its description.
    QTest::newRow("font") << "fonts"
                          << "ComboBoxFont" << QAccessible::ComboBox << "Default; Font";
    QTest::newRow("glyph") << "fonts"
                           << "DrawGridFont" << QAccessible::Client << "Dots of the character";
    QTest::newRow("copy") << "fonts"
                          << "ButtonCopy" << QAccessible::Button << "Copy";
    QTest::newRow("paste") << "fonts"
                           << "ButtonPaste" << QAccessible::Button << "Paste";
    // This grid is expected as a Canvas, while those of the main window and the fonts dialog are
    // Clients.
    QTest::newRow("dots") << "edit"
                          << "DrawGrid" << QAccessible::Canvas << "Dots of the picture";
    QTest::newRow("ok") << "edit"
                        << "Button1" << QAccessible::Button << "OK";
    QTest::newRow("cancel") << "edit"
                            << "Button2" << QAccessible::Button << "Cancel";
    QTest::newRow("display width") << "preview"
                                   << "DisplayWidth" << QAccessible::SpinBox << "Display width";
    QTest::newRow("LED display") << "preview"
                                 << "LedStrip" << QAccessible::Client << "Badge display";
    QTest::newRow("pause") << "preview"
                           << "PausePreview" << QAccessible::CheckBox << "Pause the preview";
}

void AccessibilityTest::dialogControls()
{
    QFETCH(QString, window);
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    Program program;
    PreviewWindow preview;
    // A misspelt key ends up at the preview and then fails at the QVERIFY, unless the preview has
    // a child of that object name.
    QWidget* parent = window == QLatin1String("fonts")  ? static_cast<QWidget*>(&program.fonts)
                      : window == QLatin1String("edit") ? static_cast<QWidget*>(&program.edit)
                                                        : &preview;
    QAccessibleInterface* control = accessible(parent->findChild<QWidget*>(object));
    QVERIFY(control);
    QCOMPARE(control->role(), role);
    QCOMPARE(heard(control), name);
}

void AccessibilityTest::graphicLineCountsItsColumns_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("description");

    // The description is there before anything is typed, and with no keys no event is expected.
    QTest::newRow("empty") << ""
                           << "0 of 508 columns";
    // A, its blank column, 1 and its blank column.
    QTest::newRow("typed") << "A1"
                           << "10 of 508 columns";
    // Backspace takes back one column, not a whole character: 10 - 1 = 9. It is a key like the
    // others, so this row expects three events.
    QTest::newRow("a column taken back") << "A1\b"
                                         << "9 of 508 columns";
}

void AccessibilityTest::graphicLineCountsItsColumns()
{
    QFETCH(QString, keys);
    QFETCH(QString, description);
    Program program;
    KeyEdit* edit = program.form.controls().TntEdit6;
    // Whatever building the program announced is dropped, so that only the keystrokes are counted.
    caught().clear();
    QTest::keyClicks(edit, keys);
    QCOMPARE(accessible(edit)->text(QAccessible::Description), description);
    if (!eventsPassedOn())
        QSKIP("no accessibility bridge to pass events on");
    // Each keystroke that changed the columns is told, and nothing else.
    QCOMPARE(eventsOf(edit, QAccessible::DescriptionChanged), static_cast<int>(keys.size()));
}

void AccessibilityTest::graphicLineTellsItsCaret_data()
{
    // Keys with their modifiers, pressed after "A1" (10 columns) was typed.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("description");

    // A key and its modifier share one int, as their bits do not overlap; the test takes them
    // apart again.
    const int shiftRight = Qt::Key_Right | Qt::ShiftModifier;
    // Typing leaves the caret after column 10, so one step back puts it before column 10.
    QTest::newRow("one back") << QList<int>{Qt::Key_Left}
                              << "10 of 508 columns, caret before column 10";
    QTest::newRow("at the start") << QList<int>{Qt::Key_Home}
                                  << "10 of 508 columns, caret before column 1";
    // Home goes to the start and each shifted Right adds a column. A selection is told in place of
    // the caret, and the three keys make three events.
    QTest::newRow("two selected") << QList<int>{Qt::Key_Home, shiftRight, shiftRight}
                                  << "10 of 508 columns, columns 1 to 2 selected";
    // At the end of the line the caret is not mentioned. Both keys still count: Left brings the
    // caret into the description and End takes it out again.
    QTest::newRow("back at the end")
        << QList<int>{Qt::Key_Left, Qt::Key_End} << "10 of 508 columns";
}

void AccessibilityTest::graphicLineTellsItsCaret()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, description);
    Program program;
    KeyEdit* edit = program.form.controls().TntEdit5;
    QTest::keyClicks(edit, QStringLiteral("A1"));
    // The two keystrokes that typed "A1" are not part of the count.
    caught().clear();
    // The mask separates the packed value: `shiftRight` becomes Key_Right with ShiftModifier, and
    // a plain key has no modifier.
    for (const int key : keys)
        QTest::keyClick(edit, static_cast<Qt::Key>(key & ~Qt::KeyboardModifierMask),
                        static_cast<Qt::KeyboardModifiers>(key & Qt::KeyboardModifierMask));
    QCOMPARE(accessible(edit)->text(QAccessible::Description), description);
    if (!eventsPassedOn())
        QSKIP("no accessibility bridge to pass events on");
    // One event for each key holds because each key in the table moves the caret or changes the
    // selection. A new row has to keep to that.
    QCOMPARE(eventsOf(edit, QAccessible::DescriptionChanged), static_cast<int>(keys.size()));
}

void AccessibilityTest::dotEditorReportsItsCursor_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("description");

    // Rows and columns are told from 1, while GridCursor counts them from 0.
    QTest::newRow("at the start") << QList<int>{} << "Row 1 of 7, column 1 of 10, dark";
    QTest::newRow("moved") << QList<int>{Qt::Key_Right, Qt::Key_Down}
                           << "Row 2 of 7, column 2 of 10, dark";
    QTest::newRow("lit") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Space}
                         << "Row 2 of 7, column 2 of 10, lit";
    // The two toggles cancel out in the words but are still two events.
    QTest::newRow("lit and cleared")
        << QList<int>{Qt::Key_Space, Qt::Key_Space} << "Row 1 of 7, column 1 of 10, dark";
    // The cursor cannot leave the first dot, yet two events are expected; GridCursor emits moved()
    // for keys at an edge too.
    QTest::newRow("stops at the edges")
        << QList<int>{Qt::Key_Left, Qt::Key_Up} << "Row 1 of 7, column 1 of 10, dark";
    // End follows the lit dots and not the grid's width: with none lit it goes back to column 1,
    // not to column 10.
    QTest::newRow("end of an empty line") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_End}
                                          << "Row 1 of 7, column 1 of 10, dark";
}

void AccessibilityTest::dotEditorReportsItsCursor()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, description);
    TFormEdit editor;
    // This gives the "of 10" in the expected words.
    editor.DrawGrid->setColCount(10);
    editor.show();
    // What opening the editor announced is dropped before the keys are pressed.
    caught().clear();
    for (int key : keys)
        QTest::keyClick(editor.DrawGrid, static_cast<Qt::Key>(key));
    QCOMPARE(accessible(editor.DrawGrid)->text(QAccessible::Description), description);
    if (!eventsPassedOn())
        QSKIP("no accessibility bridge to pass events on");
    QCOMPARE(eventsOf(editor.DrawGrid, QAccessible::DescriptionChanged),
             static_cast<int>(keys.size()));
}

void AccessibilityTest::statusLineAnnouncesWhatItSays()
{
    StatusLine line;
    line.resize(200, 32);
    line.showNote(QStringLiteral("a note far too long to be shown whole in two lines of two "
                                 "hundred pixels, so that the line shows it cut"));
    // This replaces the long note, so the first comparison of the name must find the newer message
    // and not the one before it.
    line.showSending();
    QAccessibleInterface* status = accessible(&line);
    QCOMPARE(status->role(), QAccessible::StatusBar);
    QCOMPARE(status->text(QAccessible::Name), line.message());
    // Cut where shown, whole when heard.
    line.showNote(QString(300, u'x'));
    QCOMPARE(status->text(QAccessible::Name), QString(300, u'x'));
    if (!eventsPassedOn())
        QSKIP("no accessibility bridge to pass events on");
    // Announcements are delivered by the event loop. Those still waiting from the lines above are
    // let out here and then dropped, or they would be counted below.
    QCoreApplication::processEvents();
    caught().clear();
    line.showSending();
    QCoreApplication::processEvents();
    // The list is not cleared again in this test, so the counts 1, 2 and 3 are running totals.
    QCOMPARE(eventsOf(&line, QAccessible::NameChanged), 1);
    // The same words again, as a second refusal after the first, are heard again.
    line.showSending();
    // Each pass through the event loop ends one announcement. Without this one, the repeated words
    // could merge with the note that follows.
    QCoreApplication::processEvents();
    QCOMPARE(eventsOf(&line, QAccessible::NameChanged), 2);
    // Two things said at once, as a change and the columns left, are heard once, as the last.
    line.showNote(QStringLiteral("changed"));
    line.showNote(QStringLiteral("message 5: 6 of 508 columns"));
    QCoreApplication::processEvents();
    QCOMPARE(eventsOf(&line, QAccessible::NameChanged), 3);
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("message 5: 6 of 508 columns"));
}

void AccessibilityTest::fontsMenuKeepsItsItems()
{
    // A screen reader keeps the items it was told of: opening the menu leaves them in place.
    Program program;
    QMenu* menu = program.form.controls().FontsMenu;
    const QList<QAction*> before = menu->actions();
    // The signal is emitted by hand, so that whatever is connected to the opening of the menu runs
    // without a popup on screen.
    emit menu->aboutToShow();
    // The actions are compared as pointers, so a menu rebuilt with the same captions would fail as
    // well.
    QCOMPARE(menu->actions(), before);
    QAccessibleInterface* tree = accessible(menu);
    QStringList names;
    for (int index = 0; index < tree->childCount(); ++index)
        names.append(tree->child(index)->text(QAccessible::Name));
    // Only these two names are required, so other entries in the menu do not matter. On failure
    // the message lists the names that were found.
    QVERIFY2(names.contains(QStringLiteral("Default")), qPrintable(names.join(u',')));
    QVERIFY2(names.contains(QStringLiteral("Custom")), qPrintable(names.join(u',')));
}

void AccessibilityTest::menuItemsAreHeardByTheirNames()
{
    Program program;
    // A shortcut written into an item's text after a tab was read out as part of its name.
    for (QAction* menu : program.form.controls().MenuBar->actions()) {
        // Each entry of the menu bar has to open a menu: for a plain action menu() is null, and
        // `items` would be null too.
        QAccessibleInterface* items = accessible(menu->menu());
        for (int index = 0; index < items->childCount(); ++index)
            QVERIFY2(!items->child(index)->text(QAccessible::Name).contains(u'\t'),
                     qPrintable(items->child(index)->text(QAccessible::Name)));
    }
    // An empty name would also be free of tabs, so one name is checked in full.
    QCOMPARE(accessible(program.form.controls().SendMessages)->text(QAccessible::Name),
             QStringLiteral("Send"));
}
