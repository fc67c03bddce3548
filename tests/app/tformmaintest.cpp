#include "tformmaintest.h"

#include "drawgrid.h"
#include "imagebox.h"
#include "keyedit.h"
#include "messageicons.h"
#include "reportchannel.h"
#include "screenplacement.h"
#include "simulatedbackend.h"
#include "statusline.h"
#include "tformmain.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace
{
// Covers the half-open range from `from` up to but not including `to`, so allZero(buffer, 0, 100)
// looks at columns 0 to 99. `to` must not exceed the buffer's size.
bool allZero(const TFormMain::GraphicBuffer& buffer, int from, int to)
{
    return std::all_of(buffer.begin() + from, buffer.begin() + to,
                       [](std::uint8_t column) { return column == 0; });
}

// The named control that holds `widget` (a spin box's inner line edit counts as the box).
QString controlName(QWidget* widget, const TFormMain& form)
{
    while (widget && widget->parentWidget() != form.controls().PanelData &&
           widget->parentWidget() != form.controls().PanelSend)
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}
} // namespace

void TFormMainTest::windowFrame()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    QCOMPARE(form.windowTitle(), QStringLiteral("Glowtag V" GLOWTAG_VERSION));
    QVERIFY(form.isWindow());
    // The client area keeps its size, and its controls their places, below the menu bar.
    QCOMPARE(form.controls().ClientArea->geometry(),
             QRect(0, form.controls().MenuBar->height(), 672, 389));
    QCOMPARE(form.controls().MenuBar->geometry(),
             QRect(0, 0, 672, form.controls().MenuBar->height()));
    // The status line's first line at its place in the client area, its second below it.
    QCOMPARE(form.controls().Status->geometry(),
             QRect(16, form.controls().MenuBar->height() + 373, 641, 32));
    QCOMPARE(form.size(), QSize(672, form.controls().MenuBar->height() + 389 + 16));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // An odd height cannot be centred to the pixel.
    const QPoint offCentre = form.geometry().center() - form.screen()->geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 1, "not centred on the desktop");
    // The Windows face when the system has it, else a stand-in it has; a face it lacks is not
    // named, since each one costs a fontconfig search at start-up.
    const QStringList installed = QFontDatabase::families();
    const auto namesFaceOrStandIn = [&installed](const QFont& font, const QString& face) {
        const QString first = font.families().value(0);
        return installed.contains(face)
                   ? first == face
                   : !font.families().contains(face) && installed.contains(first);
    };
    QVERIFY(namesFaceOrStandIn(form.font(), QStringLiteral("Microsoft Sans Serif")));
    // 13 pixels high from the top of the ascent to the bottom of the descent.
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(QFontMetrics(form.font()).height(), 13);
    for (QSpinBox* spin : form.findChildren<QSpinBox*>()) {
        QVERIFY(namesFaceOrStandIn(spin->font(), QStringLiteral("MS Sans Serif")));
        QCOMPARE(spin->font().pixelSize(), 11);
        QCOMPARE(QFontMetrics(spin->font()).height(), 13);
    }
}

void TFormMainTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    const QString data = QStringLiteral("PanelData");
    const QString send = QStringLiteral("PanelSend");
    const QString window = QStringLiteral("ClientArea");
    const auto row = [](const QString& name, const QString& parent, const QRect& geometry,
                        const QString& caption = QString()) {
        QTest::newRow(qPrintable(name)) << name << parent << geometry << caption;
    };
    row("PanelData", window, QRect(16, 16, 641, 281));
    row("TntLabelMessages", data, QRect(56, 16, 385, 16), "Messages");
    row("TntLabelSpeed", data, QRect(440, 16, 81, 16), "Speed");
    row("TntLabelMode", data, QRect(520, 16, 97, 16), "Show Mode");
    const int iconY[] = {37, 77, 117, 157, 197, 238};
    const int contentY[] = {40, 80, 120, 160, 201, 241};
    const int controlsY[] = {40, 80, 120, 160, 200, 240};
    for (int message = 1; message <= 6; ++message) {
        const QString n = QString::number(message);
        const int i = message - 1;
        row("Image" + n, data, QRect(18, iconY[i], 32, 32));
        row("TntEdit" + n, data,
            message <= 4 ? QRect(56, contentY[i], 385, 25) : QRect(56, contentY[i], 41, 24));
        row("SpinEdit" + n, data, QRect(464, controlsY[i], 33, 26));
        row("ComboBoxMode" + n, data, QRect(520, controlsY[i], 100, 24));
    }
    row("DrawGrid1", data, QRect(56, 201, 385, 25));
    row("DrawGrid2", data, QRect(56, 241, 385, 25));
    row("PanelSend", window, QRect(16, 312, 641, 60));
    row("ProgressBar", send, QRect(24, 22, 417, 17));
    row("TntLabelLum", send, QRect(448, 24, 41, 16), "Lum");
    row("SpinEditLum", send, QRect(496, 19, 33, 26));
    row("TntButtonSend", send, QRect(544, 19, 75, 25), "&Send");
}

void TFormMainTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    SimulatedBackend backend;
    TFormMain form(backend);
    // findChildren rather than findChild, so that a second widget with the same name fails the
    // test instead of going unnoticed.
    const QList<QWidget*> found = form.findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QWidget* widget = found.first();
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    // A caption is compared only for labels and push buttons; for the other kinds of widget the
    // checks on parent and geometry are the main ones.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
        if (name == QLatin1String("TntLabelLum"))
            QCOMPARE(horizontal, Qt::AlignRight);
        else
            QCOMPARE(horizontal, Qt::AlignHCenter);
    }
    if (auto* image = qobject_cast<ImageBox*>(widget)) {
        QVERIFY(!image->pixmap().isNull());
        // Drawn for the screen the box is on.
        QCOMPARE(image->pixmap().devicePixelRatio(), image->devicePixelRatioF());
    }
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), caption);
}

// The graphic messages' edits only take keys; the user sees the preview lying on them.
void TFormMainTest::previewsCoverTheirEdits()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    const std::pair<QLineEdit*, DrawGrid*> pairs[] = {
        {form.controls().TntEdit5, form.controls().DrawGrid1},
        {form.controls().TntEdit6, form.controls().DrawGrid2}};
    for (const auto& [edit, grid] : pairs) {
        QVERIFY(grid->geometry().contains(edit->geometry()));
        for (const QPoint& corner : {edit->geometry().topLeft(), edit->geometry().bottomRight()}) {
            QWidget* top = form.controls().PanelData->childAt(corner);
            QVERIFY(top == grid || grid->isAncestorOf(top));
        }
    }
}

void TFormMainTest::keyEditsPaintNothing_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 1.5") << 1.5;
    QTest::newRow("scale 2") << 2.0;
}

// Rounding at a fractional scale may leave a sliver of an edit outside its preview; the edit
// paints nothing there, focused or not.
void TFormMainTest::keyEditsPaintNothing()
{
    QFETCH(qreal, ratio);
    SimulatedBackend backend;
    TFormMain form(backend);
    form.controls().PanelData->setEnabled(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (KeyEdit* edit : {form.controls().TntEdit5, form.controls().TntEdit6}) {
        edit->setFocus();
        const QColor marker(12, 34, 56);
        QImage image(edit->size() * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(marker);
        QImage untouched = image;
        edit->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image, untouched);
    }
}

void TFormMainTest::iconsFollowThePixelRatio_data()
{
    // The icon keeps a logical size of 32 x 32 while its pixel count grows with the ratio: 32 *
    // 1.25 = 40 and 32 * 1.5 = 48.
    QTest::addColumn<bool>("text");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("devicePixels");
    QTest::newRow("text at 1") << true << 1.0 << 32;
    QTest::newRow("text at 1.25") << true << 1.25 << 40;
    QTest::newRow("graphic at 1.5") << false << 1.5 << 48;
    QTest::newRow("graphic at 2") << false << 2.0 << 64;
}

void TFormMainTest::iconsFollowThePixelRatio()
{
    QFETCH(bool, text);
    QFETCH(qreal, ratio);
    QFETCH(int, devicePixels);
    const QPixmap icon = text ? MessageIcons::textIcon(ratio) : MessageIcons::graphicIcon(ratio);
    QCOMPARE(icon.size(), QSize(devicePixels, devicePixels));
    QCOMPARE(icon.devicePixelRatio(), ratio);
    QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
}

void TFormMainTest::placementOnTheScreen_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    const QSize main(672, 389);
    // Halves of the free space are rounded down: (1920 - 672) / 2 = 624 and (1080 - 389) / 2 =
    // 345.5, giving 345. The other rows add the origin of the available area, as in 40 + 325 =
    // 365.
    QTest::newRow("centred") << main << QRect(0, 0, 1920, 1080) << QPoint(624, 345);
    QTest::newRow("below a top panel") << main << QRect(0, 40, 1920, 1040) << QPoint(624, 365);
    QTest::newRow("second screen") << main << QRect(1920, 0, 1280, 1024) << QPoint(2224, 317);
    // The width still fits, (683 - 672) / 2 giving 5, but 370 is less than 389, so the top sticks
    // to the area's edge instead of going negative. Each direction is thus limited on its own.
    QTest::newRow("scale 2 on 1366 x 768, less a panel")
        << main << QRect(0, 0, 683, 370) << QPoint(5, 0);
    // Neither direction fits, so the window starts at the area's own corner, keeping its top left
    // on the screen even where the origin is negative.
    QTest::newRow("larger both ways") << main << QRect(-600, 24, 600, 300) << QPoint(-600, 24);
}

