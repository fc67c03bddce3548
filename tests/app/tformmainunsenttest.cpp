/*
 * Tests how the main window guards edits that were not sent to the badge: it keeps them in a draft
 * file, offers them again and asks before closing. Tests start a Program, whose simulated badge
 * holds a known message 1, and change lines by key clicks. Then they unplug the badge, close the
 * window, raise a signal or cut an upload, and look at the lines, the status line, the badge's
 * memory and the draft. After a send or a re-read, settle() has to come before the checks. A
 * directory created at the draft's path makes the draft unwritable.
 */
#include "tformmainunsenttest.h"

#include "drawgrid.h"
#include "keyedit.h"
#include "linemenu.h"
#include "simulatedbadge.h"
#include "statusline.h"
#include "terminationsignals.h"
#include "windowprogram.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace
{
// The program's windows with a badge read back whose message 1 is "Hi".
struct Program : WindowProgram {
    explicit Program(const QString& dataFolder = {}) : WindowProgram(dataFolder)
    {
        badge = std::make_shared<SimulatedBadge>(QStringLiteral("/dev/hidraw0"),
                                                 SimulatedBadge::descriptor(1, 9, 9, 256, 512));
        // The length is given because the header contains zero bytes, at which a constructor
        // taking only the pointer would stop. The record follows at offset 8 and its text at 8 + 4
        // = 12, where the memory checks of the tests look.
        QByteArray memory("\xAA\x55\x00\x00\x00\x00\x00\x00", 8);
        memory.append(SimulatedBadge::record(2, 0, 0, "Hi"));
        badge->setMemory(0, memory);
        backend.addDevice(badge);
        form.show();
    }

    // The draft's place when no dataFolder was given. A test that passes a folder builds the path
    // from that one.
    QString draft() const { return QDir(folder.path()).filePath(QStringLiteral("unsent.json")); }
    QString status() const { return form.controls().Status->message(); }
    // Message 1 becomes "Hi!".
    void edit()
    {
        // The caret goes behind the last character without selecting, so the key appends and does
        // not replace.
        form.controls().TntEdit1->end(false);
        QTest::keyClicks(form.controls().TntEdit1, QStringLiteral("!"));
    }
    QByteArray line1() const
    {
        // Only the first Graphic1Len bytes count. The copy lets a test keep one state and compare
        // it with a later one.
        return QByteArray(reinterpret_cast<const char*>(form.Graphic1.data()), form.Graphic1Len);
    }

    // Held here too, so that a test can pull the badge, plug the same one in again and look into
    // its memory at any time.
    std::shared_ptr<SimulatedBadge> badge;
};
} // namespace

// Follows a draft through its life: written at unplugging, offered when the badge is back, taken
// in and deleted by the key, then written anew by a re-read and by the end of the program.
void TFormMainUnsentTest::unplugKeepsADraftToRestore()
{
    Program program;
    TFormMain& form = program.form;
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("Hi"));
    QVERIFY(!form.hasUnsentEdits());
    form.controls().TntEdit1->end(false);
    QTest::keyClicks(form.controls().TntEdit1, QStringLiteral(" there"));
    QVERIFY(form.hasUnsentEdits());
    QCOMPARE(form.controls().Status->message(),
             QStringLiteral("/dev/hidraw0: changed since the last Send."));

    // The removal is dealt with inside the call: when it returns, the draft is on disk and the
    // line is empty.
    program.backend.removeDevice(program.badge);
    QVERIFY(QFile::exists(program.draft()));
    QVERIFY2(
        form.controls().Status->message().contains(QStringLiteral("The unsent edits were kept")),
        qPrintable(form.controls().Status->message()));
    QVERIFY(form.controls().TntEdit1->text().isEmpty());

    // Plugging in shows what the badge holds, not the draft; the edits come back only with the
    // key.
    program.backend.addDevice(program.badge);
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("Hi"));
    QVERIFY2(
        form.controls().Status->message().contains(QStringLiteral(": Ctrl+Shift+O restores them.")),
        qPrintable(form.controls().Status->message()));
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("Hi there"));
    QVERIFY(!QFile::exists(program.draft()));
    // The restored text still differs from the badge's "Hi", so it counts as unsent although the
    // draft is gone.
    QVERIFY(form.hasUnsentEdits());

    // Once sent, nothing is unsent.
    form.ButtonSendClick();
    program.backend.settle();
    QVERIFY(!form.hasUnsentEdits());
    QCOMPARE(program.badge->memory().mid(8 + 4, 8), QByteArray("Hi there"));

    // F5 reads the badge again, keeping the edits first.
    QTest::keyClicks(form.controls().TntEdit3, QStringLiteral("again"));
    QTest::keyClick(&form, Qt::Key_F5);
    program.backend.settle();
    QVERIFY(QFile::exists(program.draft()));
    QVERIFY(form.controls().TntEdit3->text().isEmpty());
    QVERIFY2(
        form.controls().Status->message().contains(QStringLiteral("Ctrl+Shift+O restores them")),
        qPrintable(form.controls().Status->message()));
    // Removed by hand, or the last check would be met by the file that F5 left behind.
    QFile::remove(program.draft());

    // Ended by a signal, with nobody to ask: the edits are kept.
    QTest::keyClicks(form.controls().TntEdit2, QStringLiteral("later"));
    // Called directly, with no event loop running, so the test goes on after it;
    // signalEndsTheProgram takes the way through a real signal.
    form.endBySignal();
    QVERIFY(QFile::exists(program.draft()));
}

