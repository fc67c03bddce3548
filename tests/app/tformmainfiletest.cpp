/*
 * Drives the main window through saving and opening message files and through pictures opened or
 * dropped, with a simulated badge that has already been read back. Most tests build a Program, act
 * by keys, drops or direct calls, answer the dialogs through the helpers below, and then compare
 * the lines, the status line and the files on disk. The helpers find a dialog by its object name
 * and delete it once answered, or pick the visible one, so that a closed dialog is not mistaken
 * for the next. The last tests check the remembered folder and the suggested file names without a
 * window.
 */
#include "tformmainfiletest.h"

#include "badgesession.h"
#include "drawgrid.h"
#include "filedialogfolder.h"
#include "keyedit.h"
#include "messagefileactions.h"
#include "messagefilename.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "statusline.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"
#include "windowprogram.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>

namespace
{
// A badge read back: brightness 2, message 1 "Hi" at speed 3.
struct Program : WindowProgram {
    // The badge is added last, because the window reads it as soon as it is added; memory set
    // later would not be shown. Brightness and speed are stored one lower than shown: the header's
    // 01 is brightness 2, and the record's second argument 2 is speed 3.
    explicit Program(const QString& dataFolder = {}) : WindowProgram(dataFolder)
    {
        badge = std::make_shared<SimulatedBadge>(QStringLiteral("/dev/hidraw0"),
                                                 SimulatedBadge::descriptor(1, 8, 8, 256, 512));
        // The length is given because the literal holds zero bytes and would otherwise end at the
        // first of them. The first record starts right behind these 8 bytes.
        badge->setMemory(0, QByteArray("\xAA\x55\x01\x00\x00\x00\x00\x00", 8));
        badge->setMemory(8, SimulatedBadge::record(2, 2, 0, "Hi"));
        backend.addDevice(badge);
    }

    QString file(const QString& name) const { return folder.filePath(name); }

    // Writes `content` into the file `name` of the program's folder and returns its path; empty
    // when it cannot be written.
    QString writeFile(const QString& name, const QByteArray& content) const
    {
        // The file is closed when `written` goes out of scope, so the caller can open the returned
        // path at once.
        QFile written(file(name));
        return written.open(QIODevice::WriteOnly) && written.write(content) == content.size()
                   ? written.fileName()
                   : QString();
    }

    // Copies the columns in use, one byte for each. The top row is bit 6 and the seventh row bit
    // 0, so a column lit from top to bottom is 0x7F.
    QByteArray line1() const
    {
        return QByteArray(reinterpret_cast<const char*>(form.Graphic1.data()), form.Graphic1Len);
    }

