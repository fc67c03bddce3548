#include "tformmainbadgetest.h"

#include "badgesession.h"
#include "badgewriter.h"
#include "drawgrid.h"
#include "reportchannel.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "statusline.h"
#include "terminationsignals.h"
#include "tfontcontroller.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"
#include "thiddevice.h"
#include "windowprogram.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>

namespace
{
using Program = WindowProgram;

// ISO-8859-15, speeds up to 5, brightness up to 4, 256-byte text and 512-byte graphic slots.
QString standardDescriptor(std::uint16_t codePage = 15)
{
    return SimulatedBadge::descriptor(codePage, 5, 4, 256, 512);
}

std::shared_ptr<SimulatedBadge> badge(const QString& path,
                                      const QString& descriptor = standardDescriptor())
{
    auto made = std::make_shared<SimulatedBadge>(path, descriptor);
    made->setMemory(0, QByteArray("\xAA\x55\x00\x00\x00\x00\x00\x00", 8));
    return made;
}

constexpr auto writeCommand = &SimulatedBadge::writeCommandReport;
constexpr auto dataReport = &SimulatedBadge::dataReport;

bool atDefaults(const TFormMain& form)
{
    const auto speeds = {form.controls().SpinEdit1, form.controls().SpinEdit2,
                         form.controls().SpinEdit3, form.controls().SpinEdit4,
                         form.controls().SpinEdit5, form.controls().SpinEdit6};
    const auto modes = {form.controls().ComboBoxMode1, form.controls().ComboBoxMode2,
                        form.controls().ComboBoxMode3, form.controls().ComboBoxMode4,
                        form.controls().ComboBoxMode5, form.controls().ComboBoxMode6};
    const auto edits = {form.controls().TntEdit1, form.controls().TntEdit2,
                        form.controls().TntEdit3, form.controls().TntEdit4};
    return form.controls().SpinEditLum->value() == 1 && form.HeaderFlags == 0 &&
           std::all_of(speeds.begin(), speeds.end(), [](QSpinBox* s) { return s->value() == 1; }) &&
           std::all_of(modes.begin(), modes.end(),
                       [](QComboBox* m) { return m->currentIndex() == 0; }) &&
           std::all_of(edits.begin(), edits.end(),
                       [](QLineEdit* e) { return e->text().isEmpty(); }) &&
           form.Graphic1Len == 0 && form.Graphic2Len == 0;
}

bool panelsEnabled(const TFormMain& form)
{
    return form.controls().PanelData->isEnabled() && form.controls().PanelSend->isEnabled();
}

bool panelsDisabled(const TFormMain& form)
{
    return !form.controls().PanelData->isEnabled() && !form.controls().PanelSend->isEnabled();
}
} // namespace

