#include "tformmainfaulttest.h"

#include "badgeheader.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"
#include "thiddevice.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace
{
constexpr int slotSize = 64;

// T = G = 64; texts and graphics of several lengths, so reads are split and records span
// several data reports.
QByteArray firstImage()
{
    QByteArray image = BadgeHeader::encode(2, 0x11);
    const std::vector<QByteArray> payloads{
        "Hello world 123",     "", "abc", QByteArray(60, 'x'), QByteArray(30, '\x2A'),
        QByteArray(60, '\x41')};
    for (int slot = 0; slot < 6; ++slot) {
        const QByteArray& payload = payloads[static_cast<std::size_t>(slot)];
        QByteArray record =
            SimulatedBadge::record(static_cast<int>(payload.size()), slot % 8, slot % 6, payload);
        image.append(record + QByteArray(slotSize - record.size(), '\0'));
    }
    return image;
}

// The badge and a second one behind it, held by the program's three windows.
struct Program {
    Program() : edit(&form), fonts(folder.path(), &form)
    {
        form.setDialogs(&edit, &fonts);
        first->setMemory(0, firstImage());
        second->setMemory(0, BadgeHeader::encode(4, 0) + SimulatedBadge::record(6, 0, 0, "second"));
        backend.addDevice(first, SimulatedBackend::Notice::Later);
        backend.addDevice(second, SimulatedBackend::Notice::Later);
    }

    // The held badge is taken away; the window must take up the second one.
    bool secondTakenWhenFirstGoes()
    {
        backend.removeDevice(first);
        return form.HidDevice && form.HidDevice->path() == second->info().path &&
               form.PanelData->isEnabled() && form.TntEdit1->text() == QLatin1String("second") &&
               !first->isOpen();
    }

    SimulatedBackend backend;
    QTemporaryDir folder;
    TFormMain form{backend};
    TFormEdit edit;
    TFormFonts fonts;
    const std::shared_ptr<SimulatedBadge> first = std::make_shared<SimulatedBadge>(
        QStringLiteral("/dev/hidraw0"), SimulatedBadge::descriptor(1, 8, 8, slotSize, slotSize));
    const std::shared_ptr<SimulatedBadge> second = std::make_shared<SimulatedBadge>(
        QStringLiteral("/dev/hidraw1"), SimulatedBadge::descriptor(1, 8, 8, slotSize, slotSize));
};

bool atDefaults(const TFormMain& form)
{
    return !form.PanelData->isEnabled() && !form.PanelSend->isEnabled() &&
           form.SpinEditLum->value() == 1 && form.HeaderFlags == 0 &&
           form.TntEdit1->text().isEmpty() && form.SpinEdit1->value() == 1 &&
           form.Graphic1Len == 0 && form.Graphic2Len == 0;
}

void fault(SimulatedDevice& device, bool unplug, int report)
{
    if (unplug)
        device.unplugAtWrite(report);
    else
        device.failWritesFrom(report, -1);
}

// The reports an upload of the first image writes: the header's two, then per slot a command
// and the data reports of its record.
std::vector<int> uploadReportEnds()
{
    std::vector<int> ends{2};
    const QByteArray image = firstImage();
    for (int slot = 0; slot < 6; ++slot) {
        const int length = static_cast<std::uint8_t>(image[8 + slot * slotSize]);
        ends.push_back(ends.back() + 1 + (length + 4 + 7) / 8);
    }
    return ends;
}

// The progress position after an upload that stopped at report `failed`: the slots whose every
// report came before it; the header's failure leaves the bar at its start.
int positionBefore(int failed)
{
    const std::vector<int> ends = uploadReportEnds();
    int position = 0;
    for (std::size_t slot = 1; slot < ends.size() && ends[slot] <= failed; ++slot)
        position += slotSize;
    return position;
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
        Program clean;
        clean.backend.announceChange();
        QVERIFY(clean.form.PanelData->isEnabled());
        reports = static_cast<int>(clean.first->outputReports().size());
    }
    QVERIFY(reports > 7);
    for (int report = 0; report < reports; ++report) {
        Program program;
        fault(*program.first, unplug, report);
        program.backend.announceChange();
        const QByteArray where = "fault before report " + QByteArray::number(report);
        QVERIFY2(program.form.HidDevice &&
                     program.form.HidDevice->path() == program.first->info().path,
                 where);
        QVERIFY2(atDefaults(program.form), where);
        QVERIFY2(program.second->outputReports().isEmpty(), where);
        QVERIFY2(program.secondTakenWhenFirstGoes(), where);
    }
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
        QVERIFY(program.form.PanelSend->isEnabled());
        program.first->clearOutputReports();
        fault(*program.first, unplug, report);
        program.form.ButtonSendClick();
        const QByteArray where = "fault before report " + QByteArray::number(report);
        QVERIFY2(program.first->outputReports().size() == report + 1, where);
        QVERIFY2(program.form.ProgressBar->value() == positionBefore(report), where);
        QVERIFY2(program.form.PanelSend->isEnabled(), where);
        QVERIFY2(program.secondTakenWhenFirstGoes(), where);
        QVERIFY2(program.form.ProgressBar->value() == 0, where);
    }
}