void TFormMainUnsentTest::restoringWithoutABadgeKeepsTheDraft()
{
    Program program;
    TFormMain& form = program.form;
    QTest::keyClicks(form.controls().TntEdit2, QStringLiteral("kept"));
    program.backend.removeDevice(program.badge);
    QVERIFY(QFile::exists(program.draft()));
    // Nothing to restore into yet: the draft waits for a badge.
    form.controls().RestoreEdits->trigger();
    QVERIFY(QFile::exists(program.draft()));
    QVERIFY2(form.controls().Status->message().contains(QStringLiteral("until a badge is read")),
             qPrintable(form.controls().Status->message()));
    program.backend.addDevice(program.badge);
    QVERIFY(form.controls().TntEdit2->text().isEmpty());
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form.controls().TntEdit2->text(), QStringLiteral("kept"));
    QVERIFY(!QFile::exists(program.draft()));
}

// File > Restore Unsent Edits (and its key) is there only while a draft is kept, from the start
// on and as drafts are written and removed.
void TFormMainUnsentTest::restoreOfferedOnlyWithADraft()
{
    QTemporaryDir shared;
    const QString draft = QDir(shared.path()).filePath(QStringLiteral("unsent.json"));
    {
        // This scope stands for an earlier run: its window is destroyed before the next Program
        // opens on the same folder, so the file is what carries over.
        Program earlier(shared.path());
        QAction* restore = earlier.form.controls().RestoreEdits;
        QVERIFY(!restore->isEnabled());
        earlier.edit();
        earlier.backend.removeDevice(earlier.badge);
        QVERIFY(QFile::exists(draft));
        QVERIFY(restore->isEnabled());
    }
    Program program(shared.path());
    QAction* restore = program.form.controls().RestoreEdits;
    QVERIFY(restore->isEnabled());
    // The earlier window is gone, and Qt matches window shortcuts against the active window, so
    // the new one has to become active before the key is sent.
    program.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.form));
    QTest::keyClick(&program.form, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(program.form.controls().TntEdit1->text(), QStringLiteral("Hi!"));
    QVERIFY(!QFile::exists(draft));
    QVERIFY(!restore->isEnabled());
}

void TFormMainUnsentTest::closingAsks_data()
{
    QTest::addColumn<QString>("answer");
    // Whether the window is closed afterwards, and the badge holds the edit.
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("sent");
    // Only Send changes the badge, and like Cancel it leaves the window open. Discard and Save
    // close the window with the badge still at "Hi".
    QTest::newRow("Cancel") << "Cancel" << false << false;
    QTest::newRow("Discard") << "Discard" << true << false;
    QTest::newRow("Save") << "Save" << true << false;
    QTest::newRow("Send") << "Send" << false << true;
}