void TFormMainBadgeTest::readbackFillsTheWindow()
{
    Program program;
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    held->setMemory(0, QByteArray("\xAA\x55\x02\x77\x00\x00\x00\x00", 8));
    held->setMemory(8, SimulatedBadge::record(2, 3, 3, "5\xA4"));
    // A byte that decodes to a character the edit refuses is filtered away.
    held->setMemory(264, SimulatedBadge::record(3, 4, 6,
                                                QByteArray("\x00"
                                                           "AB",
                                                           3)));
    held->setMemory(1032, SimulatedBadge::record(10, 1, 5, QByteArray(9, '\x22') + '\x41'));
    held->setMemory(1544, SimulatedBadge::record(2, 9, 1, "\x81\x80"));
    program.form.Graphic2[600] = 0x7F; // beyond the badge's 508 columns: left alone

    program.backend.addDevice(held);
    TFormMain& form = program.form;
    QVERIFY(form.HidDevice != nullptr);
    QVERIFY(panelsEnabled(form));
    QCOMPARE(program.fonts.FontController->CodePageIndex, 15);
    QCOMPARE(form.controls().SpinEdit3->maximum(), 5);
    QCOMPARE(form.controls().SpinEditLum->maximum(), 4);
    QCOMPARE(form.controls().TntEdit4->maxLength(), 252);
    QCOMPARE(form.controls().DrawGrid1->colCount(), 508);
    QCOMPARE(form.controls().DrawGrid2->colCount(), 508);

    QCOMPARE(form.controls().SpinEditLum->value(), 3);
    QCOMPARE(form.HeaderFlags, 0x77);
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral(u"5€"));
    QCOMPARE(form.controls().SpinEdit1->value(), 4);
    QCOMPARE(form.controls().ComboBoxMode1->currentText(), QStringLiteral("scroll down"));
    QCOMPARE(form.controls().TntEdit2->text(), QStringLiteral("AB"));
    QCOMPARE(form.controls().TntEdit2->cursorPosition(), 0);
    QCOMPARE(form.controls().SpinEdit2->value(), 5);
    QCOMPARE(form.controls().ComboBoxMode2->currentIndex(), 0);
    QCOMPARE(form.Graphic1Len, 11);
    QCOMPARE(form.Graphic1[9], 0x41);
    QCOMPARE(form.Graphic1[10], 0);
    QCOMPARE(form.controls().SpinEdit5->value(), 2);
    QCOMPARE(form.controls().ComboBoxMode5->currentText(), QStringLiteral("freeze"));
    QCOMPARE(form.Graphic2Len, 2);
    QCOMPARE(form.Graphic2[0], 0x01);
    QCOMPARE(form.Graphic2[1], 0x00);
    QCOMPARE(form.Graphic2[600], 0x7F);
    QCOMPARE(form.controls().SpinEdit6->value(), 1);

    // The preview shows the columns: 0x41 lights the top and the bottom row of column 9.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage preview = form.controls().DrawGrid1->viewport()->grab().toImage();
    const QColor red(255, 0, 0);
    const QColor gray(128, 128, 128);
    QCOMPARE(preview.pixelColor(28, 1), red);
    QCOMPARE(preview.pixelColor(28, 19), red);
    QCOMPARE(preview.pixelColor(28, 4), gray);
    QCOMPARE(preview.pixelColor(31, 1), gray);
    QCOMPARE(preview.pixelColor(1, 1), gray);
    QCOMPARE(preview.pixelColor(1, 4), red);
}

// A badge that is held but cannot be read leaves the window at its defaults, disabled, with
// the badge's limits in force.
void TFormMainBadgeTest::readbackFailure_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("failingWrite");
    QTest::addColumn<int>("reportsWritten");

    const QByteArray valid("\xAA\x55\x02\x77\x00\x00\x00\x00", 8);
    QTest::newRow("code page 16, nothing read") << 16 << valid << -1 << 0;
    QTest::newRow("write fails at message 3's head") << 1 << valid << 4 << 7;
}

void TFormMainBadgeTest::readbackFailure()
{
    QFETCH(int, codePage);
    QFETCH(QByteArray, header);
    QFETCH(int, failingWrite);
    QFETCH(int, reportsWritten);
    Program program;
    const auto held = badge(QStringLiteral("/dev/hidraw0"),
                            standardDescriptor(static_cast<std::uint16_t>(codePage)));
    held->setMemory(0, header);
    held->setMemory(8, SimulatedBadge::record(2, 3, 3, "AB"));
    if (failingWrite >= 0)
        held->failWritesFrom(failingWrite, -1);

    program.backend.addDevice(held);
    TFormMain& form = program.form;
    QVERIFY(form.HidDevice != nullptr);
    QVERIFY(held->isOpen());
    QVERIFY(panelsDisabled(form));
    QVERIFY(atDefaults(form));
    QCOMPARE(form.controls().SpinEdit1->maximum(), 5);
    QCOMPARE(form.controls().DrawGrid1->colCount(), 508);
    QCOMPARE(held->outputReports().size(), reportsWritten);

    // Held until it goes, whatever else arrives.
    program.backend.addDevice(badge(QStringLiteral("/dev/hidraw1")));
    QCOMPARE(form.HidDevice->path(), QStringLiteral("/dev/hidraw0"));
}

