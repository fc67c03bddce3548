/*
 * Builds the main window's controls at fixed pixel places and keeps pointers to them, while their
 * Qt parents own them. create() does this in order: the client area and its panels, the status
 * line, the popup menu and the menu bar, then the shift below the menu bar, the Tab order and the
 * spoken names. The other public methods work on the finished controls, for limits, progress,
 * locking and focus. Several return the controls as arrays in message order, which the rest of the
 * program loops over.
 */
#include "formmainlayout.h"

#include "badgelimits.h"
#include "compactcombobox.h"
#include "controlnames.h"
#include "drawgrid.h"
#include "fittingspinbox.h"
#include "imagebox.h"
#include "keyedit.h"
#include "ledcolumn.h"
#include "messageicons.h"
#include "slotrecord.h"
#include "statusline.h"
#include "windowfont.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <array>

namespace
{
// The values the controls start with, until applyLimits() puts a badge's own in place. The length
// of the two graphic edits is set from here alone.
constexpr int textLimit = 256;
constexpr int speedMaximum = 9;
constexpr int brightnessMaximum = 9;
// 256 columns of 3 pixels are 768 pixels, about twice the 385 a grid has in width; the 7 rows take
// 21 of its 25 pixels in height.
constexpr int previewColumns = 256;
constexpr int previewRows = LedColumn::Rows;
constexpr int previewCell = 3;
// A first range for the bar; showProgress() sets the maximum to the real total.
constexpr int progressMaximum = 1024;

// Tops of one message's controls, in pixels within PanelData. Icon, line and spin box differ in
// height, so each has a top of its own.
struct RowPlace {
    int iconY;
    int contentY;
    int controlsY;
};
// One entry per message, in message order; the last two belong to the graphic lines. Rows are
// about 40 pixels apart.
constexpr std::array<RowPlace, BadgeDescriptor::SlotCount> rowPlaces{{
    {37, 40, 40},
    {77, 80, 80},
    {117, 120, 120},
    {157, 160, 160},
    {197, 201, 200},
    {238, 241, 240},
}};
// Left edges and sizes within PanelData, which is 641 wide: the line runs from 56 to 441, the
// speed from 464 to 497 and the mode from 520 to 620. A change to one width has to leave these
// gaps.
constexpr int iconX = 18;
constexpr int contentX = 56;
constexpr int contentWidth = 385;
constexpr int contentHeight = 25;
// Smaller both ways than the preview, which has the same top left corner and so hides the whole
// edit.
constexpr int keyEditWidth = 41;
constexpr int keyEditHeight = 24;
constexpr int speedX = 464;
constexpr int speedWidth = 33;
constexpr int speedHeight = 26;
constexpr int modeX = 520;
constexpr int modeWidth = 100;
constexpr int modeHeight = 24;

const QColor previewBackground(128, 128, 128);

// Makes a child of `parent`, which then owns it, so nothing here is deleted by hand. The name
// serves to find the control through Qt; the geometry is relative to the parent.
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
    // Disabling a panel disables all controls in it, so the window starts with nothing to edit or
    // send until the panel is enabled.
    frame->setEnabled(false);
    return frame;
}

QLabel* label(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
              Qt::Alignment alignment)
{
    auto* text = placed<QLabel>(parent, name, geometry);
    text->setText(caption);
    // Callers choose only the horizontal alignment; the caption sits at the top of its box.
    text->setAlignment(alignment | Qt::AlignTop);
    return text;
}

// Both speeds and brightness come from here, so they share the look, the font and a lowest value
// of 1.
QSpinBox* spinEdit(QWidget* parent, const QString& name, const QRect& geometry, int maximum,
                   QStyle* style)
{
    auto* spin = placed<FittingSpinBox>(parent, name, geometry);
    // setStyle() does not take ownership: the style has to outlive every spin box that uses it.
    spin->setStyle(style);
    spin->setFont(
        WindowFont::sansSerif(QStringLiteral("MS Sans Serif"), FormMainLayout::FontPixels));
    spin->setRange(1, maximum);
    spin->setValue(1);
    return spin;
}

// The menu owns the action. Left out, the shortcut is an empty sequence, which binds no key.
QAction* menuItem(QMenu* menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}
} // namespace

