/*
 * Breaks the traffic between the main window and a simulated badge at one chosen report or answer
 * and checks what the window is left showing. The tests that go through all places first count
 * them, in a clean run or by computing the upload's reports, then build a fresh Program for each
 * and set the fault just before the traffic it is meant to hit. Results are compared with the
 * window's defaults or with a snapshot of a clean run. Unless the same badge is to be used again,
 * it is removed at the end, so that the second one must be taken up.
 */
#include "tformmainfaulttest.h"

#include "badgeheader.h"
#include "badgesession.h"
#include "reportchannel.h"
#include "sampleimages.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "statusline.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"
#include "thiddevice.h"
#include "windowprogram.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>
#include <vector>

namespace
{
using SampleImages::SlotSize;
// The wait for an answer in the answer faults below, shortened so that the matrix runs quickly.
constexpr int waitMs = 100;

// The badge and a second one behind it, held by the program's three windows.
struct Program : WindowProgram {
    // Both badges are added with Notice::Later, so a test can still set a fault or a shorter wait
    // before announceChange() starts the readback.
    Program()
    {
        first->setMemory(0, SampleImages::mixed());
        second->setMemory(0, BadgeHeader::encode(4, 0) + SimulatedBadge::record(6, 0, 0, "second"));
        backend.addDevice(first, SimulatedBackend::Notice::Later);
        backend.addDevice(second, SimulatedBackend::Notice::Later);
    }

    // The held badge is taken away; the window must take up the second one.
    bool secondTakenWhenFirstGoes()
    {
        // Nothing is waited for between the removal and the checks, so the first badge must be
        // closed and the second read back by the time removeDevice() returns.
        backend.removeDevice(first);
        return form.HidDevice && form.HidDevice->path() == second->info().path &&
               form.controls().PanelData->isEnabled() &&
               form.controls().TntEdit1->text() == QLatin1String("second") && !first->isOpen();
    }

    // In-class initialisers run before the constructor's body, so both badges exist when it fills
    // their memory. They share one serial number, and the tests tell them apart by path.
    const std::shared_ptr<SimulatedBadge> first = std::make_shared<SimulatedBadge>(
        QStringLiteral("/dev/hidraw0"), SampleImages::serialNumber());
    const std::shared_ptr<SimulatedBadge> second = std::make_shared<SimulatedBadge>(
        QStringLiteral("/dev/hidraw1"), SampleImages::serialNumber());
};

// What a failed readback must leave: whatever had arrived before the fault may not stay visible,
// however far the readback came.
bool atDefaults(const TFormMain& form)
{
    return !form.controls().PanelData->isEnabled() && !form.controls().PanelSend->isEnabled() &&
           form.controls().SpinEditLum->value() == 1 && form.HeaderFlags == 0 &&
           form.controls().TntEdit1->text().isEmpty() && form.controls().SpinEdit1->value() == 1 &&
           form.Graphic1Len == 0 && form.Graphic2Len == 0;
}

// What the window shows of a badge, so that two readbacks can be compared.
QStringList shown(const TFormMain& form)
{
    // Twenty entries in a fixed order: brightness, flags, four texts, six speeds, six modes and
    // two graphic lines. Two lists are equal only if each of these is.
    QStringList state{QString::number(form.controls().SpinEditLum->value()),
                      QString::number(form.HeaderFlags)};
    for (const QLineEdit* edit : {form.controls().TntEdit1, form.controls().TntEdit2,
                                  form.controls().TntEdit3, form.controls().TntEdit4})
        state << edit->text();
    for (const QSpinBox* speed :
         {form.controls().SpinEdit1, form.controls().SpinEdit2, form.controls().SpinEdit3,
          form.controls().SpinEdit4, form.controls().SpinEdit5, form.controls().SpinEdit6})
        state << QString::number(speed->value());
    for (const QComboBox* mode : {form.controls().ComboBoxMode1, form.controls().ComboBoxMode2,
                                  form.controls().ComboBoxMode3, form.controls().ComboBoxMode4,
                                  form.controls().ComboBoxMode5, form.controls().ComboBoxMode6})
        state << QString::number(mode->currentIndex());
    const auto columns = [](const TFormMain::GraphicBuffer& buffer, int length) {
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(buffer.data()), length).toHex());
    };
    state << columns(form.Graphic1, form.Graphic1Len) << columns(form.Graphic2, form.Graphic2Len);
    return state;
}