// A badge that answers but whose memory holds no header is shown empty and enabled after the
// header's three reads, so that Send writes it anew.
void TFormMainBadgeTest::blankBadgeCanBeProgrammed()
{
    Program program;
    const auto held = badge(QStringLiteral("/dev/hidraw0"), standardDescriptor(1));
    held->setMemory(0, QByteArray(2056, '\x33'));
    program.backend.addDevice(held);
    TFormMain& form = program.form;
    QCOMPARE(held->outputReports().size(), 3);
    QVERIFY(panelsEnabled(form));
    QVERIFY(atDefaults(form));
    QCOMPARE(form.HeaderFlags, 0);

    form.controls().TntEdit2->setText(QStringLiteral("x"));
    form.controls().TntButtonSend->click();
    program.backend.settle();
    const QByteArray memory = held->memory();
    QCOMPARE(memory.left(8), QByteArray("\xAA\x55\x00\x00\x00\x00\x00\x00", 8));
    const QList<int> addresses{8, 264, 520, 776, 1032, 1544};
    for (int slot = 0; slot < 6; ++slot) {
        const QByteArray record =
            slot == 1 ? QByteArray("\x01\x00\x00\x00x", 5) : QByteArray(4, '\0');
        QCOMPARE(memory.mid(addresses[slot], record.size()), record);
    }
}

void TFormMainBadgeTest::sendWritesWhatTheControlsShow()
{
    Program program;
    const auto held = badge(QStringLiteral("/dev/hidraw0"), standardDescriptor(1));
    held->setMemory(0, QByteArray("\xAA\x55\x00\x42\x00\x00\x00\x00", 8));
    held->setMemory(1032, SimulatedBadge::record(3, 0, 0, "\x11\x22\x00"));
    program.backend.addDevice(held);
    TFormMain& form = program.form;
    QVERIFY(panelsEnabled(form));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::keyClicks(form.controls().TntEdit1, QStringLiteral("A"));
    QTest::sendKeyEvent(QTest::Click, form.controls().TntEdit1, Qt::Key_unknown,
                        QStringLiteral(u"€"), Qt::NoModifier);
    QTest::keyClicks(form.controls().TntEdit1, QStringLiteral("B"));
    form.controls().SpinEdit1->setValue(3);
    form.controls().ComboBoxMode1->setCurrentIndex(1);
    form.controls().SpinEdit4->setValue(5);
    form.controls().ComboBoxMode6->setCurrentIndex(4);
    form.controls().SpinEditLum->setValue(4);
    form.Graphic1[0] = 0x81;
    form.controls().ProgressBar->setValue(100);
    QSignalSpy positions(form.controls().ProgressBar, &QProgressBar::valueChanged);
    held->clearOutputReports();
    QTest::mouseClick(form.controls().TntButtonSend, Qt::LeftButton);
    program.backend.settle();

    const QList<QByteArray> reports = held->outputReports();
    QCOMPARE(reports.mid(0, 4),
             (QList<QByteArray>{writeCommand(0, 8),
                                QByteArray("\x00\xAA\x55\x03\x42\x00\x00\x00\x00", 9),
                                writeCommand(8, 6),
                                dataReport(QByteArray("\x02\x00\x02\x01"
                                                      "AB",
                                                      6))}));
    QCOMPARE(held->memory().mid(776, 4), QByteArray("\x00\x00\x04\x00", 4));
    // The blank column behind the content is not sent; bit 7 is cleared on the way.
    QCOMPARE(held->memory().mid(1032, 7), QByteArray("\x02\x00\x00\x00\x01\x22\x00", 7));
    QCOMPARE(form.Graphic1[0], 0x01);
    QCOMPARE(held->memory().mid(1544, 4), QByteArray("\x00\x00\x00\x04", 4));
    QCOMPARE(reports.size(), 14);
    QCOMPARE(form.controls().ProgressBar->maximum(), 2048);
    QList<int> seen;
    for (const QList<QVariant>& change : positions)
        seen.append(change.value(0).toInt());
    QCOMPARE(seen, (QList<int>{0, 256, 512, 768, 1024, 1536, 2048}));
}