// Has to run before any other method here, as they use the controls without checking the pointers.
// `compactStyle` is only borrowed.
void FormMainLayout::create(QWidget& window, QStyle* compactStyle)
{
    // Made first, because both panels are its children and move along with it.
    ClientArea = placed<QWidget>(&window, QStringLiteral("ClientArea"),
                                 QRect(0, 0, ClientWidth, ClientHeight));
    createPanelData(compactStyle);
    createPanelSend(compactStyle);
    // Below the send panel, in the strip the window leaves free; outside both panels, so that
    // it stays readable while they are disabled. Its second line lies below the client area, in
    // a strip of the window's own (see TFormMain).
    Status = placed<StatusLine>(&window, QStringLiteral("StatusLine"),
                                QRect(16, 373, 641, StatusLineHeight));
    createComponents(window);
    createMenuBar(window);
    // The menu bar goes above the client area, which keeps its size and its controls' places.
    const int menuHeight = MenuBar->sizeHint().height();
    // The window has no layout that would place the menu bar, so it gets its place by hand, at the
    // full width and the height it asks for.
    MenuBar->setGeometry(0, 0, ClientWidth, menuHeight);
    ClientArea->move(0, menuHeight);
    // The status line's second line goes below the client area.
    Status->move(Status->x(), Status->y() + menuHeight);
    // The status line and the client area are siblings that overlap; raised, the line is drawn on
    // top.
    Status->raise();
    // bottom() is the last row inside a rectangle, so 1 is added to get the edge. Both places are
    // in window coordinates and already shifted. A line ending 12 pixels below the client area
    // gives 12 and the window grows by that; one ending 5 above it gives -5, which counts as 0.
    const int statusBelow = Status->geometry().bottom() + 1 - (ClientArea->geometry().bottom() + 1);
    window.setFixedSize(ClientWidth, ClientHeight + menuHeight + std::max(statusBelow, 0));
    // Comes after both panels are built, since it links controls of both.
    setKeyboardOrder(window);
    // Rows are numbered as every message and the manual speak of them.
    const auto rowIcons = icons();
    for (int message = 0; message < BadgeDescriptor::SlotCount; ++message) {
        rowIcons[message]->setNumber(message + 1);
        rowIcons[message]->setToolTip(tr("Message %1").arg(message + 1));
    }
    // Last, because the spoken ranges are read from the limits set while building.
    ControlNames::name(*this);
}

// Tab goes along each row, text, speed, mode, then down to the next row, and ends with the
// brightness and Send. setTabOrder() links two widgets at a time, so `previous` carries the chain
// from row to row.
void FormMainLayout::setKeyboardOrder(QWidget& window) const
{
    QWidget* previous = nullptr;
    const std::array<QLineEdit*, BadgeDescriptor::SlotCount> edits{TntEdit1, TntEdit2, TntEdit3,
                                                                   TntEdit4, TntEdit5, TntEdit6};
    const auto speeds = speedControls();
    const auto modes = modeControls();
    for (int row = 0; row < BadgeDescriptor::SlotCount; ++row) {
        for (QWidget* widget : std::array<QWidget*, 3>{edits[row], speeds[row], modes[row]}) {
            // The very first widget has nothing before it to be linked to.
            if (previous)
                window.setTabOrder(previous, widget);
            previous = widget;
        }
    }
    // `previous` is now the mode list of the last message.
    window.setTabOrder(previous, SpinEditLum);
    window.setTabOrder(SpinEditLum, TntButtonSend);
}

// May change what the controls hold, not just their limits: a speed of 9 under a new maximum of 5
// becomes 5, and a text longer than the new length is cut. The change signals of the controls
// follow from that.
void FormMainLayout::applyLimits(const BadgeLimits& limits) const
{
    for (QSpinBox* speed : speedControls()) {
        speed->setMaximum(limits.maxSpeed);
        speed->setToolTip(tr("Speed: 1 (slowest) to %1").arg(limits.maxSpeed));
    }
    for (QComboBox* mode : modeControls())
        mode->setToolTip(tr("How the badge shows the message"));
    SpinEditLum->setMaximum(limits.maxBrightness);
    const QString brightness = tr("Brightness: 1 to %1").arg(limits.maxBrightness);
    SpinEditLum->setToolTip(brightness);
    TntLabelLum->setToolTip(brightness);
    for (QLineEdit* edit : textEdits())
        edit->setMaxLength(limits.textLength);
    // Both previews get the badge's column count; the height stays at the rows set when they were
    // built.
    DrawGrid1->setColCount(limits.graphicColumns);
    DrawGrid2->setColCount(limits.graphicColumns);
    // The spoken ranges are taken from the maximums, so they are renewed after all of these are
    // set.
    ControlNames::nameRanges(*this);
}

