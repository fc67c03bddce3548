#include "tformmainfittest.h"

#include "compactcombobox.h"
#include "fittingspinbox.h"
#include "simulatedbackend.h"
#include "textroom.h"
#include "tformmain.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

// Run once per scale, each in a process of its own with QT_SCALE_FACTOR set by ctest: the scale
// is fixed when the application starts, and the offscreen platform then renders text at the
// scaled device size, with the hinting and rounding that size brings.

namespace
{
constexpr int largestValue = 256;

QStringList spinNames()
{
    return {QStringLiteral("SpinEdit1"),  QStringLiteral("SpinEdit2"), QStringLiteral("SpinEdit3"),
            QStringLiteral("SpinEdit4"),  QStringLiteral("SpinEdit5"), QStringLiteral("SpinEdit6"),
            QStringLiteral("SpinEditLum")};
}
} // namespace

void TFormMainFitTest::narrowFaceIsUsed()
{
    // The package list installs the narrow face; a system without it falls back to its sans.
    SimulatedBackend backend;
    TFormMain form(backend);
    QCOMPARE(QFontInfo(form.controls().ComboBoxMode1->font()).family(),
             QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(QFontInfo(form.controls().SpinEditLum->font()).family(),
             QStringLiteral("DejaVu Sans Condensed"));
}

void TFormMainFitTest::modeNamesFit_data()
{
    QTest::addColumn<QString>("name");
    for (int row = 1; row <= BadgeDescriptor::SlotCount; ++row)
        QTest::newRow(qPrintable(QStringLiteral("ComboBoxMode%1").arg(row)))
            << QStringLiteral("ComboBoxMode%1").arg(row);
}

void TFormMainFitTest::modeNamesFit()
{
    QFETCH(QString, name);
    SimulatedBackend backend;
    TFormMain form(backend);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* combo = form.findChild<CompactComboBox*>(name);
    QVERIFY(combo);
    QCOMPARE(combo->count(), 6);
    const int room = comboTextRoom(*combo);
    for (int index = 0; index < combo->count(); ++index) {
        combo->setCurrentIndex(index);
        const int width = textWidth(combo->font(), combo->currentText());
        QVERIFY2(width <= room, qPrintable(QStringLiteral("\"%1\" is %2 pixels wide, room %3")
                                               .arg(combo->currentText())
                                               .arg(width)
                                               .arg(room)));
    }
}

void TFormMainFitTest::spinValuesFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("fullSize");
    // Digits are equally wide in the face; 88 is the widest of two where they are not.
    for (const QString& name : spinNames()) {
        QTest::addRow("%s 9", qPrintable(name)) << name << 9 << true;
        QTest::addRow("%s 88", qPrintable(name)) << name << 88 << true;
        QTest::addRow("%s 99", qPrintable(name)) << name << 99 << true;
        QTest::addRow("%s 188", qPrintable(name)) << name << 188 << false;
        QTest::addRow("%s 256", qPrintable(name)) << name << largestValue << false;
    }
}

void TFormMainFitTest::spinValuesFit()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    QFETCH(bool, fullSize);
    SimulatedBackend backend;
    TFormMain form(backend);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* spin = form.findChild<FittingSpinBox*>(name);
    QVERIFY(spin);
    // The largest maximum a badge can set.
    spin->setMaximum(largestValue);
    spin->setValue(value);
    QCOMPARE(spin->text(), QString::number(value));
    const QLineEdit* field = spin->findChild<QLineEdit*>();
    QVERIFY(field);
    const int width = textWidth(field->font(), spin->text());
    QVERIFY2(width <= spin->textRoom(), qPrintable(QStringLiteral("%1 is %2 pixels wide, room %3")
                                                       .arg(value)
                                                       .arg(width)
                                                       .arg(spin->textRoom())));
    // The field lies inside the box, so nothing else clips the text.
    QVERIFY(spin->rect().contains(field->geometry()));
    if (fullSize)
        QCOMPARE(field->font().pixelSize(), spin->font().pixelSize());
    else
        QVERIFY(field->font().pixelSize() >= FittingSpinBox::SmallestPixels);
    // A smaller value afterwards gets the full size back.
    spin->setValue(1);
    QCOMPARE(field->font().pixelSize(), spin->font().pixelSize());
}

void TFormMainFitTest::controlsKeepTheirPlaces()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    for (int row = 1; row <= BadgeDescriptor::SlotCount; ++row) {
        const QString number = QString::number(row);
        const auto* combo = form.findChild<QComboBox*>(QStringLiteral("ComboBoxMode") + number);
        QVERIFY(combo);
        QCOMPARE(combo->size(), QSize(100, 24));
        const auto* spin = form.findChild<QSpinBox*>(QStringLiteral("SpinEdit") + number);
        QVERIFY(spin);
        QCOMPARE(spin->size(), QSize(33, 26));
    }
    QCOMPARE(form.controls().SpinEditLum->geometry(), QRect(496, 19, 33, 26));
}