void TFormMainBadgeTest::sendStopsAtFirstFailingWrite_data()
{
    QTest::addColumn<int>("failingWrite");
    QTest::addColumn<QString>("failedAt");
    QTest::addColumn<QString>("left");

    // The header and each empty record take two reports.
    QTest::newRow("header") << 0 << "the header"
                            << "the header may be cut, messages 1 to 6 are as before";
    QTest::newRow("slot 2") << 6 << "message 3"
                            << "the header and messages 1 to 2 are new, message 3 may be cut, "
                               "messages 4 to 6 are as before";
    QTest::newRow("slot 4's data") << 11 << "message 5"
                                   << "the header and messages 1 to 4 are new, message 5 may be "
                                      "cut, message 6 is as before";
}

void TFormMainBadgeTest::sendStopsAtFirstFailingWrite()
{
    QFETCH(int, failingWrite);
    QFETCH(QString, failedAt);
    QFETCH(QString, left);
    Program program;
    const auto held = badge(QStringLiteral("/dev/hidraw0"), standardDescriptor(1));
    program.backend.addDevice(held);
    TFormMain& form = program.form;
    QVERIFY(panelsEnabled(form));
    form.controls().ProgressBar->setValue(100);
    held->clearOutputReports();
    held->failWritesFrom(failingWrite, -1);

    form.ButtonSendClick();
    program.backend.settle();
    QCOMPARE(held->outputReports().size(), failingWrite + 1);
    // A bar left where the upload stopped would look like one still running.
    QCOMPARE(form.controls().ProgressBar->value(), 0);
    QCOMPARE(
        form.controls().Status->message(),
        QStringLiteral("Send failed at %1: the badge is half-written: %2.").arg(failedAt, left));

    // A badge that went during the upload: the window empties and the bar goes back to 0.
    program.backend.removeDevice(held);
    QCOMPARE(form.HidDevice, nullptr);
    QCOMPARE(form.controls().ProgressBar->value(), 0);
    QVERIFY(panelsDisabled(form));
}

// Apart from bit 7 of the columns and the header's unused bytes, a badge read back and sent
// again keeps its memory.
void TFormMainBadgeTest::readBackAndSentAgainKeepsTheMemory()
{
    Program program;
    const auto held =
        badge(QStringLiteral("/dev/hidraw0"), SimulatedBadge::descriptor(2, 9, 9, 64, 96));
    QByteArray image(8 + 4 * 64 + 2 * 96, '\0');
    image.replace(0, 8, QByteArray("\xAA\x55\x08\x01\x00\x00\x00\x00", 8));
    image.replace(8, 9,
                  QByteArray("\x05\x00\x08\x05"
                             "\xA3\xB3\xE8z!",
                             9));
    image.replace(72, 64, SimulatedBadge::record(60, 2, 3, QByteArray(60, 'm')));
    image.replace(200, 4, SimulatedBadge::record(0, 1, 4));
    image.replace(264, 9, SimulatedBadge::record(5, 0, 1, QByteArray("\x01\x7F\x81\x00\x40", 5)));
    image.replace(360, 96, SimulatedBadge::record(92, 3, 2, QByteArray(92, '\x3E')));
    held->setMemory(0, image);
    program.backend.addDevice(held);
    QVERIFY(panelsEnabled(program.form));
    QCOMPARE(program.form.controls().TntEdit1->text(), QStringLiteral(u"Łłčz!"));

    held->setMemory(0, QByteArray(image.size(), '\0'));
    program.form.ButtonSendClick();
    program.backend.settle();
    QByteArray expected = image;
    expected[270] = '\x01';
    QCOMPARE(held->memory().left(image.size()), expected);
}