// `done` counts towards `total`. Reading back sets both ends of the range, writing only the upper
// one.
void FormMainLayout::showProgress(int done, int total, bool readback) const
{
    if (readback)
        ProgressBar->setRange(0, total);
    else
        ProgressBar->setMaximum(total);
    // Set after the range, because QProgressBar ignores a value outside it: with an old maximum of
    // 500, a value of 900 would be dropped.
    ProgressBar->setValue(done);
}

// Unchanged content shows the ready line, with the path and code page, and leaves the bar as it
// is.
void FormMainLayout::showEdited(const QString& path, int codePage, bool changed) const
{
    if (!changed) {
        Status->showReady(path, codePage);
        return;
    }
    // A full bar would still speak of the last transfer, which the edited content no longer
    // matches.
    ProgressBar->setValue(0);
    Status->showChanged(path);
}

// Locks by read-only, not by disabling, so that texts can still be selected and copied. Since
// read-only fields look like any others, the colours are changed as well.
void FormMainLayout::setEditable(bool editable) const
{
    for (QLineEdit* edit : {TntEdit1, TntEdit2, TntEdit3, TntEdit4})
        edit->setReadOnly(!editable);
    for (KeyEdit* edit : {TntEdit5, TntEdit6})
        edit->setReadOnly(!editable);
    for (QSpinBox* spin : speedControls())
        spin->setReadOnly(!editable);
    SpinEditLum->setReadOnly(!editable);
    // A default palette is no palette of the widget's own: it takes its parent's again. The
    // graphic lines keep their LEDs' colours.
    QPalette look;
    if (!editable) {
        // Starts from the panel's present palette. Locking twice gives the same colours, because
        // the window colour and the disabled colours it takes are not altered by the first time.
        look = PanelData->palette();
        // Fields take the colour of the panel behind them, and their text the grey of disabled
        // text.
        look.setColor(QPalette::Base, look.color(QPalette::Window));
        look.setColor(QPalette::Text, look.color(QPalette::Disabled, QPalette::Text));
        look.setColor(QPalette::ButtonText, look.color(QPalette::Disabled, QPalette::ButtonText));
    }
    // The palette reaches all controls inside PanelData that set no colours of their own.
    PanelData->setPalette(look);
    // The brightness sits in the other panel and would not inherit it.
    SpinEditLum->setPalette(look);
}

// `message` counts from 1 and is not checked: it has to lie between 1 and SlotCount. Message 5
// takes entry 4, the first key edit.
void FormMainLayout::focusOnClick(int message, Qt::MouseButton button) const
{
    const std::array<QLineEdit*, BadgeDescriptor::SlotCount> edits{TntEdit1, TntEdit2, TntEdit3,
                                                                   TntEdit4, TntEdit5, TntEdit6};
    // Both main buttons move the focus, so a right click also acts on the line it was made on;
    // other buttons leave the focus alone.
    if (button == Qt::LeftButton || button == Qt::RightButton)
        edits[message - 1]->setFocus(Qt::MouseFocusReason);
}

// Only the real text lines, in message order: entry 0 is message 1. The key edits of messages 5
// and 6 are left out.
std::array<QLineEdit*, BadgeDescriptor::TextSlots> FormMainLayout::textEdits() const
{
    return {TntEdit1, TntEdit2, TntEdit3, TntEdit4};
}

// Text and graphic messages in one array, so an index here is the message's index in the content;
// the mode lists and icons below keep the same order.
std::array<QSpinBox*, BadgeDescriptor::SlotCount> FormMainLayout::speedControls() const
{
    return {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5, SpinEdit6};
}

std::array<QComboBox*, BadgeDescriptor::SlotCount> FormMainLayout::modeControls() const
{
    return {ComboBoxMode1, ComboBoxMode2, ComboBoxMode3,
            ComboBoxMode4, ComboBoxMode5, ComboBoxMode6};
}

std::array<ImageBox*, BadgeDescriptor::SlotCount> FormMainLayout::icons() const
{
    return {Image1, Image2, Image3, Image4, Image5, Image6};
}