    std::shared_ptr<SimulatedBadge> badge;
};

// Answers the file dialog that the window shows with `path`.
bool answerFileDialog(const TFormMain& form, const QString& path)
{
    // False means that no dialog is showing, so a test also learns from it that its key or action
    // opened none.
    auto* dialog = form.findChild<QFileDialog*>(QStringLiteral("FileDialog"));
    if (!dialog || !dialog->isVisible())
        return false;
    dialog->selectFile(path);
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
    // The dialog deletes itself once closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// Answers the question about unsent edits that the window asks, and returns its text; empty when
// none is asked.
QString answerQuestion(const TFormMain& form, QMessageBox::StandardButton answer)
{
    auto* question = form.findChild<QMessageBox*>(QStringLiteral("UnsentEditsQuestion"));
    if (!question || !question->isVisible() || !question->button(answer))
        return QString();
    // The text is taken before the click, since the click closes the question and the deletion
    // below destroys it.
    const QString text = question->text();
    question->button(answer)->click();
    // The question deletes itself once closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return text;
}

// A drag that enters `target` and is dropped at its centre; the events do not own `data`.
void drop(QWidget* target, const QMimeData* data)
{
    // A QVERIFY that fails here leaves only this helper: the test is marked as failed, but its
    // caller goes on. Both events are delivered synchronously, so `data` need not outlive the
    // call, and a temporary's get() will do as argument.
    const QPoint centre = target->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(centre, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    QVERIFY(dropped.isAccepted());
}

// A button of the fit dialog the window has open; one answered may wait to be deleted.
QPushButton* fitDialogButton(const TFormMain& form, const char* name)
{
    // All dialogs of this name are gone through, as findChild() could return one that is already
    // answered. Null means that none is open or that it has no such button.
    for (auto* dialog : form.findChildren<QDialog*>(QStringLiteral("FitPictureDialog"))) {
        if (dialog->isVisible())
            return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    return nullptr;
}

// The file dialog the window shows, if any.
QFileDialog* shownFileDialog(const TFormMain& form)
{
    auto* dialog = form.findChild<QFileDialog*>(QStringLiteral("FileDialog"));
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

QByteArray fileContent(const QString& path)
{
    // The file is opened anew on each call, so a test sees what the latest save left there. A file
    // that cannot be read gives empty content, which fails the callers' contains() checks.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<QMimeData> filesData(const QString& path)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}
} // namespace

void TFormMainFileTest::saveThenOpenByKeys()
{
    Program program;
    TFormMain& form = program.form;
    QVERIFY(form.controls().PanelData->isEnabled());
    // Shortcuts work only in the active window, so the test waits for that before it sends keys,
    // and activates the window again after the file dialog has been closed.
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    const QString path = program.file(QStringLiteral("messages.json"));
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(answerFileDialog(form, path));
    QCOMPARE(form.controls().Status->message(), "Saved " + path + ".");
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray json = saved.readAll();
    QVERIFY(json.contains("\"brightness\": 2,"));
    // The fragment spans three lines, so it also pins the order of the keys and the indentation.
    // The record's third argument, 0, is written as the mode "move".
    QVERIFY(json.contains(
        "\"speed\": 3,\n            \"mode\": \"move\",\n            \"text\": \"Hi\""));

    // Both values differ from the saved ones, so the checks after opening can pass only if the
    // file really replaced them.
    form.controls().TntEdit1->setText(QStringLiteral("changed"));
    form.controls().SpinEditLum->setValue(5);
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(answerFileDialog(form, path));
    // The edits go only once the user says so.
    QVERIFY(answerQuestion(form, QMessageBox::Discard).contains(path));
    QCOMPARE(form.controls().Status->message(),
             "Opened " + path + "; Send writes it to the badge.");
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("Hi"));
    QCOMPARE(form.controls().SpinEditLum->value(), 2);
    QCOMPARE(form.controls().Status->message(),
             "Opened " + path + "; Send writes it to the badge.");
    // Nothing is sent until Send.
    QCOMPARE(program.badge->memory().mid(8, 6), SimulatedBadge::record(2, 2, 0, "Hi"));
}

// A message file reached through a link on a full disk: the save fails with the disk's words,
// and the file the link points to keeps its old content whole.
void TFormMainFileTest::saveThroughALinkOnAFullDisk()
{
    Program program;
    TFormMain& form = program.form;
    const QString disk = program.file(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    // Mounting needs rights that an ordinary user often lacks, so the test is skipped there. The
    // 16 KiB limit makes the disk quick to fill.
    if (::mount("tmpfs", qPrintable(disk), "tmpfs", 0, "size=16k") != 0)
        QSKIP("mounting a tmpfs is not allowed here");
    // Declared after `program`, so the disk is unmounted before the temporary folder around it is
    // removed. MNT_DETACH lets the unmount go through even if a file on the disk is still in use.
    const auto unmount = qScopeGuard([&disk] { ::umount2(qPrintable(disk), MNT_DETACH); });
    const QString target = disk + QStringLiteral("/messages.json");
    // The first save is made while there is room; its bytes are the old content that the failed
    // save must leave alone.
    QVERIFY(form.messageFiles().saveTo(target));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray old = saved.readAll();
    saved.close();
    QFile filler(disk + QStringLiteral("/filler"));
    // Unbuffered, so that each write meets the full disk itself and the loop sees the short count.
    // With a buffer, the failure could come only at a later flush.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(4096, 'x')) == 4096) {
    }
    filler.close();
    const QString link = program.file(QStringLiteral("messages.json"));
    QVERIFY(QFile::link(target, link));

    form.controls().TntEdit1->setText(QStringLiteral("changed"));
    QVERIFY(!form.messageFiles().saveTo(link));
    QVERIFY2(form.controls().Status->message().contains(QStringLiteral("No space left on device")),
             qPrintable(form.controls().Status->message()));
    // The link must still be a link: a save that put a new file in its place would leave the
    // target untouched and yet break the link.
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), old);
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // up here.
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("filler"), QStringLiteral("messages.json")}));
}