void TFormMainBadgeTest::textsReadBackAndSentAgain_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("held");
    // What the line shows, and what Send writes after `typed` is typed at its end (nothing:
    // the line is not edited).
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("sent");

    // Beh, shadda, fatha, alef and kaf, shadda, kasra: marks in the badge's order, which NFC's
    // canonical order would swap.
    const QByteArray arabic("\xC8\xF1\xEE\xC7 \xE3\xF1\xF0");
    QTest::newRow("Arabic marks, ISO-8859-6")
        << 6 << arabic << QStringLiteral(u"\u0628\u0651\u064E\u0627 \u0643\u0651\u0650")
        << QString() << arabic;
    // Ko kai with mai tho above sara u, no nu with mai tho and sara am.
    const QByteArray thai("\xA1\xE9\xD8\xB9\xE9\xD3");
    QTest::newRow("Thai marks, ISO-8859-11")
        << 11 << thai << QStringLiteral(u"\u0E01\u0E49\u0E38\u0E19\u0E49\u0E33") << QString()
        << thai;
    // What the line cannot show stays the badge's until the line is edited.
    QTest::newRow("a control character, not edited")
        << 1 << QByteArray("Ada\rLovelace") << QStringLiteral("AdaLovelace") << QString()
        << QByteArray("Ada\rLovelace");
    QTest::newRow("a control character, edited")
        << 1 << QByteArray("Ada\rLovelace") << QStringLiteral("AdaLovelace") << QStringLiteral("!")
        << QByteArray("AdaLovelace!");
    QTest::newRow("a byte the page leaves undefined, not edited")
        << 6 << QByteArray("\xC7\xA1\x7F") << QStringLiteral(u"\u0627") << QString()
        << QByteArray("\xC7\xA1\x7F");
}

// A text line read back and sent again writes the bytes the badge held, every one of them while
// the line is not edited.
void TFormMainBadgeTest::textsReadBackAndSentAgain()
{
    QFETCH(int, codePage);
    QFETCH(QByteArray, held);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, sent);
    Program program;
    const auto badgeHeld =
        badge(QStringLiteral("/dev/hidraw0"),
              SimulatedBadge::descriptor(static_cast<std::uint16_t>(codePage), 5, 4, 64, 96));
    QByteArray image(8 + 4 * 64 + 2 * 96, '\0');
    image.replace(0, 8, QByteArray("\xAA\x55\x02\x00\x00\x00\x00\x00", 8));
    const QByteArray record = SimulatedBadge::record(static_cast<int>(held.size()), 0, 0, held);
    image.replace(8, record.size(), record);
    badgeHeld->setMemory(0, image);
    program.backend.addDevice(badgeHeld);
    TFormMain& form = program.form;
    QVERIFY(panelsEnabled(form));
    QCOMPARE(form.controls().TntEdit1->text(), shown);
    QVERIFY(!form.hasUnsentEdits());
    if (!typed.isEmpty()) {
        form.controls().TntEdit1->setFocus();
        form.controls().TntEdit1->end(false);
        QTest::keyClicks(form.controls().TntEdit1, typed);
    }

    badgeHeld->setMemory(0, QByteArray(image.size(), '\0'));
    form.ButtonSendClick();
    program.backend.settle();
    QCOMPARE(badgeHeld->memory().mid(8, 4 + sent.size()),
             SimulatedBadge::record(static_cast<int>(sent.size()), 0, 0, sent));
}