// Builds six rows in one loop. The arrays hold the addresses of the member pointers, so that the
// loop can fill the named fields by row number.
void FormMainLayout::createPanelData(QStyle* compactStyle)
{
    PanelData = panel(ClientArea, QStringLiteral("PanelData"), QRect(16, 16, 641, 281));
    TntLabelMessages = label(PanelData, QStringLiteral("TntLabelMessages"), tr("Messages"),
                             QRect(56, 16, 385, 16), Qt::AlignHCenter);
    // The box is wider than the spin boxes but has the same centre: 440 + 81 / 2 and 464 + 33 / 2
    // are both 480.5.
    TntLabelSpeed = label(PanelData, QStringLiteral("TntLabelSpeed"), tr("Speed"),
                          QRect(440, 16, 81, 16), Qt::AlignHCenter);
    TntLabelMode = label(PanelData, QStringLiteral("TntLabelMode"), tr("Show Mode"),
                         QRect(520, 16, 97, 16), Qt::AlignHCenter);

    // The order of the names matters: a list's index is used as the message's mode, so an entry
    // moved here would change what is stored.
    QStringList modeNames;
    // The names are looked up under the context "SlotRecord", where their translations have to be
    // found, not under that of this struct.
    for (const char* name : SlotRecord::ModeNames)
        modeNames.append(QCoreApplication::translate("SlotRecord", name));
    const std::array<ImageBox**, BadgeDescriptor::SlotCount> images{&Image1, &Image2, &Image3,
                                                                    &Image4, &Image5, &Image6};
    const std::array<QLineEdit**, BadgeDescriptor::TextSlots> textEditFields{&TntEdit1, &TntEdit2,
                                                                             &TntEdit3, &TntEdit4};
    const std::array<KeyEdit**, 2> keyEdits{&TntEdit5, &TntEdit6};
    const std::array<QSpinBox**, BadgeDescriptor::SlotCount> speeds{
        &SpinEdit1, &SpinEdit2, &SpinEdit3, &SpinEdit4, &SpinEdit5, &SpinEdit6};
    const std::array<QComboBox**, BadgeDescriptor::SlotCount> modes{&ComboBoxMode1, &ComboBoxMode2,
                                                                    &ComboBoxMode3, &ComboBoxMode4,
                                                                    &ComboBoxMode5, &ComboBoxMode6};

    for (int row = 0; row < BadgeDescriptor::SlotCount; ++row) {
        const QString number = QString::number(row + 1);
        const RowPlace& place = rowPlaces[row];
        // Rows 0 to TextSlots - 1 are text; the others get a KeyEdit, and a preview after the
        // loop.
        const bool isText = row < BadgeDescriptor::TextSlots;

        ImageBox* image =
            placed<ImageBox>(PanelData, QStringLiteral("Image") + number,
                             QRect(iconX, place.iconY, MessageIcons::Size, MessageIcons::Size));
        // The icon is given a function, not a picture, chosen by the kind of message.
        image->setPictureSource(isText ? &MessageIcons::textIcon : &MessageIcons::graphicIcon);
        *images[row] = image;

        // A graphic message's edit only collects keystrokes; its preview covers it.
        const QSize editSize =
            isText ? QSize(contentWidth, contentHeight) : QSize(keyEditWidth, keyEditHeight);
        const QString editName = QStringLiteral("TntEdit") + number;
        const QRect editPlace(QPoint(contentX, place.contentY), editSize);
        QLineEdit* edit = nullptr;
        if (isText) {
            edit = placed<QLineEdit>(PanelData, editName, editPlace);
            *textEditFields[row] = edit;
        } else {
            KeyEdit* keyEdit = placed<KeyEdit>(PanelData, editName, editPlace);
            // The edit is never seen, so neither is a menu of its own.
            keyEdit->setContextMenuPolicy(Qt::NoContextMenu);
            *keyEdits[row - BadgeDescriptor::TextSlots] = keyEdit;
            // From here on a KeyEdit is handled as the QLineEdit it derives from.
            edit = keyEdit;
        }
        edit->setMaxLength(textLimit);

        *speeds[row] = spinEdit(PanelData, QStringLiteral("SpinEdit") + number,
                                QRect(speedX, place.controlsY, speedWidth, speedHeight),
                                speedMaximum, compactStyle);

        auto* mode = placed<CompactComboBox>(PanelData, QStringLiteral("ComboBoxMode") + number,
                                             QRect(modeX, place.controlsY, modeWidth, modeHeight));
        // The list gets the same borrowed style as the spin boxes, through a setter of its own.
        mode->setDrawingStyle(compactStyle);
        mode->addItems(modeNames);
        // The first mode is also what ContentControls::reset() goes back to.
        mode->setCurrentIndex(0);
        *modes[row] = mode;
    }

    const std::array<DrawGrid**, 2> grids{&DrawGrid1, &DrawGrid2};
    for (int index = 0; index < 2; ++index) {
        // Index 0 is the first row after the text rows, so DrawGrid1 lies over TntEdit5 and
        // DrawGrid2 over TntEdit6.
        const int row = BadgeDescriptor::TextSlots + index;
        DrawGrid* grid =
            placed<DrawGrid>(PanelData, QStringLiteral("DrawGrid") + QString::number(index + 1),
                             QRect(contentX, rowPlaces[row].contentY, contentWidth, contentHeight));
        grid->setColCount(previewColumns);
        grid->setRowCount(previewRows);
        grid->setCellSize(previewCell, previewCell);
        // Without grid lines a column takes exactly its 3 pixels.
        grid->setGridLineWidth(0);
        grid->setBackground(previewBackground);
        // Clicks may focus the preview, which hands the focus on to its edit; Tab skips it.
        grid->setFocusPolicy(Qt::ClickFocus);
        // The grid opens no menu itself; it signals the request, with the place of the click, to
        // whoever is connected.
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        // Keeps the preview in front of the key edit at the same place.
        grid->raise();
        *grids[index] = grid;
    }
}

