/*
 * Checks how the HID controller tracks devices, announces their coming and going, and lends them
 * out, using a simulated backend in place of real hardware. Tests change the backend's device set
 * quietly with Notice::Later and then let the controller compare, either through its first
 * enumeration in the event loop or through announceChange. The notices and the list are then
 * checked against the expected order. A device that is checked out stays usable as an object after
 * it is unplugged, until it is checked in, and several tests depend on that lifetime. Open and
 * close counts on the simulated devices show when connections are made and released.
 */
#include "hidcontrollertest.h"

#include "simulatedbackend.h"
#include "thidcontroller.h"

#include <QCoreApplication>
#include <QTest>

namespace
{

// Devices made here differ only in their path. The shared pointer lets a test go on inspecting the
// simulated device after the backend has dropped it.
std::shared_ptr<SimulatedDevice> device(const QString& path)
{
    return std::make_shared<SimulatedDevice>(HidDeviceInfo{path, 0x1234, 0x5678, QString()},
                                             QString());
}

// Notices as "arrival /a" or "unplug /a", with "(still plugged)" when the flag was wrong.
class NoticeLog
{
public:
    // The connections have no context object and are not undone when the log goes away. The
    // controller must therefore send no notice after the log is destroyed, which matters where the
    // log is declared after the controller and so dies first.
    explicit NoticeLog(THidController& controller)
    {
        QObject::connect(&controller, &THidController::OnArrival,
                         [this](THidDevice* d) { add("arrival", d); });
        QObject::connect(&controller, &THidController::OnDeviceUnplug,
                         [this](THidDevice* d) { add("unplug", d); });
    }
    QStringList entries;

private:
    void add(const QString& kind, THidDevice* d)
    {
        // An arriving device must already report itself plugged in and a leaving one must not. A
        // wrong flag changes the entry's text, so comparing the entries checks the flag as well.
        const bool flagRight = d->pluggedIn() == (kind == QLatin1String("arrival"));
        entries << kind + ' ' + d->path() + (flagRight ? "" : " (flag wrong)");
    }
};

QStringList paths(const THidController& controller)
{
    QStringList result;
    for (THidDevice* d : controller.devices())
        result << d->path();
    return result;
}

// Gives the controller's own object for a path, or nullptr when no listed device has it. The
// pointer is borrowed and the caller does not own it.
THidDevice* listed(const THidController& controller, const QString& path)
{
    for (THidDevice* d : controller.devices()) {
        if (d->path() == path)
            return d;
    }
    return nullptr;
}

// Writing also opens a device that is not open yet, so this doubles as a way to make a connection.
// A write that reports success but fewer than 9 bytes counts as failed.
bool writeOneReport(THidDevice* d)
{
    const std::uint8_t report[9] = {};
    int written = 0;
    return d->WriteReport(report, 9, written) && written == 9;
}

} // namespace

void HidControllerTest::firstEnumerationRunsInEventLoop()
{
    SimulatedBackend backend;
    backend.addDevice(device("/a"), SimulatedBackend::Notice::Later);
    backend.addDevice(device("/b"), SimulatedBackend::Notice::Later);
    THidController controller(backend);
    NoticeLog log(controller);

    // Constructing the controller enumerates nothing, which gives a log connected afterwards the
    // chance to see the first arrivals.
    QVERIFY(log.entries.isEmpty());
    QVERIFY(controller.devices().empty());
    QCoreApplication::processEvents();
    QCOMPARE(log.entries, QStringList({"arrival /a", "arrival /b"}));
    QCOMPARE(paths(controller), QStringList({"/a", "/b"}));
}

void HidControllerTest::removalsComeBeforeArrivals()
{
    SimulatedBackend backend;
    const auto a = device("/a");
    const auto c = device("/c");
    backend.addDevice(a, SimulatedBackend::Notice::Later);
    backend.addDevice(device("/b"), SimulatedBackend::Notice::Later);
    backend.addDevice(c, SimulatedBackend::Notice::Later);
    THidController controller(backend);
    QCoreApplication::processEvents();
    NoticeLog log(controller);

    backend.addDevice(device("/d"), SimulatedBackend::Notice::Later);
    backend.addDevice(device("/e"), SimulatedBackend::Notice::Later);
    backend.removeDevice(c, SimulatedBackend::Notice::Later);
    backend.removeDevice(a, SimulatedBackend::Notice::Later);
    // One announcement covers the four changes, so the controller meets them in a single
    // comparison. The notices come within this call, without the event loop running.
    backend.announceChange();

    // Removals follow the controller's list order: /c was removed from the backend before /a but
    // is announced after it.
    QCOMPARE(log.entries, QStringList({"unplug /a", "unplug /c", "arrival /d", "arrival /e"}));
    QCOMPARE(paths(controller), QStringList({"/b", "/d", "/e"}));
}

