#include "formmainlayout.h"

#include "compactcombobox.h"
#include "drawgrid.h"
#include "fittingspinbox.h"
#include "imagebox.h"
#include "keyedit.h"
#include "ledcolumn.h"
#include "messageicons.h"
#include "slotrecord.h"
#include "statusline.h"
#include "tformmain.h"
#include "windowfont.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include <array>

namespace
{
constexpr int textLimit = 256;
constexpr int speedMaximum = 9;
constexpr int brightnessMaximum = 9;
constexpr int previewColumns = 256;
constexpr int previewRows = LedColumn::Rows;
constexpr int previewCell = 3;
constexpr int progressMaximum = 1024;

struct RowPlace {
    int iconY;
    int contentY;
    int controlsY;
};
constexpr std::array<RowPlace, TFormMain::Messages> rowPlaces{{
    {37, 40, 40},
    {77, 80, 80},
    {117, 120, 120},
    {157, 160, 160},
    {197, 201, 200},
    {238, 241, 240},
}};
constexpr int iconX = 18;
constexpr int contentX = 56;
constexpr int contentWidth = 385;
constexpr int contentHeight = 25;
constexpr int keyEditWidth = 41;
constexpr int keyEditHeight = 24;
constexpr int speedX = 464;
constexpr int speedWidth = 33;
constexpr int speedHeight = 26;
constexpr int modeX = 520;
constexpr int modeWidth = 100;
constexpr int modeHeight = 24;

const QColor previewBackground(128, 128, 128);

template <typename Widget>
Widget* placed(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QFrame* panel(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* frame = placed<QFrame>(parent, name, geometry);
    // A lowered outer and a raised inner bevel: the etched look of a group.
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setLineWidth(1);
    frame->setMidLineWidth(0);
    frame->setEnabled(false);
    return frame;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
              Qt::Alignment alignment)
{
    auto* text = placed<QLabel>(parent, name, geometry);
    text->setText(caption);
    text->setAlignment(alignment | Qt::AlignTop);
    return text;
}

QSpinBox* spinEdit(QWidget* parent, const QString& name, const QRect& geometry, int maximum,
                   QStyle* style)
{
    auto* spin = placed<FittingSpinBox>(parent, name, geometry);
    spin->setStyle(style);
    spin->setFont(
        WindowFont::sansSerif(QStringLiteral("MS Sans Serif"), FormMainLayout::FontPixels));
    spin->setRange(1, maximum);
    spin->setValue(1);
    return spin;
}

QAction* menuItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}
} // namespace

void FormMainLayout::create(TFormMain& form, QStyle* compactStyle)
{
    form.ClientArea = placed<QWidget>(&form, QStringLiteral("ClientArea"),
                                      QRect(0, 0, ClientWidth, ClientHeight));
    createPanelData(form, compactStyle);
    createPanelSend(form, compactStyle);
    // Below the send panel, in the strip the window leaves free; outside both panels, so that
    // it stays readable while they are disabled. Its second line lies below the client area, in
    // a strip of the window's own (see TFormMain).
    form.Status = placed<StatusLine>(&form, QStringLiteral("StatusLine"),
                                     QRect(16, 373, 641, StatusLineHeight));
    createComponents(form);
}