void TFormMainUnsentTest::closingAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(bool, sent);
    Program program;
    TFormMain& form = program.form;
    form.controls().TntEdit1->end(false);
    QTest::keyClicks(form.controls().TntEdit1, QStringLiteral("!"));
    // The call returns with the window still up and the question open as a child of the form. It
    // does not wait for an answer, so the test can look the box up by its object name and click
    // afterwards.
    form.close();
    auto* question = form.findChild<QMessageBox*>(QStringLiteral("UnsentEditsQuestion"));
    QVERIFY(question);
    QVERIFY(form.isVisible());
    const QString saved = QDir(program.folder.path()).filePath(QStringLiteral("kept.json"));
    if (answer == QLatin1String("Send")) {
        // Send is looked up by its label, mnemonic sign included; the other three are standard
        // buttons and are reached by their enum value.
        const auto buttons = question->buttons();
        const auto send = std::find_if(buttons.begin(), buttons.end(), [](QAbstractButton* button) {
            return button->text() == QLatin1String("&Send");
        });
        QVERIFY(send != buttons.end());
        (*send)->click();
    } else {
        question
            ->button(answer == QLatin1String("Cancel") ? QMessageBox::Cancel
                     : answer == QLatin1String("Save") ? QMessageBox::Save
                                                       : QMessageBox::Discard)
            ->click();
    }
    if (answer == QLatin1String("Save")) {
        auto* dialog = form.findChild<QFileDialog*>(QStringLiteral("FileDialog"));
        QVERIFY(dialog);
        // Emitting the signal stands for choosing a name, so the dialog itself need not be
        // operated.
        emit dialog->fileSelected(saved);
        QVERIFY(QFile::exists(saved));
    }
    program.backend.settle();
    QCOMPARE(!form.isVisible(), closed);
    // Without a Send the third byte is the zero behind "Hi"; the length 3 gets that zero into the
    // expected array.
    QCOMPARE(program.badge->memory().mid(8 + 4, 3),
             sent ? QByteArray("Hi!") : QByteArray("Hi\0", 3));
}