// PanelSend runs from 312 to 372 in the client area, 15 pixels below PanelData, and the status
// line begins right below it at 373.
void FormMainLayout::createPanelSend(QStyle* compactStyle)
{
    PanelSend = panel(ClientArea, QStringLiteral("PanelSend"), QRect(16, 312, 641, 60));
    ProgressBar =
        placed<QProgressBar>(PanelSend, QStringLiteral("ProgressBar"), QRect(24, 22, 417, 17));
    ProgressBar->setRange(0, progressMaximum);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    TntLabelLum = label(PanelSend, QStringLiteral("TntLabelLum"), tr("Lum"), QRect(448, 24, 41, 16),
                        Qt::AlignRight);
    SpinEditLum = spinEdit(PanelSend, QStringLiteral("SpinEditLum"), QRect(496, 19, 33, 26),
                           brightnessMaximum, compactStyle);
    TntButtonSend =
        placed<QPushButton>(PanelSend, QStringLiteral("TntButtonSend"), QRect(544, 19, 75, 25));
    // The access key comes from the caption; the Send item of the Badge menu is built from the
    // same words and has to keep the same caption.
    TntButtonSend->setText(tr("&Send"));
}

// The window owns the popup menu. Its items get no handlers and no shortcuts here.
void FormMainLayout::createComponents(QWidget& window)
{
    PopupMenu = new QMenu(&window);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    ClearContent = menuItem(PopupMenu, QStringLiteral("ClearContent"), tr("&Clear"));
    ManualEdit = menuItem(PopupMenu, QStringLiteral("ManualEdit"), tr("Manual &Edit"));
    PasteText = menuItem(PopupMenu, QStringLiteral("PasteText"), tr("Paste &Text"));
    PasteBitmap = menuItem(PopupMenu, QStringLiteral("PasteBitmap"), tr("Paste &Bitmap"));
    // A submenu that starts empty.
    InsertIcon = PopupMenu->addMenu(tr("&Insert Icon"));
    InsertIcon->setObjectName(QStringLiteral("InsertIcon"));
    // Menu and menu action are two objects, and both carry the name, so either can be found by it.
    InsertIcon->menuAction()->setObjectName(QStringLiteral("InsertIcon"));
    N2 = PopupMenu->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    // Shown, unlike the original's hidden item: the font editor is reached from here.
    Font = menuItem(PopupMenu, QStringLiteral("Font"), tr("&Font"));
}