void TFormMainFileTest::openingOverUnsentEditsAsks_data()
{
    // "keys" goes through the file dialog, "drop" and "refused" drop the file on a text line, and
    // "restore" brings back the draft with Ctrl+Shift+O.
    QTest::addColumn<QString>("way");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // Whether the question is asked, and whether message 1 then holds the opened text.
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opened");
    QTest::newRow("Ctrl+O, Save") << "keys" << QMessageBox::Save << true << true;
    QTest::newRow("Ctrl+O, Discard") << "keys" << QMessageBox::Discard << true << true;
    QTest::newRow("Ctrl+O, Cancel") << "keys" << QMessageBox::Cancel << true << false;
    QTest::newRow("drop, Save") << "drop" << QMessageBox::Save << true << true;
    QTest::newRow("drop, Cancel") << "drop" << QMessageBox::Cancel << true << false;
    QTest::newRow("restore, Discard") << "restore" << QMessageBox::Discard << true << true;
    QTest::newRow("restore, Cancel") << "restore" << QMessageBox::Cancel << true << false;
    // A file that would be refused changes nothing: there is nothing to ask.
    QTest::newRow("refused file dropped") << "refused" << QMessageBox::Discard << false << false;
}

void TFormMainFileTest::openingOverUnsentEditsAsks()
{
    QFETCH(QString, way);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asked);
    QFETCH(bool, opened);
    Program program;
    TFormMain& form = program.form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The refused file differs only in its key "txt", which is unknown, so the refusal rests on
    // that alone.
    const QByteArray json = way == QLatin1String("refused")
                                ? R"({"messages": [{"message": 1, "txt": "opened"}]})"
                                : R"({"messages": [{"message": 1, "text": "opened"}]})";
    // The draft is looked for under the name unsent.json, so writing that file is enough to enable
    // RestoreEdits.
    const QString path = program.writeFile(
        way == QLatin1String("restore") ? QStringLiteral("unsent.json") : QStringLiteral("o.json"),
        json);
    QVERIFY(!path.isEmpty());
    // A draft written from outside is seen too.
    if (way == QLatin1String("restore"))
        QTRY_VERIFY(form.controls().RestoreEdits->isEnabled());
    // The caret goes to the end without selecting, so the typed mark makes "Hi!" and does not
    // replace the text.
    form.controls().TntEdit1->end(false);
    QTest::keyClicks(form.controls().TntEdit1, QStringLiteral("!"));
    QVERIFY(form.hasUnsentEdits());

    if (way == QLatin1String("keys")) {
        QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(answerFileDialog(form, path));
    } else if (way == QLatin1String("restore")) {
        // Restoring shows no file dialog, as the draft's place is fixed; the question comes at
        // once.
        QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        // The drop lands on message 3 while the file names message 1, so the file's own number
        // decides where its text goes.
        drop(form.controls().TntEdit3, filesData(path).get());
    }
    const QString question = answerQuestion(form, answer);
    QCOMPARE(!question.isEmpty(), asked);
    if (asked)
        QVERIFY2(question.contains(way == QLatin1String("restore") ? "Restoring the unsent edits"
                                                                   : "Opening " + path),
                 qPrintable(question));
    // Nothing has been saved or opened in this run, so the answer Save has to ask for a file
    // first. That file must hold the edited "Hi!" and not the text that is opened afterwards.
    const QString saved = program.file(QStringLiteral("kept.json"));
    if (answer == QMessageBox::Save) {
        QVERIFY(answerFileDialog(form, saved));
        QFile kept(saved);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().contains("\"text\": \"Hi!\""));
    }
    QCOMPARE(form.controls().TntEdit1->text(),
             opened ? QStringLiteral("opened") : QStringLiteral("Hi!"));
    // A draft goes once restored, and stays while its edits wait.
    if (way == QLatin1String("restore"))
        QCOMPARE(QFile::exists(path), !opened);
    // True in every row: after Cancel or a refusal the typed edit is still there, and an opened
    // text has not been sent to the badge either.
    QVERIFY(form.hasUnsentEdits());
}