// Slots smaller than a record's head give no negative limits, and no record that would spill
// into the next slot is sent: the upload stops there.
void TFormMainBadgeTest::tinySlotsGetNoRecordLongerThanTheSlot()
{
    Program program;
    const auto held =
        badge(QStringLiteral("/dev/hidraw0"), SimulatedBadge::descriptor(1, 9, 9, 3, 4));
    program.backend.addDevice(held);
    TFormMain& form = program.form;
    QVERIFY(panelsEnabled(form));
    QCOMPARE(form.controls().TntEdit1->maxLength(), 0);
    QCOMPARE(form.Graphic1Len, 0);

    held->clearOutputReports();
    form.ButtonSendClick();
    program.backend.settle();
    QCOMPARE(held->outputReports().size(), 2);
    QCOMPARE(form.controls().ProgressBar->maximum(), 20);
    QCOMPARE(form.controls().ProgressBar->value(), 0);
}

void TFormMainBadgeTest::secondBadgeTakenWhenTheFirstGoes()
{
    Program program;
    const auto first = badge(QStringLiteral("/dev/hidraw0"));
    const auto second =
        badge(QStringLiteral("/dev/hidraw1"), SimulatedBadge::descriptor(1, 7, 3, 40, 72));
    second->setMemory(8, SimulatedBadge::record(3, 6, 2, "two"));
    program.backend.addDevice(first, SimulatedBackend::Notice::Later);
    program.backend.addDevice(second, SimulatedBackend::Notice::Later);
    program.backend.announceChange();
    TFormMain& form = program.form;
    QCOMPARE(form.HidDevice->path(), QStringLiteral("/dev/hidraw0"));
    QVERIFY(second->outputReports().isEmpty());

    program.edit.open();
    program.backend.removeDevice(first);
    QCOMPARE(program.edit.result(), int(QDialog::Rejected));
    QCOMPARE(form.HidDevice->path(), QStringLiteral("/dev/hidraw1"));
    QVERIFY(panelsEnabled(form));
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("two"));
    QCOMPARE(form.controls().SpinEdit1->value(), 7);
    QCOMPARE(form.controls().SpinEdit1->maximum(), 7);
    QCOMPARE(form.controls().DrawGrid1->colCount(), 68);
    QCOMPARE(form.controls().TntEdit1->maxLength(), 36);
}

// The badge goes while the readback waits for an answer: the readback fails, the removal is
// taken up once it has, and a second badge takes its place.
void TFormMainBadgeTest::unplugDuringReadback()
{
    Program program;
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    held->setAnswerDelay(std::chrono::milliseconds(200));
    const auto second = badge(QStringLiteral("/dev/hidraw1"));
    second->setMemory(8, SimulatedBadge::record(3, 1, 0, "two"));
    program.backend.addDevice(held, SimulatedBackend::Notice::Later);
    program.backend.addDevice(second, SimulatedBackend::Notice::Later);
    QTimer::singleShot(50, &program.form, [&] { program.backend.removeDevice(held); });
    program.backend.announceChange();
    TFormMain& form = program.form;
    QVERIFY(!held->isOpen());
    QVERIFY(form.HidDevice != nullptr);
    QCOMPARE(form.HidDevice->path(), QStringLiteral("/dev/hidraw1"));
    QVERIFY(panelsEnabled(form));
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("two"));
}

// The program ends while its readback waits for an answer that never comes, by its window being
// closed or by SIGTERM, and its windows go in main()'s order: the wait ends at once, nothing more
// is written, the badge is let go, and the font editor saves "Custom" with its edits.
void TFormMainBadgeTest::endingDuringReadback_data()
{
    QTest::addColumn<bool>("bySignal");
    QTest::newRow("window closed") << false;
    QTest::newRow("SIGTERM") << true;
}

