/*
 * Drives the manual and the About box through the program's own windows. The tests build a
 * WindowProgram, open help by key or menu action, and find the child widgets by object name to
 * read what they show. The F1 test takes its cases from a data table and runs the editors modally,
 * while the heading test compares two files, whose paths come from build macros, with the help's
 * contents list. A modal dialog holds up its caller, so whatever has to happen inside one is
 * queued on a timer beforehand.
 */
#include "helpwindowtest.h"

#include "drawgrid.h"
#include "formmainlayout.h"
#include "helpwindow.h"
#include "windowprogram.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace
{

// Which window has the focus when F1 is pressed. The main window is simply shown, the two editors
// need a modal run.
enum class Place { MainWindow, DotEditor, FontEditor };

// Triggers the manual's action and returns the window it opened, sought among the main window's
// children first and then under the active modal dialog. The result is null when neither has one,
// so callers verify it before use.
HelpWindow* openHelp(TFormMain& form)
{
    form.controls().ShowManual->trigger();
    auto* help = form.window()->findChild<HelpWindow*>();
    if (!help && QApplication::activeModalWidget())
        help = QApplication::activeModalWidget()->findChild<HelpWindow*>();
    return help;
}

// The headings (.SH, .SS) of a manual page, as man shows them.
QStringList headings(const QString& page)
{
    // Multiline mode lets ^ and $ match at every line, so one pass over the whole page finds all
    // the headings.
    static const QRegularExpression heading(QStringLiteral("^\\.S[HS] (.*)$"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    // Quotes and escaped hyphens are the page's markup, not its wording: .SH "DOT\-EDITOR" is kept
    // as DOT-EDITOR, which can be compared with the help's plain text.
    for (auto match = heading.globalMatch(page); match.hasNext();)
        found << match.next().captured(1).remove(u'"').replace(QStringLiteral("\\-"),
                                                               QStringLiteral("-"));
    return found;
}

} // namespace

// The control column holds object names that the test looks up with findChild(), so renaming a
// widget means changing its row here.
void HelpWindowTest::f1OpensAtTheFocusedControlsSection_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("section");
    QTest::newRow("text line") << Place::MainWindow << "TntEdit2"
                               << "texts";
    QTest::newRow("graphic line") << Place::MainWindow << "TntEdit6"
                                  << "graphics";
    QTest::newRow("speed box") << Place::MainWindow << "SpinEdit3"
                               << "speed-mode-and-brightness";
    QTest::newRow("mode box") << Place::MainWindow << "ComboBoxMode5"
                              << "speed-mode-and-brightness";
    QTest::newRow("brightness") << Place::MainWindow << "SpinEditLum"
                                << "speed-mode-and-brightness";
    // Anything else opens the manual's top, its first heading.
    QTest::newRow("send button") << Place::MainWindow << "TntButtonSend"
                                 << "name";
    // The editors' rows leave the control empty because the test picks the widget itself: DrawGrid
    // in one, ComboBoxFont in the other.
    QTest::newRow("dot editor") << Place::DotEditor << QString() << "the-dot-editor";
    QTest::newRow("font editor") << Place::FontEditor << QString() << "fonts";
}

void HelpWindowTest::f1OpensAtTheFocusedControlsSection()
{
    QFETCH(Place, place);
    QFETCH(QString, control);
    QFETCH(QString, section);
    WindowProgram program;
    // As with a badge read: without one the controls are greyed and take no focus.
    program.form.controls().PanelData->setEnabled(true);
    program.form.controls().PanelSend->setEnabled(true);
    program.form.show();
    QVERIFY(QTest::qWaitForWindowActive(&program.form));
    QString opened;
    // A failed check in here returns from the lambda only, not from the test. The string opened
    // then stays empty, and the comparison at the end fails as well, since no row expects an empty
    // section.
    const auto pressF1 = [&](QWidget* focus) {
        focus->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, Qt::Key_F1);
        auto* help = focus->window()->findChild<HelpWindow*>();
        if (!help)
            help = program.form.findChild<HelpWindow*>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        opened = help->sectionAtCursor();
    };
    if (place == Place::MainWindow) {
        pressF1(program.form.findChild<QWidget*>(control));
    } else {
        // Both editors run modal, as the window runs them.
        QDialog* dialog = place == Place::DotEditor ? static_cast<QDialog*>(&program.edit)
                                                    : static_cast<QDialog*>(&program.fonts);
        QWidget* focus = place == Place::DotEditor ? static_cast<QWidget*>(program.edit.DrawGrid)
                                                   : program.fonts.ComboBoxFont;
        // Queued before exec(), which returns only once the dialog is closed, so this runs inside
        // the dialog's own event loop. The call to reject() is reached even when the window never
        // became active or a check in pressF1 failed; without it exec() would go on waiting.
        QTimer::singleShot(0, dialog, [&] {
            if (QTest::qWaitForWindowActive(dialog))
                pressF1(focus);
            dialog->reject();
        });
        dialog->exec();
    }
    QCOMPARE(opened, section);
}