void TFormMainFileTest::refusedFileChangesNothing()
{
    Program program;
    TFormMain& form = program.form;
    // The brightness is valid and stands before the bad key, yet it must not be applied: a file is
    // taken as a whole or not at all. The entry gives no message number, and the error still names
    // message 1.
    const QString path = program.writeFile(QStringLiteral("typo.json"),
                                           R"({"brightness": 7, "messages": [{"txt": "new"}]})");
    QVERIFY(!path.isEmpty());
    QVERIFY(!form.messageFiles().openFrom(path));
    QCOMPARE(form.controls().Status->message(),
             path + ": message 1: unknown key \"txt\"; the keys are "
                    "message, speed, mode, text");
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("Hi"));
    QCOMPARE(form.controls().SpinEditLum->value(), 2);
}

void TFormMainFileTest::droppedMessageFileOpens()
{
    Program program;
    TFormMain& form = program.form;
    const QString path = program.writeFile(QStringLiteral("dropped.json"),
                                           R"({"messages": [{"message": 2, "text": "dropped"}]})");
    QVERIFY(!path.isEmpty());
    // Nothing has been edited, so the file opens without a question. Message 1 is not in the file
    // and keeps the badge's text.
    drop(&form, filesData(path).get());
    QCOMPARE(form.controls().TntEdit2->text(), QStringLiteral("dropped"));
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("Hi"));
}

void TFormMainFileTest::droppedPictureIsPasted()
{
    Program program;
    TFormMain& form = program.form;
    // Nine rows are two too many: cutting keeps the top 7, and each of the 3 black columns becomes
    // 0x7F.
    QImage picture(3, 9, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString path = program.file(QStringLiteral("tall.png"));
    QVERIFY(picture.save(path));
    // Not 7 rows high: the user chooses between fitting and cutting.
    const auto answer = [&form](const char* button) {
        QPushButton* choice = fitDialogButton(form, button);
        QVERIFY(choice);
        QTest::mouseClick(choice, Qt::LeftButton);
    };
    // The drop goes to the viewport, the child widget that receives the mouse and drop events of a
    // scroll area.
    drop(form.controls().DrawGrid1->viewport(), filesData(path).get());
    answer("CutButton");
    QCOMPARE(program.line1(), QByteArray(3, '\x7F'));
    QVERIFY2(form.controls().Status->message().contains(QStringLiteral("top 7 rows")),
             qPrintable(form.controls().Status->message()));

    // Two columns of only 3 rows: the choice is asked for here as well. Cut, the rows stay at the
    // top, bits 6, 5 and 4, which makes 0x70. The columns land behind the 3 already there, so the
    // caret has moved on with the first paste.
    QMimeData data;
    data.setImageData(picture.copy(0, 0, 2, 3));
    drop(form.controls().DrawGrid1->viewport(), &data);
    answer("CutButton");
    QCOMPARE(program.line1(), QByteArray(3, '\x7F') + QByteArray(2, '\x70'));

    // Fitted, 3 x 9 is 2 columns of 7 rows.
    drop(form.controls().DrawGrid1->viewport(), filesData(path).get());
    answer("FitButton");
    QCOMPARE(program.line1(),
             QByteArray(3, '\x7F') + QByteArray(2, '\x70') + QByteArray(2, '\x7F'));
}

void TFormMainFileTest::pictureOpenedByKeys()
{
    Program program;
    TFormMain& form = program.form;
    QVERIFY(form.controls().PanelData->isEnabled());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Twice the height of a line, so fitting halves the width as well: 4 x 14 becomes 2 x 7.
    QImage picture(4, 14, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QString path = program.file(QStringLiteral("logo.png"));
    QVERIFY(picture.save(path));
    // On the graphic line that has the focus.
    form.controls().TntEdit6->setFocus();
    // The same keys open message files elsewhere in these tests; here a picture is chosen, and the
    // fit dialog's title shows that it is meant for message 6.
    QTest::keyClick(form.controls().TntEdit6, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(answerFileDialog(form, path));
    QPushButton* fit = fitDialogButton(form, "FitButton");
    QVERIFY(fit);
    QCOMPARE(fit->window()->windowTitle(), QStringLiteral("Message 6: picture"));
    QTest::mouseClick(fit, Qt::LeftButton);
    // 4 x 14 fitted is 2 x 7, all dark: every dot lit.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(form.Graphic2.data()), form.Graphic2Len),
             QByteArray(2, '\x7F'));
    // The other graphic line stays empty, so the focus alone decided where the picture went.
    QCOMPARE(form.Graphic1Len, 0);
}

void TFormMainFileTest::dropOnATextLine_data()
{
    QTest::addColumn<QString>("kind");
    // Message 4's text afterwards, and the status line.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    // Only message 1 has text on the badge, so an empty message 4 in the picture rows means that
    // the drop wrote nothing into it.
    QTest::newRow("message file") << "json"
                                  << "from the file"
                                  << "Opened ";
    QTest::newRow("picture file") << "png"
                                  << ""
                                  << "a picture goes on message 5 or 6";
    QTest::newRow("picture data") << "image"
                                  << ""
                                  << "a picture goes on message 5 or 6";
}

void TFormMainFileTest::dropOnATextLine()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, status);
    Program program;
    TFormMain& form = program.form;
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // A picture can come as a file's address or as image data without one, and both have to be
    // turned down with the same words.
    std::unique_ptr<QMimeData> data = std::make_unique<QMimeData>();
    if (kind == QLatin1String("json")) {
        data = filesData(
            program.writeFile(QStringLiteral("other.json"),
                              R"({"messages": [{"message": 4, "text": "from the file"}]})"));
    } else if (kind == QLatin1String("png")) {
        QVERIFY(picture.save(program.file(QStringLiteral("logo.png"))));
        data = filesData(program.file(QStringLiteral("logo.png")));
    } else {
        data->setImageData(picture);
    }
    drop(form.controls().TntEdit4, data.get());
    // Never the file's address typed as text.
    QCOMPARE(form.controls().TntEdit4->text(), text);
    QVERIFY2(form.controls().Status->message().contains(status),
             qPrintable(form.controls().Status->message()));
    // A picture turned down by a text line must not end up on a graphic line instead.
    QCOMPARE(form.Graphic1Len, 0);
}