int readCommands(const SimulatedDevice& device)
{
    // The size is tested first, so the marks and the command byte are never looked up in a report
    // of another length.
    int count = 0;
    for (const QByteArray& report : device.outputReports())
        count += report.size() == ReportChannel::ReportSize &&
                 static_cast<std::uint8_t>(report[1]) == ReportChannel::CommandMark1 &&
                 static_cast<std::uint8_t>(report[2]) == ReportChannel::CommandMark2 &&
                 static_cast<std::uint8_t>(report[ReportChannel::CommandOffset]) ==
                     ReportChannel::ReadCommand;
    return count;
}

void fault(SimulatedDevice& device, bool unplug, int report)
{
    // Both faults strike at the report with this index, counted from 0, so `report` reports get
    // through before it.
    if (unplug)
        device.unplugAtWrite(report);
    else
        device.failWritesFrom(report, -1);
}

// The reports an upload of the first image writes: the header's two, then per slot a command
// and the data reports of its record.
std::vector<int> uploadReportEnds()
{
    // Each entry is the index just past a part's last report. A record is 4 bytes and its content,
    // 8 bytes to a report, rounded up: length 5 gives (5 + 4 + 7) / 8 = 2 data reports, 3 with the
    // command, so after the header's 2 that message would end at 5.
    std::vector<int> ends{2};
    const QByteArray image = SampleImages::mixed();
    for (int slot = 0; slot < 6; ++slot) {
        const int length = static_cast<std::uint8_t>(image[8 + slot * SlotSize]);
        ends.push_back(ends.back() + 1 + (length + 4 + 7) / 8);
    }
    return ends;
}

// Where an upload that stopped at report `failed` says it failed: the header, or the message
// whose reports it was writing.
QString failedAt(int failed)
{
    // An entry is an end, so the report with that index already belongs to the next part. With
    // ends 2 and 5, reports 0 and 1 are the header's, 2 to 4 are message 1's, and 5 is the first
    // of message 2.
    const std::vector<int> ends = uploadReportEnds();
    std::size_t slot = 0;
    while (slot < ends.size() && ends[slot] <= failed)
        ++slot;
    return slot == 0 ? QStringLiteral("the header") : QStringLiteral("message %1").arg(slot);
}
} // namespace

void TFormMainFaultTest::readbackFaultAtEveryReport_data()
{
    QTest::addColumn<bool>("unplug");
    QTest::newRow("pulled out") << true;
    QTest::newRow("write fails") << false;
}

void TFormMainFaultTest::readbackFaultAtEveryReport()
{
    QFETCH(bool, unplug);
    int reports = 0;
    {
        // A run without a fault counts the reports, so the loop follows the image and needs no
        // fixed number.
        Program clean;
        clean.backend.announceChange();
        QVERIFY(clean.form.controls().PanelData->isEnabled());
        reports = static_cast<int>(clean.first->outputReports().size());
    }
    QVERIFY(reports > 7);
    for (int report = 0; report < reports; ++report) {
        Program program;
        fault(*program.first, unplug, report);
        program.backend.announceChange();
        const QByteArray where = "fault before report " + QByteArray::number(report);
        // Even when pulled out, the first badge stays the held one until the backend removes it.
        // The second must have been sent nothing by then: a failed readback is no reason to turn
        // to another badge.
        QVERIFY2(program.form.HidDevice &&
                     program.form.HidDevice->path() == program.first->info().path,
                 where);
        QVERIFY2(atDefaults(program.form), where);
        QVERIFY2(program.second->outputReports().isEmpty(), where);
        QVERIFY2(program.secondTakenWhenFirstGoes(), where);
    }
}