void HelpWindowTest::searchFindsAndMoves()
{
    WindowProgram program;
    HelpWindow* help = openHelp(program.form);
    QVERIFY(help);
    auto* text = help->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    auto* search = help->findChild<QLineEdit*>(QStringLiteral("HelpSearch"));
    search->setText(QStringLiteral("dot editor"));
    // Every match is marked at once, before any is stepped to.
    const int matches = int(text->extraSelections().size());
    // The steps to the next match and back need more than one match, as a lone one would be found
    // again at the same place.
    QVERIFY2(matches >= 3, qPrintable(QString::number(matches)));

    QTest::keyClick(search, Qt::Key_Return);
    // textCursor() returns a copy, so this one keeps the first match's selection while the later
    // steps move the browser's own cursor.
    const QTextCursor first = text->textCursor();
    QCOMPARE(first.selectedText().toLower(), QStringLiteral("dot editor"));
    help->findChild<QPushButton*>(QStringLiteral("HelpFindNext"))->click();
    const int second = text->textCursor().selectionStart();
    QVERIFY(second > first.selectionStart());
    help->findChild<QPushButton*>(QStringLiteral("HelpFindPrevious"))->click();
    QCOMPARE(text->textCursor().selectionStart(), first.selectionStart());
    // Past the last match the search starts over at the top.
    for (int step = 0; step < matches; ++step)
        QVERIFY(help->find());
    // As many steps as there are matches go round exactly once: with 3 matches, the cursor goes
    // from the first to the second, the third and back to the first.
    QCOMPARE(text->textCursor().selectionStart(), first.selectionStart());

    // Words the manual lacks leave the cursor where it was.
    search->setText(QStringLiteral("no such words in the manual"));
    QVERIFY(!help->find());
    // A new search text replaces the marks even when it matches nothing, so none of the earlier
    // search's marks may remain.
    QVERIFY(text->extraSelections().isEmpty());
    QCOMPARE(text->textCursor().selectionStart(), first.selectionStart());
}

void HelpWindowTest::manualPageAndHelpShareEveryHeading()
{
    QFile source(QStringLiteral(GLOWTAG_MANUAL_SOURCE));
    QFile page(QStringLiteral(GLOWTAG_MANUAL_PAGE));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QStringList sourceHeadings = headings(QString::fromUtf8(source.readAll()));
    // Without this, a source in which no heading was recognised could pass, since two empty lists
    // compare equal.
    QVERIFY(sourceHeadings.size() > 5);
    QCOMPARE(headings(QString::fromUtf8(page.readAll())), sourceHeadings);

    WindowProgram program;
    HelpWindow* help = openHelp(program.form);
    QVERIFY(help);
    auto* contents = help->findChild<QListWidget*>(QStringLiteral("HelpContents"));
    QStringList helpHeadings;
    // Trimmed because the wording is compared and not any indent in the list. The order counts
    // too, as the lists are compared element by element.
    for (int row = 0; row < contents->count(); ++row)
        helpHeadings << contents->item(row)->text().trimmed();
    QCOMPARE(helpHeadings, sourceHeadings);
}

void HelpWindowTest::aboutNamesVersionLicenceAndHomePage()
{
    WindowProgram program;
    QString said;
    bool iconShown = false;
    // Queued before the action is triggered, because trigger() does not return while a modal box
    // runs. The text and icon are copied out before accept() closes the box. If no message box is
    // up, said stays empty and the version check fails.
    QTimer::singleShot(0, &program.form, [&] {
        auto* about = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!about)
            return;
        said = about->text();
        iconShown = !about->iconPixmap().isNull();
        about->accept();
    });
    program.form.controls().ShowAbout->trigger();
    QVERIFY2(said.contains(QStringLiteral("Glowtag " GLOWTAG_VERSION)), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Licence: MIT")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("href=\"" GLOWTAG_HOMEPAGE "\"")), qPrintable(said));
    // Without the plugin the icon would be missing for a reason outside the program. The text
    // checks have already run by now, so the skip leaves out the icon alone.
    if (!QImageReader::supportedImageFormats().contains("svg"))
        QSKIP("Qt's SVG plugin (libqt6svg6) is not installed: the icon cannot be drawn");
    QVERIFY(iconShown);
}