void TFormMainFileTest::textLeftOutIsNamed_data()
{
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("status");
    QTest::newRow("outside the page")
        << QStringLiteral("Zo\u00EB \u2013 \u20AC5 \u65E5\u672C") << QStringLiteral("Zo\u00EB  5 ")
        << QStringLiteral("message 3: '\u2013', '\u20AC', '\u65E5' and '\u672C' are not in "
                          "ISO-8859-1: left out");
    // Named by number: quoted, a tab or a line break would show nothing.
    QTest::newRow("control characters")
        << QStringLiteral("Ada\tLove\r\nlace") << QStringLiteral("AdaLovelace")
        << QStringLiteral("message 3: U+0009, U+000D and U+000A are not in ISO-8859-1: left out");
}

void TFormMainFileTest::textLeftOutIsNamed()
{
    QFETCH(QString, inserted);
    QFETCH(QString, kept);
    QFETCH(QString, status);
    Program program;
    TFormMain& form = program.form;
    form.controls().TntEdit3->setFocus();
    // Inserted in one piece, so a single status line has to name everything left out, in the order
    // of the text.
    form.controls().TntEdit3->insert(inserted);
    QCOMPARE(form.controls().TntEdit3->text(), kept);
    QCOMPARE(form.controls().Status->message(), status);
}

void TFormMainFileTest::openedWithoutABadgeWaitsForOne()
{
    Program program;
    TFormMain& form = program.form;
    program.backend.removeDevice(program.badge);
    const QString path = program.writeFile(QStringLiteral("later.json"),
                                           R"({"messages": [{"message": 3, "text": "later"}]})");
    // Opening succeeds although no line changes yet: the content is held back until a badge has
    // been read.
    QVERIFY(form.messageFiles().openFrom(path));
    QVERIFY(form.controls().TntEdit3->text().isEmpty());
    QVERIFY2(
        form.controls().Status->message().contains(QStringLiteral("once a badge has been read")),
        qPrintable(form.controls().Status->message()));
    // Saving needs no badge either.
    QVERIFY(form.messageFiles().saveTo(program.file(QStringLiteral("empty.json"))));
    // Read, then checked against the badge and shown, to be sent.
    program.backend.addDevice(program.badge);
    // The waiting file must be applied after the readback, or the badge's empty message 3 would
    // replace it. Message 1, which the file does not name, shows what was read.
    QCOMPARE(form.controls().TntEdit3->text(), QStringLiteral("later"));
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("Hi"));
    QVERIFY(form.hasUnsentEdits());
}

