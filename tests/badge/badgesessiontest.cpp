#include "badgesessiontest.h"

#include "badgereader.h"
#include "badgesession.h"
#include "badgewriter.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "thiddevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace
{
constexpr int WaitLimitMs = 10000;

std::shared_ptr<SimulatedBadge> badge(const QString& path)
{
    auto made =
        std::make_shared<SimulatedBadge>(path, SimulatedBadge::descriptor(1, 8, 8, 256, 512));
    made->setMemory(0, QByteArray("\xAA\x55\x02\x07\x00\x00\x00\x00", 8));
    made->setMemory(8, SimulatedBadge::record(5, 3, 1, "Hello"));
    return made;
}

// A session over a simulated platform with the first badge checked out.
struct Session {
    explicit Session(const std::shared_ptr<SimulatedBadge>& held)
    {
        backend.addDevice(held, SimulatedBackend::Notice::Later);
        QCoreApplication::processEvents(); // the controller's first enumeration
        QVERIFY(session.checkOut([](THidDevice*) { return true; }));
    }

    SimulatedBackend backend;
    BadgeSession session{backend};
};

BadgeSession::Job readBack(BadgeContent& content)
{
    return [&content](ReportChannel& channel) { return BadgeReader(channel).read(content); };
}
} // namespace

// The answers come slowly, and meanwhile the thread that started the readback goes on handling
// its events: a timer fires while the job runs, and the result comes as a notice.
void BadgeSessionTest::readbackRunsOnWorker()
{
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    held->setAnswerDelay(std::chrono::milliseconds(5));
    Session fixture(held);
    QVERIFY(fixture.session.reading());
    QSignalSpy ended(&fixture.session, &BadgeSession::ended);
    QSignalSpy progress(&fixture.session, &BadgeSession::progress);
    int ticksWhileBusy = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (fixture.session.busy())
            ++ticksWhileBusy;
    });
    ticker.start(1);

    std::atomic<bool> onWorker{true};
    QThread* const mainThread = QThread::currentThread();
    // Without a context object the notice comes straight from the thread that gives it.
    QObject::connect(&fixture.session, &BadgeSession::progress,
                     [&] { onWorker = onWorker && QThread::currentThread() != mainThread; });
    QVERIFY(fixture.session.startReadback());
    QVERIFY(fixture.session.busy());
    QCOMPARE(fixture.session.outcome().transfer, BadgeSession::Transfer::Readback);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, WaitLimitMs);
    QVERIFY(!fixture.session.busy());
    QCOMPARE(ended.front().front().toBool(), true);
    QVERIFY(onWorker);
    QVERIFY(ticksWhileBusy > 0);
    QCOMPARE(progress.count(), BadgeReader::Steps);
    const BadgeSession::Outcome& outcome = fixture.session.outcome();
    QVERIFY(outcome.succeeded);
    QCOMPARE(outcome.stepsDone, BadgeReader::Steps);
    QCOMPARE(outcome.content.brightness, 3);
    QCOMPARE(outcome.content.headerFlags, 7);
    QCOMPARE(outcome.content.messages[0].payload, QByteArray("Hello"));
}

// The tool's way: a job of the caller's, whose result its notice carries.
void BadgeSessionTest::callersJobEndsWithItsResult()
{
    Session fixture(badge(QStringLiteral("/dev/hidraw0")));
    QSignalSpy ended(&fixture.session, &BadgeSession::ended);
    BadgeContent content;
    QVERIFY(fixture.session.start(readBack(content)));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, WaitLimitMs);
    QCOMPARE(ended.front().front().toBool(), true);
    QCOMPARE(content.messages[0].payload, QByteArray("Hello"));

    QVERIFY(fixture.session.start([](ReportChannel&) { return false; }));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, WaitLimitMs);
    QCOMPARE(ended.back().front().toBool(), false);
    QVERIFY(!fixture.session.busy());
}