void HidControllerTest::checkOutOffersDevicesInListOrder()
{
    SimulatedBackend backend;
    const auto a = device("/a");
    const auto b = device("/b");
    backend.addDevice(a, SimulatedBackend::Notice::Later);
    backend.addDevice(b, SimulatedBackend::Notice::Later);
    backend.addDevice(device("/c"), SimulatedBackend::Notice::Later);
    THidController controller(backend);
    QCoreApplication::processEvents();

    // A test that opens every device it looks at, and accepts only /b.
    QStringList offered;
    THidDevice* held = nullptr;
    QVERIFY(controller.CheckOutDevice(held, [&offered](THidDevice* d) {
        offered << d->path();
        // The write stands first so that /a is opened too before it is turned down; with the path
        // check first, its release could not be observed.
        return writeOneReport(d) && d->path() == QLatin1String("/b");
    }));
    // The search ends at the first accepted device, so /c is not offered.
    QCOMPARE(offered, QStringList({"/a", "/b"}));
    QCOMPARE(held, listed(controller, "/b"));
    QVERIFY(held->checkedOut());
    // The connection to /a was opened by the test function and closed by the controller once the
    // device was turned down.
    QCOMPARE(a->openCount(), 1);
    QVERIFY(!a->isOpen());
    QVERIFY(b->isOpen());

    // Held and used, the accepted device keeps its one connection.
    QVERIFY(writeOneReport(held));
    QCOMPARE(b->openCount(), 1);
    QVERIFY(b->isOpen());

    // A second check-out skips the held device; none accepted leaves the reference empty.
    offered.clear();
    // Starts as a valid pointer, so that the nullptr expected below shows the failed check-out
    // cleared it.
    THidDevice* other = listed(controller, "/a");
    QVERIFY(!controller.CheckOutDevice(other, [&offered](THidDevice* d) {
        offered << d->path();
        return false;
    }));
    QCOMPARE(offered, QStringList({"/a", "/c"}));
    QCOMPARE(other, nullptr);

    controller.CheckInDevice(held);
    QCOMPARE(held, nullptr);
    QVERIFY(!listed(controller, "/b")->checkedOut());
    QCOMPARE(b->closeCount(), 1);
    // The first check-in has set held to nullptr, so this one checks that an empty reference is
    // accepted and closes nothing again.
    controller.CheckInDevice(held);
    QCOMPARE(b->closeCount(), 1);
}

void HidControllerTest::checkOutPassesOverDeviceThatCannotBeOpened()
{
    SimulatedBackend backend;
    const auto locked = device("/a");
    const auto usable = device("/b");
    locked->setOpenFails(true);
    backend.addDevice(locked, SimulatedBackend::Notice::Later);
    backend.addDevice(usable, SimulatedBackend::Notice::Later);
    THidController controller(backend);
    QCoreApplication::processEvents();

    THidDevice* held = nullptr;
    // The function accepts every device without touching it, so the open attempt that rules out /a
    // is the controller's own.
    QVERIFY(controller.CheckOutDevice(held, [](THidDevice*) { return true; }));
    QCOMPARE(held, listed(controller, "/b"));
    QVERIFY(!listed(controller, "/a")->checkedOut());
    QCOMPARE(usable->openCount(), 1);
    QVERIFY(usable->isOpen());

    controller.CheckInDevice(held);
    // The check-in closed /b, so the next check-out has to open it again; now both devices refuse
    // and nothing is left to take.
    usable->setOpenFails(true);
    QVERIFY(!controller.CheckOutDevice(held, [](THidDevice*) { return true; }));
    QCOMPARE(held, nullptr);
}