// Ctrl+S asks where only the first time, then writes to the file saved or opened last without a
// dialog; Ctrl+Shift+S asks each time, suggesting the last file.
void TFormMainFileTest::saveAgainWritesTheSameFile()
{
    Program program;
    TFormMain& form = program.form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const auto keys = [&form](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(&form, Qt::Key_S, modifiers);
    };
    const QString first = program.file(QStringLiteral("first.json"));
    keys(Qt::ControlModifier);
    QVERIFY(answerFileDialog(form, first));
    QVERIFY(fileContent(first).contains("\"Hi\""));

    form.controls().TntEdit1->setText(QStringLiteral("again"));
    keys(Qt::ControlModifier);
    QVERIFY(!shownFileDialog(form));
    QVERIFY(fileContent(first).contains("\"again\""));
    QCOMPARE(form.controls().Status->message(), "Saved " + first + ".");

    keys(Qt::ControlModifier | Qt::ShiftModifier);
    QFileDialog* dialog = shownFileDialog(form);
    QVERIFY(dialog);
    // The dialog suggests the last file, but only the answer decides: from here on Ctrl+S writes
    // to the second file, and the first keeps "again".
    QCOMPARE(dialog->selectedFiles(), QStringList{first});
    const QString second = program.file(QStringLiteral("second.json"));
    QVERIFY(answerFileDialog(form, second));
    form.controls().TntEdit1->setText(QStringLiteral("second"));
    keys(Qt::ControlModifier);
    QVERIFY(!shownFileDialog(form));
    QVERIFY(fileContent(second).contains("\"second\""));
    QVERIFY(fileContent(first).contains("\"again\""));

    // A file opened is the one Ctrl+S saves to next.
    const QString opened = program.writeFile(QStringLiteral("opened.json"),
                                             R"({"messages": [{"message": 1, "text": "opened"}]})");
    QVERIFY(!opened.isEmpty());
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(answerFileDialog(form, opened));
    // The question comes although the text has just been saved to the second file: saving does not
    // send, so the edits still count as unsent.
    QVERIFY(!answerQuestion(form, QMessageBox::Discard).isEmpty());
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("opened"));
    form.controls().SpinEditLum->setValue(5);
    keys(Qt::ControlModifier);
    QVERIFY(!shownFileDialog(form));
    QVERIFY(fileContent(opened).contains("\"brightness\": 5"));
}