void TFormMainBadgeTest::endingDuringReadback()
{
    QFETCH(bool, bySignal);
    auto program = std::make_unique<Program>();
    // Checked after the windows have gone.
    program->folder.setAutoRemove(false);
    const QString customFile = program->folder.filePath(QStringLiteral("Custom.fnt"));
    TFontController& store = *program->fonts.FontController;
    QVERIFY(store.SelectFont(static_cast<int>(store.FontNames.indexOf(QStringLiteral("Custom")))));
    GlyphRecord glyph;
    store.GetGlyph(u'A', glyph);
    glyph.Columns[0] ^= 0x55;
    QVERIFY(store.SetGlyph(u'A', glyph));
    const int glyphOffset = store.GlyphIndex(u'A') * GlyphRecord::Size;

    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    held->setSilent(true);
    program->backend.addDevice(held, SimulatedBackend::Notice::Later);
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &program->form,
                     &TFormMain::endBySignal);
    program->form.show();
    QElapsedTimer clock;
    QTimer::singleShot(200, &program->form, [&] {
        QVERIFY(program->form.Session->busy());
        clock.start();
        if (bySignal)
            std::raise(SIGTERM);
        else
            program->form.close();
    });
    QApplication::exec();
    QVERIFY(held->isOpen());
    program.reset();
    QVERIFY2(clock.elapsed() < ReportChannel::TimeoutMs / 2,
             qPrintable(QStringLiteral("ending took %1 ms").arg(clock.elapsed())));
    // The last window going asked the application to quit once more; no later test may see that.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    QCOMPARE(held->outputReports().size(), 1);
    QVERIFY(!held->isOpen());

    QFile saved(customFile);
    const bool opened = saved.open(QIODevice::ReadOnly);
    const QByteArray bytes = saved.readAll();
    QDir(QFileInfo(customFile).path()).removeRecursively();
    QVERIFY(opened);
    QVERIFY(bytes.size() >= glyphOffset + GlyphRecord::Size);
    const GlyphRecord savedGlyph = GlyphRecord::fromBytes(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()) + glyphOffset);
    QCOMPARE(savedGlyph.Columns[0], glyph.Columns[0]);
}

// The program is ended while Send writes a slow badge, by its window being closed or by SIGTERM:
// the upload goes on to its end with the bar moving, every transfer whole, and then the program
// ends.
void TFormMainBadgeTest::endingDuringUpload_data()
{
    QTest::addColumn<bool>("bySignal");
    QTest::newRow("window closed") << false;
    QTest::newRow("SIGTERM") << true;
}

void TFormMainBadgeTest::endingDuringUpload()
{
    QFETCH(bool, bySignal);
    Program program;
    TFormMain& form = program.form;
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    program.backend.addDevice(held);
    QVERIFY(panelsEnabled(form));
    // About a second of writes at 10 ms per report.
    for (QLineEdit* edit : {form.controls().TntEdit1, form.controls().TntEdit2,
                            form.controls().TntEdit3, form.controls().TntEdit4})
        edit->setText(QString(200, u'x'));
    held->setWriteInterval(std::chrono::milliseconds(10));
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &form, &TFormMain::endBySignal);
    form.show();
    form.ButtonSendClick();
    QVERIFY(form.Session->uploading());
    bool endingAsked = false;
    bool askedDuringUpload = false;
    int barMovesAfter = 0;
    QObject::connect(form.controls().ProgressBar, &QProgressBar::valueChanged, [&] {
        if (endingAsked)
            ++barMovesAfter;
    });
    QTimer::singleShot(300, &form, [&] {
        endingAsked = true;
        askedDuringUpload = form.Session->uploading();
        if (bySignal)
            std::raise(SIGTERM);
        else
            form.close();
    });
    QApplication::exec();
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    QVERIFY(askedDuringUpload);
    QVERIFY(!form.Session->busy());
    QVERIFY(form.Session->outcome().succeeded);
    QVERIFY(barMovesAfter > 0);
    QVERIFY(!held->awaitsData());
    QCOMPARE(form.Session->outcome().records.size(), std::size_t(1 + BadgeDescriptor::SlotCount));
    for (const BadgeWriter::Record& record : form.Session->outcome().records)
        QCOMPARE(held->memory().mid(record.address, record.bytes.size()), record.bytes);
}

