#include "tformmaindevicetest.h"

#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "tformedit.h"
#include "tformmain.h"
#include "thidcontroller.h"
#include "thiddevice.h"

#include <QFrame>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace
{
QString serialOf(std::initializer_list<char16_t> units)
{
    QString serial;
    for (char16_t unit : units)
        serial.append(QChar(unit));
    return serial;
}

// ISO-8859-1, speeds and brightness up to 8, 256-byte text slots, 512-byte graphic slots.
QString badgeSerial()
{
    return serialOf({0xAA55, 1, 8, 8, 4, 256, 2, 512});
}

std::shared_ptr<SimulatedBadge> badge(const QString& path)
{
    return std::make_shared<SimulatedBadge>(path, badgeSerial());
}

bool untouched(const TFormMain& form)
{
    return !form.controls().PanelData->isEnabled() && !form.controls().PanelSend->isEnabled() &&
           form.controls().SpinEditLum->maximum() == 9 && form.controls().SpinEdit1->maximum() == 9;
}
} // namespace

void TFormMainDeviceTest::noDeviceLeavesWindowAlone()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    QCoreApplication::processEvents();
    QCOMPARE(form.HidDevice, nullptr);
    QVERIFY(form.HidController->devices().empty());
    QVERIFY(untouched(form));
}

// The first enumeration waits for the event loop, when every window of the program exists.
void TFormMainDeviceTest::badgeAtStartUpTakenInEventLoop()
{
    SimulatedBackend backend;
    const auto held = badge(QStringLiteral("/dev/hidraw3"));
    backend.addDevice(held);
    TFormMain form(backend);
    QCOMPARE(form.HidDevice, nullptr);
    QTRY_VERIFY(form.HidDevice != nullptr);
    QCOMPARE(form.HidDevice->path(), held->info().path);
    QVERIFY(form.HidDevice->checkedOut());
    QVERIFY(held->isOpen());
    QCOMPARE(held->openCount(), 1);
    // Without a font editor the badge's code page cannot be taken, so the readback fails.
    QVERIFY(!form.controls().PanelData->isEnabled());
    QCOMPARE(form.controls().SpinEdit1->maximum(), 8);
}

void TFormMainDeviceTest::arrival_data()
{
    QTest::addColumn<quint16>("vendor");
    QTest::addColumn<quint16>("product");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("taken");
    const QString valid = badgeSerial();
    QTest::newRow("badge") << quint16(0x04D9) << quint16(0xE002) << valid << true;
    QTest::newRow("other vendor") << quint16(0x04DA) << quint16(0xE002) << valid << false;
    QTest::newRow("other product") << quint16(0x04D9) << quint16(0xE003) << valid << false;
    QTest::newRow("7 units") << quint16(0x04D9) << quint16(0xE002)
                             << serialOf({0xAA55, 1, 8, 8, 4, 256, 2}) << false;
    QTest::newRow("no serial") << quint16(0x04D9) << quint16(0xE002) << QString() << false;
}

// An arrival with no badge held looks among all devices; whatever is no badge is left alone.
void TFormMainDeviceTest::arrival()
{
    QFETCH(quint16, vendor);
    QFETCH(quint16, product);
    QFETCH(QString, serial);
    QFETCH(bool, taken);
    SimulatedBackend backend;
    TFormMain form(backend);
    QCoreApplication::processEvents();
    const auto device = std::make_shared<SimulatedDevice>(
        HidDeviceInfo{QStringLiteral("/dev/hidraw1"), vendor, product, QString()}, serial);
    backend.addDevice(device);
    QCOMPARE(form.HidController->devices().size(), std::size_t{1});
    QCOMPARE(form.HidDevice != nullptr, taken);
    QCOMPARE(form.HidController->devices().front()->checkedOut(), taken);
    // A held badge is opened once and stays open; anything else is left closed.
    QCOMPARE(device->isOpen(), taken);
    QCOMPARE(device->openCount(), taken ? 1 : 0);
    QCOMPARE(untouched(form), !taken);
}

// While a badge is held, arrivals do nothing, even that of another badge.
void TFormMainDeviceTest::arrivalWhileBadgeHeld()
{
    SimulatedBackend backend;
    backend.addDevice(badge(QStringLiteral("/dev/hidraw0")));
    TFormMain form(backend);
    QTRY_VERIFY(form.HidDevice != nullptr);
    THidDevice* const first = form.HidDevice;

    backend.addDevice(badge(QStringLiteral("/dev/hidraw1")));
    QCOMPARE(form.HidController->devices().size(), std::size_t{2});
    QCOMPARE(form.HidDevice, first);
    QVERIFY(!form.HidController->devices().back()->checkedOut());
}

// Unplugging another device changes nothing; unplugging the held badge empties the window,
// cancels an open dialog and takes up a badge that is still there.
void TFormMainDeviceTest::unplugOfHeldBadgeTakesUpTheNext()
{
    SimulatedBackend backend;
    const auto first = badge(QStringLiteral("/dev/hidraw0"));
    const auto second = badge(QStringLiteral("/dev/hidraw1"));
    const auto other = std::make_shared<SimulatedDevice>(
        HidDeviceInfo{QStringLiteral("/dev/hidraw2"), 0x1234, 0x5678, QString()}, QString());
    backend.addDevice(first);
    backend.addDevice(second);
    backend.addDevice(other);
    TFormMain form(backend);
    TFormEdit edit(&form);
    form.setDialogs(&edit, nullptr);
    QTRY_VERIFY(form.HidDevice != nullptr);
    THidDevice* const held = form.HidDevice;
    form.controls().TntEdit1->setText(QStringLiteral("kept"));
    form.controls().SpinEditLum->setValue(3);
    form.controls().ProgressBar->setValue(500);

    backend.removeDevice(other);
    QCOMPARE(form.HidDevice, held);
    QCOMPARE(form.controls().TntEdit1->text(), QStringLiteral("kept"));

    edit.open();
    QVERIFY(edit.isVisible());
    backend.removeDevice(first);
    QVERIFY(!edit.isVisible());
    QCOMPARE(edit.result(), int(QDialog::Rejected));
    QVERIFY(!first->isOpen());
    QVERIFY(form.HidDevice != nullptr);
    QCOMPARE(form.HidDevice->path(), second->info().path);
    QVERIFY(second->isOpen());
    QVERIFY(form.controls().TntEdit1->text().isEmpty());
    QCOMPARE(form.controls().SpinEditLum->value(), 1);
    QCOMPARE(form.controls().ProgressBar->value(), 0);
    QVERIFY(!form.controls().PanelData->isEnabled());
    QVERIFY(!form.controls().PanelSend->isEnabled());
}

// The controller would report a badge still checked out as unplugged while the window is
// half destroyed.
void TFormMainDeviceTest::formDestroyChecksBadgeIn()
{
    SimulatedBackend backend;
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    backend.addDevice(held);
    auto form = std::make_unique<TFormMain>(backend);
    QTRY_VERIFY(form->HidDevice != nullptr);
    int written = 0;
    const std::uint8_t report[SimulatedBadge::ReportSize] = {};
    QVERIFY(form->HidDevice->WriteReport(report, SimulatedBadge::ReportSize, written));
    QVERIFY(held->isOpen());

    int unplugNotices = 0;
    QObject::connect(form->HidController, &THidController::OnDeviceUnplug,
                     [&unplugNotices] { ++unplugNotices; });
    form.reset();
    QCOMPARE(unplugNotices, 0);
    QVERIFY(!held->isOpen());
}