// The next run's dialogs open in the folder chosen last, and a new file is named after the first
// text message.
void TFormMainFileTest::dialogsRememberTheirFolder()
{
    QTemporaryDir dataFolder;
    QTemporaryDir chosen;
    const QString path = QDir(chosen.path()).filePath(QStringLiteral("kept.json"));
    {
        // The inner scope ends the earlier run before the next one starts; the two share only the
        // data folder.
        Program earlier(dataFolder.path());
        earlier.form.controls().SaveFile->trigger();
        QFileDialog* dialog = shownFileDialog(earlier.form);
        QVERIFY(dialog);
        QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("Hi.json"));
        QVERIFY(answerFileDialog(earlier.form, path));
    }
    Program program(dataFolder.path());
    // With message 1 empty the name comes from message 3. The colon and the slash do not belong in
    // a file name: ": " shrinks to one space and "/" becomes one. The name is not kept.json, so
    // the folder lasts from run to run but the last file does not.
    program.form.controls().TntEdit1->clear();
    program.form.controls().TntEdit3->setText(QStringLiteral("Ada: Lovelace/1815"));
    for (QAction* action : {program.form.controls().OpenFile, program.form.controls().SaveFile}) {
        action->trigger();
        QFileDialog* dialog = shownFileDialog(program.form);
        QVERIFY(dialog);
        QCOMPARE(dialog->directory().absolutePath(), QFileInfo(chosen.path()).absoluteFilePath());
        if (action == program.form.controls().SaveFile)
            QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                     QStringLiteral("Ada Lovelace 1815.json"));
        // The closed dialog is deleted at once, so that the next search by name finds the new one.
        dialog->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TFormMainFileTest::oddDialogFolderIsNotOffered_data()
{
    QTest::addColumn<QByteArray>("settings"); // empty: a FIFO in its place
    // Each row is a value that could be read but not used: the folder must exist and be absolute.
    // The comma in the third makes QSettings return a list instead of a string, and the fourth is
    // one character over the limit because of its leading slash.
    QTest::newRow("a folder that is gone") << QByteArray("[General]\nfolder=/no/such/folder\n");
    QTest::newRow("a relative folder") << QByteArray("[General]\nfolder=tmp\n");
    QTest::newRow("a list") << QByteArray("[General]\nfolder=/tmp, /\n");
    QTest::newRow("longer than a path")
        << "[General]\nfolder=/" + QByteArray(FileDialogFolder::MaxPathLength, 'x') + "\n";
    QTest::newRow("a FIFO") << QByteArray();
}

// What FileDialogs.ini holds is not trusted: no usable folder is offered, and a FIFO blocks
// nothing; a folder chosen is still offered for the run.
void TFormMainFileTest::oddDialogFolderIsNotOffered()
{
    QFETCH(QByteArray, settings);
    QTemporaryDir dataFolder;
    const QString path = QDir(dataFolder.path()).filePath(QStringLiteral("FileDialogs.ini"));
    if (settings.isEmpty()) {
        // Opening a FIFO to read normally waits for a writer, and none comes here, so code that
        // simply opened it would hang the test.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
    }
    FileDialogFolder folder([&dataFolder] { return dataFolder.path(); });
    QCOMPARE(folder.folder(), QString());
    QTemporaryDir chosen;
    // A file's path is passed and its folder is kept. The file itself is never created, so it need
    // not exist.
    folder.remember(QDir(chosen.path()).filePath(QStringLiteral("m.json")));
    QCOMPARE(folder.folder(), chosen.path());
}

void TFormMainFileTest::suggestedNames_data()
{
    QTest::addColumn<QString>("lastFile");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("name");

    // The last file wins over the texts, and only its name is suggested, without the folder.
    QTest::newRow("the last file's") << "/home/ada/event.json" << QStringList{"Hi"} << "event.json";
    QTest::newRow("from message 1") << QString() << QStringList{"Hi", "there"} << "Hi.json";
    // A text of spaces counts as empty, so the third one is used.
    QTest::newRow("the first text there is")
        << QString() << QStringList{"", " ", "Ada Lovelace"} << "Ada Lovelace.json";
    // Leading dots and slashes go, and the slash inside becomes a space, so the text can name
    // neither another folder nor a hidden file.
    QTest::newRow("no folders, no hidden file")
        << QString() << QStringList{"../.etc/passwd"} << "etc passwd.json";
    // Leading dashes are dropped, since a command would take such a name for an option; the star
    // and the space before it go as well.
    QTest::newRow("no option") << QString() << QStringList{"--rf *"} << "rf.json";
    QTest::newRow("letters of the code page")
        << QString() << QStringList{QStringLiteral("Łukasz Żółć")}
        << QStringLiteral("Łukasz Żółć.json");
    // The limit is for the stem alone; ".json" is added after the cut.
    QTest::newRow("cut") << QString() << QStringList{QString(100, u'x')}
                         << QString(MessageFileName::MaxStemLength, u'x') + ".json";
    // Punctuation alone leaves nothing to build a name from, so the fixed name is used.
    QTest::newRow("nothing to name it by")
        << QString() << QStringList{"", "?!", "", ""} << "badge.json";
}

void TFormMainFileTest::suggestedNames()
{
    QFETCH(QString, lastFile);
    QFETCH(QStringList, texts);
    QFETCH(QString, name);
    QCOMPARE(MessageFileName::suggested(lastFile, texts), name);
}