// A slow badge: while it is read back the window goes on handling its events (a timer fires), with
// both panels disabled, and shows the badge once the readback has ended.
void TFormMainBadgeTest::windowLivesDuringReadback()
{
    Program program;
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    held->setMemory(8, SimulatedBadge::record(3, 1, 0, "one"));
    held->setAnswerDelay(std::chrono::milliseconds(10));
    TFormMain& form = program.form;
    int ticksWhileBusy = 0;
    bool panelsStayedDisabled = true;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!form.Session->busy())
            return;
        ++ticksWhileBusy;
        panelsStayedDisabled = panelsStayedDisabled && panelsDisabled(form);
    });
    ticker.start(1);
    program.backend.addDevice(held);
    QVERIFY(ticksWhileBusy > 0);
    QVERIFY(panelsStayedDisabled);
    QVERIFY(panelsEnabled(form));
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("one"));
}

// The window goes while its readback waits for an answer that never comes: the wait ends at once
// and the badge is let go.
void TFormMainBadgeTest::destroyedDuringReadbackWithinOneWait()
{
    auto program = std::make_unique<Program>();
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    held->setSilent(true);
    program->backend.addDevice(held, SimulatedBackend::Notice::Later);
    QTRY_COMPARE(held->outputReports().size(), 1);
    QVERIFY(program->form.Session->busy());
    QElapsedTimer clock;
    clock.start();
    program.reset();
    QVERIFY2(clock.elapsed() < ReportChannel::TimeoutMs / 2,
             qPrintable(QStringLiteral("closing took %1 ms").arg(clock.elapsed())));
    QVERIFY(!held->isOpen());
    QCOMPARE(held->outputReports().size(), 1);
}

// Clicks on Send while an upload runs are dropped: the upload is written once.
void TFormMainBadgeTest::noInputDuringUpload()
{
    Program program;
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    program.backend.addDevice(held);
    TFormMain& form = program.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    held->clearOutputReports();
    const QList<QWidget*> controls = form.controls().ClientArea->findChildren<QWidget*>();
    QList<QRect> places;
    for (const QWidget* control : controls)
        places.append(control->geometry());
    const QPalette editable = form.controls().TntEdit1->palette();
    const auto readOnly = [&form](bool expected) {
        const auto edits = form.controls().textEdits();
        const auto speeds = form.controls().speedControls();
        return std::all_of(edits.begin(), edits.end(),
                           [expected](QLineEdit* e) { return e->isReadOnly() == expected; }) &&
               std::all_of(speeds.begin(), speeds.end(),
                           [expected](QSpinBox* s) { return s->isReadOnly() == expected; }) &&
               form.controls().SpinEditLum->isReadOnly() == expected;
    };
    form.ButtonSendClick();
    QVERIFY(form.Session->busy());
    QVERIFY(readOnly(true));
    QVERIFY(form.controls().TntEdit1->palette() != editable);
    QCOMPARE(form.controls().Status->message(),
             QStringLiteral("Sending: the messages cannot be edited until the upload ends."));
    QTest::mouseClick(form.controls().TntButtonSend, Qt::LeftButton);
    QTest::keyClicks(form.controls().TntEdit1, QStringLiteral("X"));
    QVERIFY(form.controls().TntEdit1->text().isEmpty());
    // Read-only, the client area keeps its places and sizes.
    for (qsizetype index = 0; index < controls.size(); ++index)
        QCOMPARE(controls[index]->geometry(), places[index]);
    program.backend.settle();
    QCoreApplication::processEvents();
    QCOMPARE(held->outputReports().size(), 14);
    QVERIFY(form.controls().TntEdit1->text().isEmpty());
    // Input is taken again afterwards, and the lines look it.
    QVERIFY(readOnly(false));
    QVERIFY(form.controls().TntEdit1->palette() == editable);
    QTest::keyClicks(form.controls().TntEdit1, QStringLiteral("X"));
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("X"));
}