// A badge that never answers: stopping ends the wait at once, not after its second, and the badge
// can be checked in right after.
void BadgeSessionTest::stopEndsWaitAtOnce()
{
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    held->setSilent(true);
    Session fixture(held);
    QSignalSpy ended(&fixture.session, &BadgeSession::ended);
    BadgeContent content;
    QVERIFY(fixture.session.start(readBack(content)));
    QTRY_COMPARE_WITH_TIMEOUT(held->outputReports().size(), 1, WaitLimitMs);

    QElapsedTimer clock;
    clock.start();
    fixture.session.stop();
    QVERIFY2(clock.elapsed() < ReportChannel::TimeoutMs / 2,
             qPrintable(QStringLiteral("the stop took %1 ms").arg(clock.elapsed())));
    QVERIFY(!fixture.session.busy());
    fixture.session.checkIn();
    QVERIFY(!held->isOpen());
    QCoreApplication::processEvents();
    QCOMPARE(ended.count(), 0);
    QCOMPARE(held->outputReports().size(), 1);
}

// A device that goes while a job runs is announced only once the job has ended, after its
// notice, so that the receiver sees the job's end first.
void BadgeSessionTest::deviceChangeHeldUntilJobEnds()
{
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    held->setAnswerDelay(std::chrono::milliseconds(100));
    Session fixture(held);
    QStringList order;
    QObject::connect(&fixture.session, &BadgeSession::ended,
                     [&] { order.append(QStringLiteral("ended")); });
    QObject::connect(&fixture.session.controller(), &THidController::OnDeviceUnplug,
                     [&](THidDevice* device) {
                         order.append(QStringLiteral("unplug ") + device->path());
                         fixture.session.checkIn();
                     });
    BadgeContent content;
    QVERIFY(fixture.session.start(readBack(content)));
    fixture.backend.removeDevice(held);
    QVERIFY(order.isEmpty());
    QCOMPARE(fixture.session.device()->pluggedIn(), true);
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, WaitLimitMs);
    QCOMPARE(order, QStringList({QStringLiteral("ended"), QStringLiteral("unplug /dev/hidraw0")}));
    QCOMPARE(fixture.session.device(), nullptr);
}

void BadgeSessionTest::noSecondJobWhileOneRuns()
{
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    held->setAnswerDelay(std::chrono::milliseconds(20));
    Session fixture(held);
    QSignalSpy ended(&fixture.session, &BadgeSession::ended);
    BadgeContent content;
    QVERIFY(fixture.session.startReadback());
    QVERIFY(!fixture.session.start(readBack(content)));
    // The running readback keeps its outcome.
    BadgeContent other;
    other.messages[0].payload = "Other";
    QVERIFY(!fixture.session.startUpload(other));
    QVERIFY(!fixture.session.startReadback(other));
    QCOMPARE(fixture.session.outcome().transfer, BadgeSession::Transfer::Readback);
    // Nor can the badge be let go or another taken under the job.
    fixture.session.checkIn();
    QVERIFY(fixture.session.device() != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, WaitLimitMs);
    QCOMPARE(fixture.session.outcome().content.messages[0].payload, QByteArray("Hello"));
    QVERIFY(held->outputReports().size() > 0);
    for (const QByteArray& report : held->outputReports())
        QCOMPARE(report[3], '\x01'); // read commands only
}

// An upload is never cut inside a transfer: a stop lets it finish, a second one ends it after the
// transfer under way, and the blocking stop of shutting down waits for it whole.
void BadgeSessionTest::stoppedUploadEndsWhole_data()
{
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("waits");
    QTest::addColumn<bool>("finished");
    QTest::newRow("one request") << 1 << false << true;
    QTest::newRow("two requests") << 2 << false << false;
    QTest::newRow("stop, waiting") << 0 << true << true;
}

