#include "tformmainstatustest.h"

#include "badgesession.h"
#include "reportchannel.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "statusline.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"
#include "windowprogram.h"

#include <QFrame>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace
{
const QString node = QStringLiteral("/dev/hidraw3");

using Program = WindowProgram;

enum class Kind {
    None,
    NotABadge,
    NoAccess,
    Silent,
    CodePage16,
    Blank,
    Ready,
    InUse,
    InUseUnnamed
};

std::shared_ptr<SimulatedBadge> badgeOf(Kind kind)
{
    const QString serial =
        kind == Kind::NotABadge
            ? SimulatedBadge::descriptor(1, 8, 8, 256, 512).left(7)
            : SimulatedBadge::descriptor(kind == Kind::CodePage16 ? 16 : 1, 8, 8, 256, 512);
    auto badge = std::make_shared<SimulatedBadge>(node, serial);
    if (kind != Kind::Blank)
        badge->setMemory(0, QByteArray("\xAA\x55\x00\x00\x00\x00\x00\x00", 8));
    badge->setSilent(kind == Kind::Silent);
    if (kind == Kind::NoAccess)
        badge->setOpenFails(true, EACCES);
    if (kind == Kind::InUse)
        badge->holdLock(QStringLiteral("glowtag-cli send (process 4243)"));
    if (kind == Kind::InUseUnnamed)
        badge->holdLock(QString());
    return badge;
}
} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which cannot
// be done from inside an unrelated namespace.
Q_DECLARE_METATYPE(Kind)

void TFormMainStatusTest::afterDeviceChange_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("status");

    QTest::newRow("none") << Kind::None << "No badge is plugged in.";
    QTest::newRow("not a badge") << Kind::NotABadge
                                 << node + ": not a badge: its serial number holds 7 units, not 8.";
    QTest::newRow("no access")
        << Kind::NoAccess
        << node + ": no read/write access to " + node +
               "; install the udev rule 70-glowtag.rules (the glowtag package does, or \"make "
               "udev-rule\" in the source tree), then unplug the badge and plug it in again.";
    QTest::newRow("silent") << Kind::Silent
                            << node +
                                   ": the badge does not answer; unplug it and plug it in again.";
    QTest::newRow("code page 16")
        << Kind::CodePage16
        << node + ": not usable: it names code page 16, not one of ISO-8859-1 to 15.";
    QTest::newRow("blank memory")
        << Kind::Blank
        << node + ": the badge's memory holds no messages (never programmed, or cut off "
                  "mid-upload); Send writes it anew.";
    QTest::newRow("ready") << Kind::Ready << "Ready: " + node + ", ISO-8859-1.";
    QTest::newRow("in use") << Kind::InUse
                            << node + " is in use by glowtag-cli send (process 4243): close it, "
                                      "or choose another badge.";
    QTest::newRow("in use, holder unknown")
        << Kind::InUseUnnamed
        << node + " is in use by another program: close it, or choose another badge.";
}

void TFormMainStatusTest::afterDeviceChange()
{
    QFETCH(Kind, kind);
    QFETCH(QString, status);
    Program program;
    if (kind == Kind::Silent)
        program.form.Channel->setTimeoutMs(20);
    if (kind != Kind::None)
        program.backend.addDevice(badgeOf(kind));
    else
        program.backend.announceChange();
    QCOMPARE(program.form.controls().Status->message(), status);
}

void TFormMainStatusTest::readingThenReady()
{
    Program program;
    QStringList seen;
    QList<int> positions;
    QObject::connect(program.form.controls().ProgressBar, &QProgressBar::valueChanged,
                     &program.form, [&](int value) {
                         seen << program.form.controls().Status->message();
                         positions << value;
                     });
    program.backend.addDevice(badgeOf(Kind::Ready));
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.first(), "Reading the badge at " + node + " ...");
    // The bar follows the header and each slot, and is empty again once the badge is shown.
    QCOMPARE(positions, (QList<int>{1, 2, 3, 4, 5, 6, 7, 0}));
    QCOMPARE(program.form.controls().ProgressBar->value(), 0);
    QCOMPARE(program.form.controls().Status->message(), "Ready: " + node + ", ISO-8859-1.");
}

void TFormMainStatusTest::sentThenFailed()
{
    Program program;
    const auto badge = badgeOf(Kind::Ready);
    program.backend.addDevice(badge);
    program.form.ButtonSendClick();
    program.backend.settle();
    QVERIFY2(program.form.controls().Status->message().startsWith(QStringLiteral("Sent at ")),
             qPrintable(program.form.controls().Status->message()));
    QCOMPARE(program.form.controls().ProgressBar->value(),
             program.form.controls().ProgressBar->maximum());

    badge->clearOutputReports();
    // The third report is message 1's data.
    badge->failWritesFrom(3, -1);
    program.form.ButtonSendClick();
    program.backend.settle();
    QCOMPARE(program.form.controls().Status->message(),
             QStringLiteral("Send failed at message 1: the badge is half-written: the header is "
                            "new, message 1 may be cut, messages 2 to 6 are as before."));
    QCOMPARE(program.form.controls().ProgressBar->value(), 0);
}

void TFormMainStatusTest::unpluggedProblemDeviceClearsIt()
{
    Program program;
    const auto denied = badgeOf(Kind::NoAccess);
    program.backend.addDevice(denied);
    QVERIFY(
        program.form.controls().Status->message().contains(QStringLiteral("no read/write access")));
    program.backend.removeDevice(denied);
    QCOMPARE(program.form.controls().Status->message(), QStringLiteral("No badge is plugged in."));
}

// While the badge is in use the window looks again each second; once the other program lets it
// go, the window takes it up as at plug-in.
void TFormMainStatusTest::inUseBadgeTakenWhenFreed()
{
    Program program;
    const auto badge = badgeOf(Kind::InUse);
    program.backend.addDevice(badge);
    QVERIFY(program.form.controls().Status->message().contains(QStringLiteral(" is in use by ")));
    QCOMPARE(program.form.HidDevice, nullptr);
    // Looking again says nothing new, and so leaves a note said since.
    program.form.controls().Status->showNote(QStringLiteral("a note"));
    QTest::qWait(1500);
    QCOMPARE(program.form.controls().Status->message(), QStringLiteral("a note"));
    badge->releaseLock();
    QTRY_COMPARE_WITH_TIMEOUT(program.form.controls().Status->message(),
                              "Ready: " + node + ", ISO-8859-1.", 5000);
    QVERIFY(program.form.HidDevice != nullptr);
    QVERIFY(program.form.controls().PanelData->isEnabled());
}

void TFormMainStatusTest::wordsGoOnToASecondLine()
{
    StatusLine line;
    line.setGeometry(0, 0, 641, 32);
    // The no-access message, which one line cut: whole on two.
    const QString twoLines = QStringLiteral(
        "/dev/hidraw0: no read/write access to /dev/hidraw0; install the udev rule "
        "70-glowtag.rules (the glowtag package does, or \"make udev-rule\" in the source tree), "
        "then unplug the badge and plug it in again.");
    line.showNote(twoLines);
    QCOMPARE(line.text(), twoLines);
    QVERIFY(line.toolTip().isEmpty());
    QVERIFY(line.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    // Beyond two lines it is cut at a word, and whole in the tooltip.
    const QString more = twoLines.repeated(3);
    line.showNote(more);
    QVERIFY(line.text().endsWith(QChar(0x2026)));
    QVERIFY(more.startsWith(line.text().chopped(1)));
    QCOMPARE(line.toolTip(), more);
    QCOMPARE(line.message(), more);
}