void HidControllerTest::checkedOutDeviceLivesUntilCheckIn_data()
{
    QTest::addColumn<bool>("checkInDuringNotice");
    QTest::newRow("checked in by the unplug notice") << true;
    QTest::newRow("checked in later") << false;
}

void HidControllerTest::checkedOutDeviceLivesUntilCheckIn()
{
    QFETCH(bool, checkInDuringNotice);
    SimulatedBackend backend;
    const auto a = device("/a");
    const auto b = device("/b");
    backend.addDevice(a, SimulatedBackend::Notice::Later);
    backend.addDevice(b, SimulatedBackend::Notice::Later);
    THidController controller(backend);
    QCoreApplication::processEvents();

    THidDevice* held = nullptr;
    QVERIFY(controller.CheckOutDevice(
        held, [](THidDevice* d) { return d->path() == QLatin1String("/a"); }));
    // Leaves /b open without checking it out, as the counterpart to the held /a when both are
    // removed.
    QVERIFY(writeOneReport(listed(controller, "/b")));

    QStringList unplugged;
    QObject::connect(&controller, &THidController::OnDeviceUnplug, [&](THidDevice* d) {
        // Path and flag are read before the check-in, since an unplugged device is kept only until
        // then and should not be touched afterwards.
        unplugged << d->path() + (d->pluggedIn() ? " (flag wrong)" : "");
        if (checkInDuringNotice && d == held)
            controller.CheckInDevice(held);
    });
    backend.removeDevice(a, SimulatedBackend::Notice::Later);
    backend.removeDevice(b, SimulatedBackend::Notice::Later);
    backend.announceChange();

    QCOMPARE(unplugged, QStringList({"/a", "/b"}));
    // A held device leaves the list like any other once it is unplugged; being checked out keeps
    // the object alive, not its place in the list.
    QVERIFY(controller.devices().empty());
    QVERIFY(!b->isOpen()); // not checked out: released after its notice
    if (!checkInDuringNotice) {
        // The connection also survives the unplugging, and the check-in below closes it.
        QVERIFY(a->isOpen());
        QVERIFY(held->checkedOut());
        QVERIFY(!held->pluggedIn());
        controller.CheckInDevice(held);
    }
    QCOMPARE(held, nullptr);
    QCOMPARE(a->openCount(), 1);
    QVERIFY(!a->isOpen());
}

void HidControllerTest::destructorNotifiesCheckedOutDevices()
{
    SimulatedBackend backend;
    const auto c = device("/c");
    backend.addDevice(device("/a"), SimulatedBackend::Notice::Later);
    backend.addDevice(device("/b"), SimulatedBackend::Notice::Later);
    backend.addDevice(c, SimulatedBackend::Notice::Later);
    // Held by a unique_ptr so that the destructor can be run at a chosen moment, while the log is
    // still there to receive its notices.
    auto controller = std::make_unique<THidController>(backend);
    QCoreApplication::processEvents();

    // Gives nullptr when the check-out fails. The pointer is not handed back later, so the device
    // stays checked out until the controller is destroyed.
    const auto take = [&controller](const QString& path) {
        THidDevice* d = nullptr;
        controller->CheckOutDevice(d, [&path](THidDevice* x) { return x->path() == path; });
        return d;
    };
    QVERIFY(take("/b") != nullptr);
    QVERIFY(take("/c") != nullptr);
    // The held /c is gone from the backend before the log is connected, so the destructor meets
    // one device still present and one already removed.
    backend.removeDevice(c);

    NoticeLog log(*controller);
    controller.reset();
    // Both held devices are announced with the plugged-in flag off, including the one already
    // removed; /a was not checked out and gets no notice.
    QCOMPARE(log.entries, QStringList({"unplug /b", "unplug /c"}));
}

