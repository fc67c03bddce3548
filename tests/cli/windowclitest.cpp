/*
 * Makes the same changes to two simulated badges that start with the same memory, once by working
 * the window's controls and once by running glowtag-cli on a message file, and compares the first
 * 2056 bytes of both. sentByTheWindow() does the first half and returns an empty array when the
 * window does not get as far as sending. The values it enters and the JSON in the test describe
 * the same messages, so a change to one needs the same change to the other.
 */
#include "windowclitest.h"

#include "badgesession.h"
#include "clifixture.h"
#include "fitpicturedialog.h"
#include "keyedit.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "tformmain.h"

#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace
{
constexpr int memorySize = 2056;

// Brightness 4, flags 0x33, message 2 "Hi" at speed 4 in "scroll up", the rest empty.
QByteArray heldImage()
{
    // The length is given because the literal holds NUL bytes; without it the array would end
    // after \x33.
    QByteArray image = QByteArray("\xAA\x55\x03\x33\x00\x00\x00\x00", 8);
    image.append(QByteArray(memorySize - 8, '\0'));
    const QByteArray second = SimulatedBadge::record(2, 3, 2, "Hi");
    image.replace(264, second.size(), second);
    return image;
}

// Six columns: a lit border, then one white column at the right.
QImage picture()
{
    QImage image(6, 9, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 9; ++y) {
        image.setPixel(0, y, qRgb(0, 0, 0));
        image.setPixel(4, y, qRgb(0, 0, 0));
    }
    // This line puts a dot in each of columns 0 to 4, which leaves column 5 as the only wholly
    // white one.
    for (int x = 0; x < 5; ++x)
        image.setPixel(x, 2, qRgb(0, 0, 0));
    return image;
}

QByteArray sentByTheWindow()
{
    QTemporaryDir folder;
    SimulatedBackend backend;
    TFormMain form{backend};
    // Both dialogs are locals with the form as parent: declared after it, they are destroyed first
    // and leave its list of children before the form deletes what is in it.
    TFormEdit edit(&form);
    TFormFonts fonts(folder.path(), &form);
    form.setDialogs(&edit, &fonts);
    backend.setBusy([&form] { return form.Session->busy(); });
    auto badge = std::make_shared<SimulatedBadge>(QStringLiteral("/dev/hidraw0"),
                                                  SimulatedBadge::descriptor(1, 8, 8, 256, 512));
    badge->setMemory(0, heldImage());
    backend.addDevice(badge);
    form.show();
    if (!form.controls().PanelData->isEnabled())
        return {};
    QTest::keyClicks(form.controls().TntEdit1, QStringLiteral("AB"));
    form.controls().SpinEdit1->setValue(3);
    form.controls().ComboBoxMode1->setCurrentIndex(1);
    form.controls().SpinEditLum->setValue(6);
    QTest::keyClicks(form.controls().TntEdit5, QStringLiteral("A1"));
    // The clipboard takes ownership of data, so nothing here deletes it.
    auto* data = new QMimeData;
    data->setImageData(picture());
    QGuiApplication::clipboard()->setMimeData(data);
    form.PasteBitmap2();
    // Cut as the message file cuts it, not fitted.
    auto* fit = form.findChild<FitPictureDialog*>();
    if (!fit)
        return {};
    QTest::mouseClick(fit->CutButton, Qt::LeftButton);
    form.controls().TntButtonSend->click();
    backend.settle();
    return badge->memory().left(memorySize);
}
} // namespace

void WindowCliTest::windowAndToolWriteTheSameBytes()
{
    const QByteArray window = sentByTheWindow();
    // Checked first, as two empty arrays would compare equal below.
    QVERIFY(!window.isEmpty());

    CliFixture fixture;
    fixture.addBadge().memory = heldImage();
    QVERIFY(picture().save(fixture.filePath(QStringLiteral("picture.png"))));
    QVERIFY(fixture.writeFile(QStringLiteral("messages.json"), R"({"brightness": 6, "messages": [
        {"message": 1, "speed": 3, "mode": "flash then move", "text": "AB"},
        {"message": 5, "text": "A1"},
        {"message": 6, "image": "picture.png"}]})"));
    const CliRun run = fixture.run({QStringLiteral("send"), QStringLiteral("messages.json")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QByteArray tool = run.memory.value(QStringLiteral("/dev/hidraw7")).left(memorySize);
    QCOMPARE(tool, window);
    // The picture's white column is not sent, by either.
    QCOMPARE(tool.mid(1544, 4), QByteArray("\x05\x00\x00\x00", 4));
}