// What is typed goes into Graphic1 while TntEdit5 itself stays empty, so the states are compared
// by their bytes. Each key is an undo step of its own here: two undos lead from Q and 1 back to Q
// and then to nothing.
void TFormMainUnsentTest::undoInAGraphicLine()
{
    Program program;
    TFormMain& form = program.form;
    QTest::keyClicks(form.controls().TntEdit5, QStringLiteral("Q"));
    const QByteArray q = program.line1();
    QTest::keyClicks(form.controls().TntEdit5, QStringLiteral("1"));
    const QByteArray q1 = program.line1();
    // The second key has to add bytes, or q and q1 could be equal and the undo checks would prove
    // nothing.
    QVERIFY(q1.size() > q.size());
    const auto undo = [&form] {
        QTest::keyClick(form.controls().TntEdit5, Qt::Key_Z, Qt::ControlModifier);
    };
    const auto redo = [&form] {
        QTest::keyClick(form.controls().TntEdit5, Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
    };
    undo();
    QCOMPARE(program.line1(), q);
    undo();
    QCOMPARE(program.line1(), QByteArray());
    // Nothing left to undo, and nothing typed again.
    undo();
    QCOMPARE(program.line1(), QByteArray());
    QVERIFY(form.controls().TntEdit5->text().isEmpty());
    redo();
    QCOMPARE(program.line1(), q);
    // Ctrl+Y redoes just as Ctrl+Shift+Z does.
    QTest::keyClick(form.controls().TntEdit5, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(program.line1(), q1);

    // Backspace and Clear are undone alike.
    QTest::keyClick(form.controls().TntEdit5, Qt::Key_Backspace);
    undo();
    QCOMPARE(program.line1(), q1);
    // Clear acts on the line under PopupPoint, so the point is put just inside the first grid, as
    // if the menu had been opened there.
    form.lineMenu().PopupPoint = form.controls().DrawGrid1->viewport()->mapToGlobal(QPoint(2, 2));
    form.ClearContentClick();
    QCOMPARE(program.line1(), QByteArray());
    undo();
    QCOMPARE(program.line1(), q1);
    QVERIFY(!form.hasUnsentEdits() || form.Graphic1Len > 0);
}

// A logout sends SIGTERM, perhaps with nobody at the screen: the program ends keeping the edits,
// the question on closing included. A draft that cannot be written keeps the window up, saying
// so, until a second signal.
void TFormMainUnsentTest::signalEndsTheProgram_data()
{
    QTest::addColumn<bool>("questionUp");
    QTest::addColumn<bool>("draftWritable");
    QTest::newRow("no question") << false << true;
    QTest::newRow("question up") << true << true;
    QTest::newRow("draft unwritable") << false << false;
}

void TFormMainUnsentTest::signalEndsTheProgram()
{
    QFETCH(bool, questionUp);
    QFETCH(bool, draftWritable);
    Program program;
    TFormMain& form = program.form;
    // A directory at the file's path stops the draft from being written whatever rights the test
    // runs with; a read-only folder would not stop root.
    if (!draftWritable)
        QVERIFY(QDir().mkpath(program.draft()));
    program.edit();
    // A QPointer turns null if the box is deleted while the event loop runs, so the check after
    // exec() holds for a hidden box and a deleted one alike.
    QPointer<QMessageBox> question;
    if (questionUp) {
        form.close();
        question = form.findChild<QMessageBox*>(QStringLiteral("UnsentEditsQuestion"));
        QVERIFY(question);
    }
    // Has to exist before the first raise: with no handler in place, SIGTERM would end the test
    // process itself.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &form, &TFormMain::endBySignal);
    int received = 0;
    QString afterFirst;
    // Direct connections run in the order they were made, so this slot sees the window as
    // endBySignal left it. Still visible after the first signal means the draft failed: the status
    // is noted before the second signal is raised.
    QObject::connect(&termination, &TerminationSignals::received, &form, [&] {
        if (++received == 1 && form.isVisible()) {
            afterFirst = program.status();
            std::raise(SIGTERM);
        }
    });
    // Raised from a timer so that it comes while exec() runs; a quit asked for before that would
    // have no effect.
    QTimer::singleShot(0, &form, [] { std::raise(SIGTERM); });
    // Only a guard against a hang.
    QTimer::singleShot(30000, &form, [] { QCoreApplication::exit(1); });
    // The guard ends the loop with 1, so a hang shows here as a failure. Its timer is tied to the
    // form and dies with it, so it cannot reach a later test.
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(received, draftWritable ? 1 : 2);
    QVERIFY(!question || !question->isVisible());
    // isFile() and not exists(), which would also be true for the directory in the unwritable
    // case.
    QCOMPARE(QFileInfo(program.draft()).isFile(), draftWritable);
    if (draftWritable) {
        QFile draft(program.draft());
        QVERIFY(draft.open(QIODevice::ReadOnly));
        QVERIFY(draft.readAll().contains("Hi!"));
    } else {
        QVERIFY2(afterFirst.contains(QStringLiteral("could not be kept")), qPrintable(afterFirst));
    }
}

// The badge goes and the draft cannot be written: the edits stay, greyed, until Save As or a
// later draft keeps them or they are discarded; only then does the window empty.
void TFormMainUnsentTest::unwritableDraftKeepsTheEdits_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Save As") << "Save As";
    QTest::newRow("Discard") << "Discard";
    QTest::newRow("draft later") << "draft later";
}

void TFormMainUnsentTest::unwritableDraftKeepsTheEdits()
{
    QFETCH(QString, way);
    Program program;
    TFormMain& form = program.form;
    QVERIFY(QDir().mkpath(program.draft()));
    program.edit();
    program.backend.removeDevice(program.badge);
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("Hi!"));
    QVERIFY(!form.controls().PanelData->isEnabled());
    QVERIFY(form.hasUnsentEdits());
    QVERIFY2(program.status().contains(QStringLiteral("could not be kept")) &&
                 program.status().contains(program.draft()),
             qPrintable(program.status()));
    // Discard is open while the edits are held without a badge, and closed again once they are
    // gone, as the end of the test checks.
    QVERIFY(form.controls().DiscardEdits->isEnabled());
    // Another device going says nothing over it.
    program.backend.removeDevice(program.badge);
    QVERIFY(program.status().contains(QStringLiteral("could not be kept")));

    if (way == QLatin1String("Save As")) {
        form.controls().SaveFile->trigger();
        auto* dialog = form.findChild<QFileDialog*>(QStringLiteral("FileDialog"));
        QVERIFY(dialog);
        const QString saved = QDir(program.folder.path()).filePath(QStringLiteral("kept.json"));
        emit dialog->fileSelected(saved);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("Hi!"));
    } else if (way == QLatin1String("Discard")) {
        form.controls().DiscardEdits->trigger();
    } else {
        // Plugged back while still unwritable, the edits stay; once the draft can be written it
        // is, and the badge is read.
        program.backend.addDevice(program.badge);
        QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("Hi!"));
        program.backend.removeDevice(program.badge);
        QVERIFY(QDir(program.draft()).removeRecursively());
        // With the path free again, plugging in leads to both steps: the draft is written, and the
        // window can then take what the badge holds.
        program.backend.addDevice(program.badge);
        QVERIFY(QFileInfo(program.draft()).isFile());
        QVERIFY2(program.status().contains(QStringLiteral("Ctrl+Shift+O restores them")),
                 qPrintable(program.status()));
    }
    // The three ways end alike here: the edits are in a file or given up, so nothing counts as
    // unsent.
    QVERIFY(!form.hasUnsentEdits());
    QVERIFY(!form.controls().DiscardEdits->isEnabled());
    QCOMPARE(form.controls().TntEdit1->text(),
             way == QLatin1String("draft later") ? QStringLiteral("Hi") : QString());
}