void HidControllerTest::changeDuringNoticesFollowsThem()
{
    SimulatedBackend backend;
    backend.addDevice(device("/a"), SimulatedBackend::Notice::Later);
    THidController controller(backend);
    NoticeLog log(controller);

    // The arrival notice runs a nested event loop, as a badge readback does, in which
    // another device arrives.
    bool added = false;
    QObject::connect(&controller, &THidController::OnArrival, [&](THidDevice*) {
        if (added)
            return;
        // Set before the nested loop runs, so that the notice for /b returns at once instead of
        // adding yet another device.
        added = true;
        // The queued call does not run here but inside processEvents below, which puts the change
        // in the middle of the notice for /a.
        QMetaObject::invokeMethod(
            &backend, [&backend] { backend.addDevice(device("/b")); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
    });
    QCoreApplication::processEvents();
    // The change that came during the notice is taken up once the notice has ended.
    QCOMPARE(log.entries, QStringList({"arrival /a", "arrival /b"}));
    QCOMPARE(paths(controller), QStringList({"/a", "/b"}));
}

void HidControllerTest::reusedNodeGivesRemovalAndArrival_data()
{
    // The device that takes over node /a while the held one goes, within one comparison.
    QTest::addColumn<int>("vendorId");
    QTest::addColumn<int>("productId");
    QTest::addColumn<QString>("kernelName");
    QTest::addColumn<bool>("newcomer");
    // The first device has 0x1234, 0x5678 and a kernel name ending in .0001. This row differs from
    // it in the name alone and the next two in one id each, so any one of these differences must
    // be enough to make a newcomer.
    QTest::newRow("same model, next attach") << 0x1234 << 0x5678 << "0003:1234:5678.0002" << true;
    QTest::newRow("other vendor") << 0x4321 << 0x5678 << "0003:1234:5678.0001" << true;
    QTest::newRow("other product") << 0x1234 << 0x8765 << "0003:1234:5678.0001" << true;
    QTest::newRow("same attachment") << 0x1234 << 0x5678 << "0003:1234:5678.0001" << false;
}

void HidControllerTest::reusedNodeGivesRemovalAndArrival()
{
    QFETCH(int, vendorId);
    QFETCH(int, productId);
    QFETCH(QString, kernelName);
    QFETCH(bool, newcomer);
    SimulatedBackend backend;
    const auto first = std::make_shared<SimulatedDevice>(
        HidDeviceInfo{"/a", 0x1234, 0x5678, "0003:1234:5678.0001"}, QString());
    // The columns hold plain int, and brace initialization does not allow narrowing, hence the
    // casts.
    const auto second = std::make_shared<SimulatedDevice>(
        HidDeviceInfo{"/a", static_cast<std::uint16_t>(vendorId),
                      static_cast<std::uint16_t>(productId), kernelName},
        QString());
    backend.addDevice(first, SimulatedBackend::Notice::Later);
    THidController controller(backend);
    QCoreApplication::processEvents();
    THidDevice* held = nullptr;
    QVERIFY(controller.CheckOutDevice(held, [](THidDevice*) { return true; }));
    NoticeLog log(controller);

    backend.removeDevice(first, SimulatedBackend::Notice::Later);
    backend.addDevice(second, SimulatedBackend::Notice::Later);
    // Removal and addition reach the controller as one change: it finds /a present before and
    // after, and must compare more than the path.
    backend.announceChange();

    if (!newcomer) {
        // With path, ids and name equal, the device counts as the same one, even though the
        // backend now holds a different object.
        QVERIFY(log.entries.isEmpty());
        QVERIFY(held->pluggedIn());
        controller.CheckInDevice(held);
        return;
    }
    QCOMPARE(log.entries, QStringList({"unplug /a", "arrival /a"}));
    THidDevice* const arrived = listed(controller, "/a");
    // The pointers can be told apart reliably because the old device is still checked out and so
    // still exists; after its check-in, a new object could have the same address.
    QVERIFY(arrived != held);
    QCOMPARE(arrived->vendorId(), vendorId);
    QCOMPARE(arrived->productId(), productId);
    // The old device has to go back first, because the check-out below overwrites held.
    controller.CheckInDevice(held);

    // The newcomer is taken like any other device.
    QVERIFY(controller.CheckOutDevice(held, [](THidDevice*) { return true; }));
    QCOMPARE(held, arrived);
    QVERIFY(writeOneReport(held));
    // The report arrived at the second simulated device, so the newcomer has its own connection
    // and does not use the old one.
    QCOMPARE(second->outputReports().size(), 1);
    // Nothing may stay checked out here: the log is destroyed before the controller, whose
    // destructor sends an unplug notice for a device still held.
    controller.CheckInDevice(held);
}