void TFormMainTest::placementOnTheScreen()
{
    QFETCH(QSize, window);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(ScreenPlacement::centredWithin(window, available), topLeft);
}

void TFormMainTest::keyboardOrder()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    form.controls().PanelData->setEnabled(true);
    form.controls().PanelSend->setEnabled(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.controls().TntEdit1->setFocus();

    QStringList expected;
    for (int message = 1; message <= 6; ++message) {
        const QString n = QString::number(message);
        if (message > 1)
            expected << "TntEdit" + n;
        expected << "SpinEdit" + n << "ComboBoxMode" + n;
    }
    expected << "SpinEditLum"
             << "TntButtonSend"
             << "TntEdit1";

    QStringList visited;
    for (int step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << controlName(QApplication::focusWidget(), form);
    }
    QCOMPARE(visited, expected);
}

void TFormMainTest::defaults()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    QVERIFY(!form.controls().PanelData->isEnabled());
    QVERIFY(!form.controls().PanelSend->isEnabled());
    for (QSpinBox* spin : form.findChildren<QSpinBox*>()) {
        QCOMPARE(spin->value(), 1);
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 9);
    }
    QCOMPARE(form.findChildren<QSpinBox*>().size(), 7);
    const QStringList modes{"move",        "flash then move", "scroll up",
                            "scroll down", "flash",           "freeze"};
    const QList<QComboBox*> combos = form.findChildren<QComboBox*>();
    QCOMPARE(combos.size(), 6);
    for (QComboBox* combo : combos) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, modes);
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(!combo->isEditable());
    }
    const QList<QLineEdit*> edits{form.controls().TntEdit1, form.controls().TntEdit2,
                                  form.controls().TntEdit3, form.controls().TntEdit4,
                                  form.controls().TntEdit5, form.controls().TntEdit6};
    for (QLineEdit* edit : edits) {
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(edit->maxLength(), 256);
    }
    QCOMPARE(form.controls().ProgressBar->minimum(), 0);
    QCOMPARE(form.controls().ProgressBar->maximum(), 1024);
    QCOMPARE(form.controls().ProgressBar->value(), 0);
    QCOMPARE(form.controls().ProgressBar->focusPolicy(), Qt::NoFocus);

    QVERIFY(allZero(form.Graphic1, 0, ColumnLine::BufferSize));
    QVERIFY(allZero(form.Graphic2, 0, ColumnLine::BufferSize));
    QCOMPARE(form.Graphic1Len, 0);
    QCOMPARE(form.Graphic2Len, 0);
    QCOMPARE(form.HeaderFlags, 0);
    QCOMPARE(form.Channel->ReplyLen, 0);
    QCOMPARE(form.HidDevice, nullptr);
}

void TFormMainTest::previews()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (DrawGrid* grid : {form.controls().DrawGrid1, form.controls().DrawGrid2}) {
        QCOMPARE(grid->colCount(), 256);
        // Seven rows of cells, and none below them.
        int col = 0;
        int row = 0;
        QVERIFY(grid->cellAt(grid->cellRect(0, 6).topLeft(), col, row) && row == 6);
        QVERIFY(!grid->cellAt(grid->cellRect(0, 7).topLeft(), col, row));
        QCOMPARE(grid->cellRect(1, 1), QRect(3, 3, 3, 3));
        QCOMPARE(grid->viewport()->size(), QSize(381, 21));
        QCOMPARE(grid->visibleColCount(), 127);
        QCOMPARE(grid->viewport()->palette().color(QPalette::Base), QColor(128, 128, 128));
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!(grid->focusPolicy() & Qt::TabFocus));
        QCOMPARE(grid->contextMenuPolicy(), Qt::CustomContextMenu);
    }
}