void FormMainLayout::createPanelData(TFormMain& form, QStyle* compactStyle)
{
    form.PanelData = panel(form.ClientArea, QStringLiteral("PanelData"), QRect(16, 16, 641, 281));
    form.TntLabelMessages =
        label(form.PanelData, QStringLiteral("TntLabelMessages"), QStringLiteral("Messages"),
              QRect(56, 16, 385, 16), Qt::AlignHCenter);
    form.TntLabelSpeed = label(form.PanelData, QStringLiteral("TntLabelSpeed"),
                               QStringLiteral("Speed"), QRect(440, 16, 81, 16), Qt::AlignHCenter);
    form.TntLabelMode =
        label(form.PanelData, QStringLiteral("TntLabelMode"), QStringLiteral("Show Mode"),
              QRect(520, 16, 97, 16), Qt::AlignHCenter);

    QStringList modeNames;
    for (const char* name : SlotRecord::ModeNames)
        modeNames.append(QString::fromLatin1(name));
    const std::array<ImageBox**, TFormMain::Messages> images{
        &form.Image1, &form.Image2, &form.Image3, &form.Image4, &form.Image5, &form.Image6};
    const std::array<QLineEdit**, TFormMain::TextMessages> textEditFields{
        &form.TntEdit1, &form.TntEdit2, &form.TntEdit3, &form.TntEdit4};
    const std::array<KeyEdit**, 2> keyEdits{&form.TntEdit5, &form.TntEdit6};
    const std::array<QSpinBox**, TFormMain::Messages> speeds{&form.SpinEdit1, &form.SpinEdit2,
                                                             &form.SpinEdit3, &form.SpinEdit4,
                                                             &form.SpinEdit5, &form.SpinEdit6};
    const std::array<QComboBox**, TFormMain::Messages> modes{
        &form.ComboBoxMode1, &form.ComboBoxMode2, &form.ComboBoxMode3,
        &form.ComboBoxMode4, &form.ComboBoxMode5, &form.ComboBoxMode6};

    for (int row = 0; row < TFormMain::Messages; ++row) {
        const QString number = QString::number(row + 1);
        const RowPlace& place = rowPlaces[row];
        const bool isText = row < TFormMain::TextMessages;

        ImageBox* image =
            placed<ImageBox>(form.PanelData, QStringLiteral("Image") + number,
                             QRect(iconX, place.iconY, MessageIcons::Size, MessageIcons::Size));
        image->setPictureSource(isText ? &MessageIcons::textIcon : &MessageIcons::graphicIcon);
        *images[row] = image;

        // A graphic message's edit only collects keystrokes; its preview covers it.
        const QSize editSize =
            isText ? QSize(contentWidth, contentHeight) : QSize(keyEditWidth, keyEditHeight);
        const QString editName = QStringLiteral("TntEdit") + number;
        const QRect editPlace(QPoint(contentX, place.contentY), editSize);
        QLineEdit* edit = nullptr;
        if (isText) {
            edit = placed<QLineEdit>(form.PanelData, editName, editPlace);
            *textEditFields[row] = edit;
        } else {
            KeyEdit* keyEdit = placed<KeyEdit>(form.PanelData, editName, editPlace);
            // The edit is never seen, so neither is a menu of its own.
            keyEdit->setContextMenuPolicy(Qt::NoContextMenu);
            *keyEdits[row - TFormMain::TextMessages] = keyEdit;
            edit = keyEdit;
        }
        edit->setMaxLength(textLimit);

        *speeds[row] = spinEdit(form.PanelData, QStringLiteral("SpinEdit") + number,
                                QRect(speedX, place.controlsY, speedWidth, speedHeight),
                                speedMaximum, compactStyle);

        auto* mode =
            placed<CompactComboBox>(form.PanelData, QStringLiteral("ComboBoxMode") + number,
                                    QRect(modeX, place.controlsY, modeWidth, modeHeight));
        mode->setDrawingStyle(compactStyle);
        mode->addItems(modeNames);
        mode->setCurrentIndex(0);
        *modes[row] = mode;
    }

    const std::array<DrawGrid**, 2> grids{&form.DrawGrid1, &form.DrawGrid2};
    for (int index = 0; index < 2; ++index) {
        const int row = TFormMain::TextMessages + index;
        DrawGrid* grid = placed<DrawGrid>(
            form.PanelData, QStringLiteral("DrawGrid") + QString::number(index + 1),
            QRect(contentX, rowPlaces[row].contentY, contentWidth, contentHeight));
        grid->setColCount(previewColumns);
        grid->setRowCount(previewRows);
        grid->setCellSize(previewCell, previewCell);
        grid->setGridLineWidth(0);
        grid->setBackground(previewBackground);
        // Clicks may focus the preview, which hands the focus on to its edit; Tab skips it.
        grid->setFocusPolicy(Qt::ClickFocus);
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        grid->raise();
        *grids[index] = grid;
    }
}

void FormMainLayout::createPanelSend(TFormMain& form, QStyle* compactStyle)
{
    form.PanelSend = panel(form.ClientArea, QStringLiteral("PanelSend"), QRect(16, 312, 641, 60));
    form.ProgressBar =
        placed<QProgressBar>(form.PanelSend, QStringLiteral("ProgressBar"), QRect(24, 22, 417, 17));
    form.ProgressBar->setRange(0, progressMaximum);
    form.ProgressBar->setValue(0);
    form.ProgressBar->setTextVisible(false);
    form.TntLabelLum = label(form.PanelSend, QStringLiteral("TntLabelLum"), QStringLiteral("Lum"),
                             QRect(448, 24, 41, 16), Qt::AlignRight);
    form.SpinEditLum = spinEdit(form.PanelSend, QStringLiteral("SpinEditLum"),
                                QRect(496, 19, 33, 26), brightnessMaximum, compactStyle);
    form.TntButtonSend = placed<QPushButton>(form.PanelSend, QStringLiteral("TntButtonSend"),
                                             QRect(544, 19, 75, 25));
    form.TntButtonSend->setText(QStringLiteral("&Send"));
}

void FormMainLayout::createComponents(TFormMain& form)
{
    form.PopupMenu = new QMenu(&form);
    form.PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    form.ClearContent =
        menuItem(form.PopupMenu, QStringLiteral("ClearContent"), QStringLiteral("&Clear"));
    form.ManualEdit =
        menuItem(form.PopupMenu, QStringLiteral("ManualEdit"), QStringLiteral("Manual &Edit"));
    form.PasteText =
        menuItem(form.PopupMenu, QStringLiteral("PasteText"), QStringLiteral("Paste &Text"));
    form.PasteBitmap =
        menuItem(form.PopupMenu, QStringLiteral("PasteBitmap"), QStringLiteral("Paste &Bitmap"));
    form.InsertIcon = form.PopupMenu->addMenu(QStringLiteral("&Insert Icon"));
    form.InsertIcon->setObjectName(QStringLiteral("InsertIcon"));
    form.InsertIcon->menuAction()->setObjectName(QStringLiteral("InsertIcon"));
    form.N2 = form.PopupMenu->addSeparator();
    form.N2->setObjectName(QStringLiteral("N2"));
    // Shown, unlike the original's hidden item: the font editor is reached from here.
    form.Font = menuItem(form.PopupMenu, QStringLiteral("Font"), QStringLiteral("&Font"));
}