void TFormMainFaultTest::readbackAnswerFaultAtEveryRead_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("reportSize");
    QTest::addColumn<int>("reportLimit");
    QTest::addColumn<int>("faultyReads");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("recovers");

    // The default limit leaves the answer uncut, so a row changes only what it names. A limit of 0
    // lets no report through; 1 with 3-byte reports leaves 3 bytes.
    const int whole = SimulatedBadge::ReadFault{}.reportLimit;
    const int fromThenOn = std::numeric_limits<int>::max();
    // One faulty answer is made good by the read's next attempt.
    QTest::newRow("late, within the wait") << waitMs / 4 << 8 << whole << 1 << 1 << true;
    // With a wait of 100 ms the three late rows answer after 25, 150 and 250 ms.
    QTest::newRow("late, after the wait") << waitMs * 3 / 2 << 8 << whole << 1 << 1 << true;
    // Later than the wait that follows the time-out, so that the next command is written before
    // it comes, and is given it.
    QTest::newRow("late by 2.5 waits") << waitMs * 5 / 2 << 8 << whole << 1 << 1 << true;
    QTest::newRow("none") << 0 << 8 << 0 << 1 << 1 << true;
    QTest::newRow("sent twice") << 0 << 8 << whole << 1 << 2 << true;
    QTest::newRow("in 3-byte reports") << 0 << 3 << whole << 1 << 1 << true;
    QTest::newRow("cut to one 3-byte report") << 0 << 3 << 1 << 1 << 1 << true;
    QTest::newRow("none from then on") << 0 << 8 << 0 << fromThenOn << 1 << false;
    QTest::newRow("cut to one 3-byte report from then on")
        << 0 << 3 << 1 << fromThenOn << 1 << false;
}

void TFormMainFaultTest::readbackAnswerFaultAtEveryRead()
{
    QFETCH(int, delayMs);
    QFETCH(int, reportSize);
    QFETCH(int, reportLimit);
    QFETCH(int, faultyReads);
    QFETCH(int, copies);
    QFETCH(bool, recovers);
    int reads = 0;
    QStringList cleanState;
    {
        Program clean;
        clean.backend.announceChange();
        QVERIFY(clean.form.controls().PanelData->isEnabled());
        // Read commands are counted, not reports, because the fault is set on the answer to a
        // command. The snapshot is kept as text, since the clean window is gone when the loop
        // compares with it.
        reads = readCommands(*clean.first);
        cleanState = shown(clean.form);
    }
    QVERIFY(reads > 7);
    for (int read = 0; read < reads; ++read) {
        Program program;
        program.form.Channel->setTimeoutMs(waitMs);
        // With faultyReads at 1 only the read with this index is faulty; the largest int covers
        // all reads from it on, retries included.
        program.first->setReadFault(read,
                                    SimulatedBadge::ReadFault{std::chrono::milliseconds(delayMs),
                                                              reportSize, reportLimit, copies},
                                    faultyReads);
        program.backend.announceChange();
        const QByteArray where = "fault at read " + QByteArray::number(read);
        QVERIFY2(program.form.HidDevice &&
                     program.form.HidDevice->path() == program.first->info().path,
                 where);
        // The match with the clean run catches an answer that was late or sent twice and was taken
        // for another read's.
        if (recovers)
            QVERIFY2(program.form.controls().PanelSend->isEnabled() &&
                         shown(program.form) == cleanState,
                     where);
        else
            QVERIFY2(atDefaults(program.form), where);
        QVERIFY2(program.second->outputReports().isEmpty(), where);
        QVERIFY2(program.secondTakenWhenFirstGoes(), where);
    }
}

// Every answer comes after its wait has ended: each read's retry takes the answer to the attempt
// before it, which holds the same bytes, but a read split at a block boundary never gets its second
// part in time. The window shows exactly the badge's content, or the readback fails.
void TFormMainFaultTest::readbackWhenEveryAnswerIsLate_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("mustRecover");
    QTest::newRow("no message longer than 4 bytes: no read is split")
        << SampleImages::shortMessages() << true;
    QTest::newRow("longer messages") << SampleImages::mixed() << false;
}