void BadgeSessionTest::stoppedUploadEndsWhole()
{
    QFETCH(int, requests);
    QFETCH(bool, waits);
    QFETCH(bool, finished);
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    held->setWriteInterval(std::chrono::milliseconds(1));
    Session fixture(held);
    QSignalSpy ended(&fixture.session, &BadgeSession::ended);
    BadgeContent content;
    content.brightness = 4;
    content.messages[0].payload = QByteArray(200, 'x');
    content.messages[4].payload = QByteArray(300, '\x41');
    QVERIFY(fixture.session.startUpload(content));
    // Well into the first slot's transfer.
    QTRY_VERIFY_WITH_TIMEOUT(held->outputReports().size() > 5, WaitLimitMs);
    for (int request = 0; request < requests; ++request)
        fixture.session.requestStop();
    if (waits)
        fixture.session.stop();
    else
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, WaitLimitMs);
    QVERIFY(!fixture.session.busy());
    QVERIFY(!held->awaitsData());

    const BadgeSession::Outcome& outcome = fixture.session.outcome();
    const int recordCount = 1 + BadgeDescriptor::SlotCount;
    QCOMPARE(outcome.stepsDone == recordCount, finished);
    if (!waits)
        QCOMPARE(ended.front().front().toBool(), finished);
    QCOMPARE(static_cast<int>(outcome.records.size()), outcome.stepsDone);
    for (const BadgeWriter::Record& written : outcome.records)
        QCOMPARE(held->memory().mid(written.address, written.bytes.size()), written.bytes);
}

// A session per badge, as the batch desk holds them: four uploads at once over one platform, and
// one of them stopped twice ends between records while the others end whole.
void BadgeSessionTest::sessionsSideBySide()
{
    constexpr int Badges = 4;
    SimulatedBackend backend;
    std::vector<std::shared_ptr<SimulatedBadge>> held;
    std::vector<std::unique_ptr<BadgeSession>> sessions;
    for (int index = 0; index < Badges; ++index) {
        held.push_back(badge(QStringLiteral("/dev/hidraw%1").arg(index)));
        held.back()->setWriteInterval(std::chrono::milliseconds(5));
        backend.addDevice(held.back(), SimulatedBackend::Notice::Later);
    }
    for (int index = 0; index < Badges; ++index)
        sessions.push_back(std::make_unique<BadgeSession>(backend));
    QCoreApplication::processEvents(); // the controllers' first enumeration
    std::vector<std::unique_ptr<QSignalSpy>> ended;
    for (int index = 0; index < Badges; ++index) {
        const QString path = held[index]->info().path;
        QVERIFY(sessions[index]->checkOut(
            [&path](THidDevice* device) { return device->path() == path; }));
        ended.push_back(std::make_unique<QSignalSpy>(sessions[index].get(), &BadgeSession::ended));
        BadgeContent content;
        content.brightness = 1 + index;
        content.messages[0].payload = QByteArray(200, static_cast<char>('a' + index));
        content.messages[4].payload = QByteArray(300, '\x41');
        QVERIFY(sessions[index]->startUpload(content));
    }
    QTRY_VERIFY_WITH_TIMEOUT(held[1]->outputReports().size() > 5, WaitLimitMs);
    sessions[1]->requestStop();
    sessions[1]->requestStop();
    for (int index = 0; index < Badges; ++index) {
        QTRY_COMPARE_WITH_TIMEOUT(ended[index]->count(), 1, WaitLimitMs);
        const BadgeSession::Outcome& outcome = sessions[index]->outcome();
        QCOMPARE(outcome.succeeded, index != 1);
        QVERIFY(!held[index]->awaitsData());
        for (const BadgeWriter::Record& written : outcome.records)
            QCOMPARE(held[index]->memory().mid(written.address, written.bytes.size()),
                     written.bytes);
    }
}

// A second session, as a second program would, finds the badge in use until the first checks it
// in, and then takes it.
void BadgeSessionTest::secondSessionWaitsForTheFirst()
{
    const auto held = badge(QStringLiteral("/dev/hidraw0"));
    Session fixture(held);
    BadgeSession second{fixture.backend};
    QCoreApplication::processEvents();
    const auto any = [](THidDevice*) { return true; };
    QVERIFY(!second.checkOut(any));
    QCOMPARE(second.device(), nullptr);
    HidOpenFailure failure;
    QCOMPARE(fixture.backend.open(held->info().path, failure), nullptr);
    QVERIFY(failure.inUse);

    fixture.session.checkIn();
    QVERIFY(second.checkOut(any));
    QVERIFY(second.reading());
    BadgeContent content;
    QVERIFY(second.start(readBack(content)));
    QSignalSpy ended(&second, &BadgeSession::ended);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, WaitLimitMs);
    QCOMPARE(ended.front().front().toBool(), true);
    QVERIFY(!fixture.session.checkOut(any));
}