// The draft follows the edits a little after each, so that a kill loses only those seconds: the
// next start offers it, and edits undone leave none behind.
void TFormMainUnsentTest::aKillLosesOnlyTheLastSeconds()
{
    Program program;
    program.edit();
    // The draft is written some time after the edit, so the macro keeps events running and looks
    // again until the file is there, for 20 seconds at the most.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(program.draft()).isFile(), 20000);

    // The first window is still open, since a killed program never gets to close in order. The
    // second one has to find the draft as the delayed write left it.
    const Program next(program.folder.path());
    QVERIFY2(next.status().contains(QStringLiteral("Ctrl+Shift+O restores them")),
             qPrintable(next.status()));

    QTest::keyClick(program.form.controls().TntEdit1, Qt::Key_Backspace);
    QVERIFY(!program.form.hasUnsentEdits());
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(program.draft()), 20000);
}

void TFormMainUnsentTest::cutUploadSaidUntilReadAgain_data()
{
    // Typed once the upload was cut.
    QTest::addColumn<QString>("typed");
    QTest::newRow("edited after") << " there";
    // The badge lost what it held even though the window holds nothing new.
    QTest::newRow("as read") << "";
}

void TFormMainUnsentTest::cutUploadSaidUntilReadAgain()
{
    QFETCH(QString, typed);
    Program program;
    TFormMain& form = program.form;
    const StatusLine& status = *form.controls().Status;
    // The header takes two reports; the badge goes at message 1's command.
    program.badge->clearOutputReports();
    program.badge->unplugAtWrite(2);
    form.ButtonSendClick();
    program.backend.settle();
    const QString left =
        QStringLiteral("Send failed at message 1: the badge is half-written: the header is new, "
                       "message 1 may be cut, messages 2 to 6 are as before.");
    QCOMPARE(status.message(), left);
    // A cut upload alone makes the content unsent, even in the row where nothing was typed and the
    // lines are as they were read.
    QVERIFY(form.hasUnsentEdits());
    // Said first, whatever else the line says, until the badge is read again.
    if (!typed.isEmpty()) {
        form.controls().TntEdit1->end(false);
        QTest::keyClicks(form.controls().TntEdit1, typed);
        QCOMPARE(status.message(), left + " /dev/hidraw0: changed since the last Send.");
    }

    program.backend.removeDevice(program.badge);
    QVERIFY(QFile::exists(program.draft()));
    // The order matters: first the cut upload, then the missing badge, then the draft.
    QVERIFY2(status.message().startsWith(left + " No badge is plugged in. The unsent edits were "
                                                "kept"),
             qPrintable(status.message()));

    // A new badge object with the old one's memory plays the same device coming back, with
    // whatever the cut upload left in it.
    const auto again = std::make_shared<SimulatedBadge>(
        QStringLiteral("/dev/hidraw0"), SimulatedBadge::descriptor(1, 9, 9, 256, 512));
    again->setMemory(0, program.badge->memory());
    program.backend.addDevice(again);
    // The read replaces the notice about the cut upload, so the line now starts with the device
    // being ready.
    QVERIFY2(status.message().startsWith(QStringLiteral("/dev/hidraw0: ready. Unsent edits from ")),
             qPrintable(status.message()));
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    // The draft came from the window and not from the badge, so the text returns as it stood
    // there, with or without the typed part.
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("Hi") + typed);
    // Restoring brings back the edits but not the old notice.
    QVERIFY(!status.message().contains(QStringLiteral("half-written")));
}