// Needs MenuBar, and is called between the File and Badge menus because menus stand in the order
// they are added. EditMenu connects the items and enables them.
void FormMainLayout::createEditMenu()
{
    EditingMenu = MenuBar->addMenu(tr("&Edit"));
    EditingMenu->setObjectName(QStringLiteral("EditMenu"));
    // The caption has an access key mark in it; the spoken name is given without one.
    EditingMenu->setAccessibleName(tr("Edit"));
    // Every binding of each key, as the lines take them (Ctrl+Y redoes too).
    const auto item = [this](const QString& name, const QString& caption,
                             QKeySequence::StandardKey key) {
        QAction* action = menuItem(EditingMenu, name, caption);
        // Takes the platform's whole list of keys for the action, where setShortcut() would bind
        // just one.
        action->setShortcuts(key);
        return action;
    };
    UndoEdit = item(QStringLiteral("UndoEdit"), tr("&Undo"), QKeySequence::Undo);
    RedoEdit = item(QStringLiteral("RedoEdit"), tr("&Redo"), QKeySequence::Redo);
    EditingMenu->addSeparator();
    CutEdit = item(QStringLiteral("CutEdit"), tr("Cu&t"), QKeySequence::Cut);
    CopyEdit = item(QStringLiteral("CopyEdit"), tr("&Copy"), QKeySequence::Copy);
    PasteEdit = item(QStringLiteral("PasteEdit"), tr("&Paste"), QKeySequence::Paste);
    EditingMenu->addSeparator();
    SelectAllEdit =
        item(QStringLiteral("SelectAllEdit"), tr("Select &All"), QKeySequence::SelectAll);
}

// Adds the menus from left to right: File, Edit, Badge, View, Fonts, Help. Handlers are connected
// elsewhere, so adding an item here does not yet make it do anything.
void FormMainLayout::createMenuBar(QWidget& window)
{
    MenuBar = new QMenuBar(&window);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    // In the window on every desktop: a global menu would leave the strip above the client area
    // empty.
    MenuBar->setNativeMenuBar(false);

    QMenu* file = MenuBar->addMenu(tr("&File"));
    OpenFile = menuItem(file, QStringLiteral("OpenFile"), tr("&Open..."), QKeySequence::Open);
    SaveLastFile = menuItem(file, QStringLiteral("SaveLastFile"), tr("&Save"), QKeySequence::Save);
    SaveFile = menuItem(file, QStringLiteral("SaveFile"), tr("Save &As..."));
    // Qt's generic platform binds no Save As key; the desktops' is Ctrl+Shift+S.
    const QList<QKeySequence> saveAs = QKeySequence::keyBindings(QKeySequence::SaveAs);
    // With bindings from the platform all of them are taken; the fallback is used only for an
    // empty list.
    SaveFile->setShortcuts(saveAs.isEmpty() ? QList{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}
                                            : saveAs);
    RestoreEdits = menuItem(file, QStringLiteral("RestoreEdits"), tr("&Restore Unsent Edits"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    DiscardEdits = menuItem(file, QStringLiteral("DiscardEdits"), tr("&Discard Unsent Edits"));
    // Starts disabled, unlike Restore above it, as a new window has no edits to discard.
    DiscardEdits->setEnabled(false);
    file->addSeparator();
    QuitProgram = menuItem(file, QStringLiteral("QuitProgram"), tr("&Quit"),
                           QKeySequence(Qt::CTRL | Qt::Key_Q));

    createEditMenu();

    QMenu* badge = MenuBar->addMenu(tr("&Badge"));
    // Alt and the access key of the Send button, which shares this caption (Alt+S in English):
    // the item takes it only while the menu has the focus. Named as a shortcut, not after a tab
    // in the text, it is kept out of the name a screen reader says.
    SendMessages = menuItem(badge, QStringLiteral("SendMessages"), tr("&Send"),
                            QKeySequence::mnemonic(tr("&Send")));
    SendMessages->setShortcutContext(Qt::WidgetShortcut);
    ReadAgain =
        menuItem(badge, QStringLiteral("ReadAgain"), tr("&Read Again"), QKeySequence(Qt::Key_F5));

    QMenu* view = MenuBar->addMenu(tr("&View"));
    ShowPreview = menuItem(view, QStringLiteral("ShowPreview"), tr("Badge &Preview"),
                           QKeySequence(Qt::Key_F6));
    // The item carries a check mark, so it can show whether the preview is open as well as switch
    // it.
    ShowPreview->setCheckable(true);

    // Starts with no items and is kept in a field so that it can be filled later.
    FontsMenu = MenuBar->addMenu(tr("F&onts"));
    FontsMenu->setObjectName(QStringLiteral("FontsMenu"));

    QMenu* help = MenuBar->addMenu(tr("&Help"));
    ShowManual =
        menuItem(help, QStringLiteral("ShowManual"), tr("&Manual"), QKeySequence::HelpContents);
    ShowAbout = menuItem(help, QStringLiteral("ShowAbout"), tr("&About Glowtag"));
}