void TFormMainTest::popupMenu()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    const QList<QAction*> actions = form.controls().PopupMenu->actions();
    const QStringList names{"ClearContent", "ManualEdit", "PasteText", "PasteBitmap",
                            "InsertIcon",   "N2",         "Font"};
    const QStringList captions{
        "&Clear", "Manual &Edit", "Paste &Text", "Paste &Bitmap", "&Insert Icon", "", "&Font"};
    // The font editor is reached from the menu, so its item and separator show.
    const QList<bool> visible{true, true, true, true, true, true, true};
    QCOMPARE(actions.size(), names.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), names[i]);
        QCOMPARE(actions[i]->text(), captions[i]);
        QCOMPARE(actions[i]->isVisible(), visible[i]);
    }
    QVERIFY(form.controls().N2->isSeparator());
    QCOMPARE(form.controls().InsertIcon->menuAction(), actions[4]);
    QCOMPARE(form.controls().N2, actions[5]);
    QCOMPARE(form.controls().Font, actions[6]);
}

void TFormMainTest::menuBar()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    QStringList menus;
    for (QAction* menu : form.controls().MenuBar->actions()) {
        QStringList items{menu->text()};
        for (QAction* entry : menu->menu()->actions()) {
            if (!entry->isSeparator())
                items << entry->text() + QLatin1Char('=') + entry->shortcut().toString();
        }
        menus << items.join(QLatin1Char('|'));
    }
    QCOMPARE(menus, (QStringList{
                        "&File|&Open...=Ctrl+O|&Save=Ctrl+S|Save &As...=Ctrl+Shift+S|"
                        "&Restore Unsent Edits=Ctrl+Shift+O|&Discard Unsent Edits=|&Quit=Ctrl+Q",
                        // Redo is Ctrl+Shift+Z or Ctrl+Y first, as the desktop has it.
                        "&Edit|&Undo=Ctrl+Z|&Redo=" + QKeySequence(QKeySequence::Redo).toString() +
                            "|Cu&t=Ctrl+X|&Copy=Ctrl+C|&Paste=Ctrl+V|Select &All=Ctrl+A",
                        "&Badge|&Send=Alt+S|&Read Again=F5", "&View|Badge &Preview=F6",
                        "F&onts|Font &Editor...=", "&Help|&Manual=F1|&About Glowtag="}));
    QVERIFY(!form.controls().MenuBar->isNativeMenuBar());
    // Each row is numbered as the messages are spoken of.
    const QList<ImageBox*> icons{form.controls().Image1, form.controls().Image2,
                                 form.controls().Image3, form.controls().Image4,
                                 form.controls().Image5, form.controls().Image6};
    for (int message = 1; message <= 6; ++message)
        QCOMPARE(icons[message - 1]->number(), message);
}

void TFormMainTest::popupMenuOpensOverPreview_data()
{
    QTest::addColumn<int>("message");
    QTest::newRow("message 5") << 5;
    QTest::newRow("message 6") << 6;
}

void TFormMainTest::popupMenuOpensOverPreview()
{
    QFETCH(int, message);
    SimulatedBackend backend;
    TFormMain form(backend);
    form.controls().PanelData->setEnabled(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    DrawGrid* grid = message == 5 ? form.controls().DrawGrid1 : form.controls().DrawGrid2;
    const QPoint inside = grid->viewport()->mapTo(&form, QPoint(100, 10));
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, inside);
    QTRY_VERIFY(form.controls().PopupMenu->isVisible());
    form.controls().PopupMenu->close();
}