void TFormMainFaultTest::readbackWhenEveryAnswerIsLate()
{
    QFETCH(QByteArray, image);
    QFETCH(bool, mustRecover);
    QStringList cleanState;
    {
        Program clean;
        clean.first->setMemory(0, image);
        clean.backend.announceChange();
        QVERIFY(clean.form.controls().PanelSend->isEnabled());
        cleanState = shown(clean.form);
    }
    Program program;
    program.first->setMemory(0, image);
    program.form.Channel->setTimeoutMs(waitMs);
    // 120 ms against a wait of 100 ms: each answer misses its own wait by 20 ms.
    program.first->setAnswerDelay(std::chrono::milliseconds(waitMs * 6 / 5));
    program.backend.announceChange();
    QVERIFY(program.form.HidDevice && program.form.HidDevice->path() == program.first->info().path);
    // mustRecover demands success. Without it either outcome passes, but the window must then show
    // the exact content or the defaults, never a mixture.
    QVERIFY(!mustRecover || program.form.controls().PanelSend->isEnabled());
    if (program.form.controls().PanelSend->isEnabled())
        QCOMPARE(shown(program.form), cleanState);
    else
        QVERIFY(atDefaults(program.form));
    QVERIFY(program.second->outputReports().isEmpty());
    QVERIFY(program.secondTakenWhenFirstGoes());
}

void TFormMainFaultTest::uploadFaultAtEveryReport_data()
{
    readbackFaultAtEveryReport_data();
}

void TFormMainFaultTest::uploadFaultAtEveryReport()
{
    QFETCH(bool, unplug);
    const int reports = uploadReportEnds().back();
    for (int report = 0; report < reports; ++report) {
        Program program;
        program.backend.announceChange();
        QVERIFY(program.form.controls().PanelSend->isEnabled());
        // Drops the readback's reports, so that index 0 is the upload's first report, as
        // uploadReportEnds() counts.
        program.first->clearOutputReports();
        fault(*program.first, unplug, report);
        program.form.ButtonSendClick();
        program.backend.settle();
        const QByteArray where = "fault before report " + QByteArray::number(report);
        // The failing report is recorded too, hence the 1. A larger count would mean that the
        // upload went on writing after its failure.
        QVERIFY2(program.first->outputReports().size() == report + 1, where);
        // A failed upload never looks like one still running.
        QVERIFY2(program.form.controls().ProgressBar->value() == 0, where);
        QVERIFY2(program.form.controls().Status->message().startsWith(
                     QStringLiteral("Send failed at %1:").arg(failedAt(report))),
                 where + " " + program.form.controls().Status->message().toUtf8());
        QVERIFY2(program.form.controls().PanelSend->isEnabled(), where);
        QVERIFY2(program.secondTakenWhenFirstGoes(), where);
        QVERIFY2(program.form.controls().ProgressBar->value() == 0, where);
    }
}

void TFormMainFaultTest::sendWorksAgainAfterPassingError_data()
{
    // In the second row, entry 5 is the end of the fifth message and so the index of the sixth
    // one's command.
    QTest::addColumn<int>("report");
    QTest::newRow("header") << 0;
    // At a command, so that the badge waits for no data reports of a cut write.
    QTest::newRow("last slot's command") << uploadReportEnds()[5];
}

void TFormMainFaultTest::sendWorksAgainAfterPassingError()
{
    QFETCH(int, report);
    Program program;
    program.backend.announceChange();
    program.first->clearOutputReports();
    program.first->failWritesFrom(report, -1);
    program.form.ButtonSendClick();
    program.backend.settle();
    QCOMPARE(program.first->outputReports().size(), report + 1);

    program.first->failWritesFrom(-1, 0);
    program.first->clearOutputReports();
    // The badge held this very image from the start. Without the zeros the comparison below would
    // pass even if the second Send wrote nothing.
    program.first->setMemory(0, QByteArray(SampleImages::mixed().size(), '\0'));
    program.form.ButtonSendClick();
    program.backend.settle();
    QCOMPARE(program.first->outputReports().size(), uploadReportEnds().back());
    QCOMPARE(program.first->memory().left(SampleImages::mixed().size()), SampleImages::mixed());
    QCOMPARE(program.first->openCount(), 2);
}
