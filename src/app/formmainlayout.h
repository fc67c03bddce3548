#pragma once

#include "badgedescriptor.h"

#include <QCoreApplication>
#include <Qt>

#include <array>

class DrawGrid;
class ImageBox;
class KeyEdit;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStyle;
class QString;
class QWidget;
class StatusLine;
struct BadgeLimits;

// The main window's controls at their places, with their captions, ranges and first values, the
// menu bar and the popup menu; the window owns one and wires them. Places and sizes are pixels at
// 96 dots per inch, relative to the parent's client area.
struct FormMainLayout {
    Q_DECLARE_TR_FUNCTIONS(FormMainLayout)

public:
    static constexpr int ClientWidth = 672;
    static constexpr int ClientHeight = 389;
    // "13 pixels high" as Windows measures a font: ascent plus descent. That is an em of 11
    // pixels, the size Qt sets, for the 8-point face meant and for the faces standing in for it.
    static constexpr int FontPixels = 11;
    // The status line's first line at its place in the client area, the second below it.
    static constexpr int StatusLineHeight = 16 * 2;

    // Creates the controls in `window`: the menu bar above the client area, its two panels and
    // what they hold, the status line and the popup menu, in the keyboard order. `compactStyle`
    // draws the speed, mode and brightness controls.
    void create(QWidget& window, QStyle* compactStyle);
    // The badge's limits on the speeds, the brightness, the texts and the graphic columns.
    void applyLimits(const BadgeLimits& limits) const;

    // The bar follows a transfer: a readback shows its steps in a range of its own.
    void showProgress(int done, int total, bool readback) const;
    // After an edit: whether the window differs from the badge at `path`, whose code page is
    // `codePage`; a full bar would say the badge holds what the window shows.
    void showEdited(const QString& path, int codePage, bool changed) const;
    // The messages and the brightness take edits, or are read-only and look it (greyed where
    // they stand) while an upload runs.
    void setEditable(bool editable) const;
    // A left or right click on message `message`'s icon puts the focus in its edit.
    void focusOnClick(int message, Qt::MouseButton button) const;

    std::array<QLineEdit*, BadgeDescriptor::TextSlots> textEdits() const;
    std::array<QSpinBox*, BadgeDescriptor::SlotCount> speedControls() const;
    std::array<QComboBox*, BadgeDescriptor::SlotCount> modeControls() const;
    std::array<ImageBox*, BadgeDescriptor::SlotCount> icons() const;

    QWidget* ClientArea = nullptr;
    QFrame* PanelData = nullptr;
    QLabel* TntLabelMessages = nullptr;
    QLabel* TntLabelSpeed = nullptr;
    QLabel* TntLabelMode = nullptr;
    ImageBox* Image1 = nullptr;
    ImageBox* Image2 = nullptr;
    ImageBox* Image3 = nullptr;
    ImageBox* Image4 = nullptr;
    ImageBox* Image5 = nullptr;
    ImageBox* Image6 = nullptr;
    QLineEdit* TntEdit1 = nullptr;
    QLineEdit* TntEdit2 = nullptr;
    QLineEdit* TntEdit3 = nullptr;
    QLineEdit* TntEdit4 = nullptr;
    KeyEdit* TntEdit5 = nullptr;
    KeyEdit* TntEdit6 = nullptr;
    DrawGrid* DrawGrid1 = nullptr;
    DrawGrid* DrawGrid2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;
    QSpinBox* SpinEdit4 = nullptr;
    QSpinBox* SpinEdit5 = nullptr;
    QSpinBox* SpinEdit6 = nullptr;
    QComboBox* ComboBoxMode1 = nullptr;
    QComboBox* ComboBoxMode2 = nullptr;
    QComboBox* ComboBoxMode3 = nullptr;
    QComboBox* ComboBoxMode4 = nullptr;
    QComboBox* ComboBoxMode5 = nullptr;
    QComboBox* ComboBoxMode6 = nullptr;
    QFrame* PanelSend = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* TntLabelLum = nullptr;
    QSpinBox* SpinEditLum = nullptr;
    QPushButton* TntButtonSend = nullptr;
    // What holds now, in words: under the send panel.
    StatusLine* Status = nullptr;

    // The menu bar above the client area, which holds the controls at their places.
    QMenuBar* MenuBar = nullptr;
    QAction* OpenFile = nullptr;
    // Save: to the file opened or saved last; Save As the first time.
    QAction* SaveLastFile = nullptr;
    QAction* SaveFile = nullptr;
    // Enabled while a draft of unsent edits is kept.
    QAction* RestoreEdits = nullptr;
    // Lets go of unsent edits that could not be kept when the badge went.
    QAction* DiscardEdits = nullptr;
    QAction* QuitProgram = nullptr;
    // Undo to Select All for the line that has the focus (see EditMenu).
    QMenu* EditingMenu = nullptr;
    QAction* UndoEdit = nullptr;
    QAction* RedoEdit = nullptr;
    QAction* CutEdit = nullptr;
    QAction* CopyEdit = nullptr;
    QAction* PasteEdit = nullptr;
    QAction* SelectAllEdit = nullptr;
    QAction* SendMessages = nullptr;
    QAction* ReadAgain = nullptr;
    // F6: the preview of what the badge will show, in a window of its own.
    QAction* ShowPreview = nullptr;
    // The font editor, then the LED fonts typed text is drawn with, one checked.
    QMenu* FontsMenu = nullptr;
    QAction* ShowManual = nullptr;
    QAction* ShowAbout = nullptr;

    QMenu* PopupMenu = nullptr;
    QAction* ClearContent = nullptr;
    QAction* ManualEdit = nullptr;
    QAction* PasteText = nullptr;
    QAction* PasteBitmap = nullptr;
    // One entry per built-in icon, its name as the entry's data.
    QMenu* InsertIcon = nullptr;
    QAction* N2 = nullptr;
    QAction* Font = nullptr;

private:
    void createPanelData(QStyle* compactStyle);
    void createPanelSend(QStyle* compactStyle);
    void createComponents(QWidget& window);
    void createMenuBar(QWidget& window);
    void createEditMenu();
    void setKeyboardOrder(QWidget& window) const;
};