// Values and contents go back to their defaults in the documented order; the limits a badge
// set, the panels, the progress bar and the keystroke edits stay.
void TFormMainTest::resetMessagesRestoresValues()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    const QList<QSpinBox*> speeds{form.controls().SpinEdit1, form.controls().SpinEdit2,
                                  form.controls().SpinEdit3, form.controls().SpinEdit4,
                                  form.controls().SpinEdit5, form.controls().SpinEdit6};
    const QList<QComboBox*> modes{form.controls().ComboBoxMode1, form.controls().ComboBoxMode2,
                                  form.controls().ComboBoxMode3, form.controls().ComboBoxMode4,
                                  form.controls().ComboBoxMode5, form.controls().ComboBoxMode6};
    const QList<QLineEdit*> texts{form.controls().TntEdit1, form.controls().TntEdit2,
                                  form.controls().TntEdit3, form.controls().TntEdit4};
    form.controls().SpinEditLum->setValue(7);
    form.HeaderFlags = 0x5A;
    for (int i = 0; i < 6; ++i) {
        speeds[i]->setValue(3 + i);
        modes[i]->setCurrentIndex(1 + i % 5);
    }
    for (QLineEdit* text : texts)
        text->setText(QStringLiteral("Hello"));
    form.controls().TntEdit5->setText(QStringLiteral("k"));
    form.controls().TntEdit6->setText(QStringLiteral("m"));
    form.Graphic1Len = 12;
    form.Graphic2Len = 256;
    form.controls().PanelSend->setEnabled(true);
    form.controls().ProgressBar->setValue(300);

    QStringList changes;
    const auto log = [&changes](QObject* control) {
        const QString name = control->objectName();
        if (auto* spin = qobject_cast<QSpinBox*>(control))
            QObject::connect(spin, &QSpinBox::valueChanged, [&changes, name] { changes << name; });
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            QObject::connect(combo, &QComboBox::currentIndexChanged,
                             [&changes, name] { changes << name; });
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            QObject::connect(edit, &QLineEdit::textChanged, [&changes, name] { changes << name; });
    };
    QStringList expected{"SpinEditLum"};
    log(form.controls().SpinEditLum);
    for (int i = 0; i < 6; ++i) {
        log(speeds[i]);
        log(modes[i]);
        expected << speeds[i]->objectName() << modes[i]->objectName();
        if (i < 4) {
            log(texts[i]);
            expected << texts[i]->objectName();
        }
    }

    form.ResetMessages();

    QCOMPARE(changes, expected);
    QCOMPARE(form.controls().SpinEditLum->value(), 1);
    QCOMPARE(form.HeaderFlags, 0);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(speeds[i]->value(), 1);
        QCOMPARE(modes[i]->currentIndex(), 0);
    }
    QCOMPARE(form.Graphic1Len, 0);
    QCOMPARE(form.Graphic2Len, 0);
    QCOMPARE(form.controls().TntEdit5->text(), QStringLiteral("k"));
    QCOMPARE(form.controls().TntEdit6->text(), QStringLiteral("m"));
    QVERIFY(!form.controls().PanelData->isEnabled());
    QVERIFY(form.controls().PanelSend->isEnabled());
    QCOMPARE(form.controls().ProgressBar->value(), 300);
}

void TFormMainTest::resetMessagesKeepsLimits()
{
    SimulatedBackend backend;
    TFormMain form(backend);
    for (QSpinBox* spin : form.findChildren<QSpinBox*>())
        spin->setMaximum(15);
    form.controls().SpinEditLum->setMaximum(4);
    for (QLineEdit* edit : {form.controls().TntEdit1, form.controls().TntEdit2,
                            form.controls().TntEdit3, form.controls().TntEdit4})
        edit->setMaxLength(60);
    form.controls().DrawGrid1->setColCount(100);
    form.controls().DrawGrid2->setColCount(2044);
    form.Graphic1.fill(0xFF);
    form.Graphic2.fill(0x7F);

    form.ResetMessages();

    QCOMPARE(form.controls().SpinEditLum->maximum(), 4);
    for (QSpinBox* spin : {form.controls().SpinEdit1, form.controls().SpinEdit6})
        QCOMPARE(spin->maximum(), 15);
    for (QLineEdit* edit : {form.controls().TntEdit1, form.controls().TntEdit4})
        QCOMPARE(edit->maxLength(), 60);
    QCOMPARE(form.controls().DrawGrid1->colCount(), 100);
    QCOMPARE(form.controls().DrawGrid2->colCount(), 2044);
    QVERIFY(allZero(form.Graphic1, 0, 100));
    QVERIFY(std::all_of(form.Graphic1.begin() + 100, form.Graphic1.end(),
                        [](std::uint8_t column) { return column == 0xFF; }));
    QVERIFY(allZero(form.Graphic2, 0, 2044));
    QVERIFY(std::all_of(form.Graphic2.begin() + 2044, form.Graphic2.end(),
                        [](std::uint8_t column) { return column == 0x7F; }));
}
