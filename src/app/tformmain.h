#pragma once

#include "badgecontent.h"
#include "columnline.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

struct BadgeDescriptor;
class BadgeSession;
class DrawGrid;
class GraphicLine;
class HidBackend;
class ImageBox;
class KeyEdit;
class QAction;
class QCloseEvent;
class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QSettings;
class PreviewWindow;
class QMimeData;
class QPainter;
class QProgressBar;
class QueuedInput;
class QPushButton;
class QSpinBox;
class QStyle;
class ReportChannel;
class StatusLine;
class TFormEdit;
class TFormFonts;
class THidController;
class UnsentDraft;
class THidDevice;

// The program's one top-level window: the six messages with their speeds and modes, the
// brightness, the upload controls, and the state the badge link works on.
class TFormMain : public QWidget
{
    Q_OBJECT
public:
    static constexpr int GraphicBufferSize = ColumnLine::BufferSize;
    static constexpr int TextMessages = 4;
    static constexpr int Messages = 6;

    using GraphicBuffer = std::array<std::uint8_t, GraphicBufferSize>;

    // Lists devices through `backend`, which must outlive the window.
    explicit TFormMain(HidBackend& backend, QWidget* parent = nullptr);
    ~TFormMain() override;

    // The dialogs are created after this window; they arrive here before it is shown.
    void setDialogs(TFormEdit* formEdit, TFormFonts* formFonts);

    void FormCreate();
    // Checks a held badge in while the controller can still release it quietly.
    void FormDestroy();
    void HidControllerArrival(THidDevice* HidDev);
    // Lets go of the held badge when it is gone, empties the window and looks for another.
    void HidControllerDeviceUnplug(THidDevice* HidDev);
    // Back to the defaults; limits, the panels and the held badge stay as they are.
    void ResetMessages();
    bool IsBadgeDevice(THidDevice* HidDev);
    // Takes up the first badge found and starts reading back what it holds; when that has ended
    // the window shows it, or on failure stays at its defaults with the badge held.
    void ReadBadge();
    // Starts writing the brightness and all six messages into the held badge; the window takes
    // no input until that has ended.
    void ButtonSendClick();
    // Ends the program at once, or, while an upload runs, once it has ended whole, the bar moving
    // meanwhile; asked again, the upload ends after the transfer under way. Closing the window
    // and the termination signals come here.
    void quitWhenIdle();
    // A preview cell is red where its column is used and lights that row, else background.
    void DrawGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect);
    void DrawGrid2DrawCell(QPainter& painter, int col, int row, const QRect& rect);

    // Messages 5 and 6: typing, keys, focus and the preview's context menu.
    void TntEdit5Change();
    void TntEdit6Change();
    void TntEdit5KeyPress(QChar key);
    void TntEdit6KeyPress(QChar key);
    void TntEdit5KeyDown(int key, Qt::KeyboardModifiers shift);
    void TntEdit6KeyDown(int key, Qt::KeyboardModifiers shift);
    void TntEdit5Enter();
    void TntEdit6Enter();
    void TntEdit5Exit();
    void TntEdit6Exit();
    void DrawGrid1Enter();
    void DrawGrid2Enter();
    void Image5MouseDown(Qt::MouseButton button);
    void Image6MouseDown(Qt::MouseButton button);
    void PopupMenuPopup();
    void ClearContentClick();
    void ManulEditClick();
    void PasteTextClick();
    void PasteBitmapClick();
    // Appends the icon named `name` to the line the menu was opened on, as a typed glyph is.
    void insertIconClick(const QString& name);
    void ShowGraphicEnd1();
    void ShowGraphicEnd2();
    void EditGraphic1();
    void EditGraphic2();
    void PasteBitmap1();
    void PasteBitmap2();
    void FontClick();

    // Message files, as glowtag-cli dumps and sends them: Ctrl+O fills every control from one
    // under the same rules as `send` (nothing is sent until Send; a refused file changes
    // nothing), Ctrl+S saves what Send would write, once a badge has been read. A file opened
    // without a badge is checked and applied when one has been read.
    void openMessageFile();
    void saveMessageFile();
    bool openMessageFileFrom(const QString& path);
    bool saveMessageFileTo(const QString& path);
    // Ctrl+Shift+O: the edits kept when a badge went, or the program was ended, with none sent,
    // opened as Ctrl+O opens a file; the draft goes once they are back.
    void restoreUnsentEdits();
    // Whether the window's content differs from what the badge last held, read or sent.
    bool hasUnsentEdits();
    // F5: the held badge read back anew; unsent edits are kept as a draft first.
    void readAgain();
    // F6: the preview shown or hidden, which is remembered for the next start.
    void setPreviewShown(bool shown);
    // The preview plays the messages as they are now; with `onlySlot`, that message alone.
    void refreshPreview(int onlySlot = -1);

    // Bytes a text message can take at most.
    static constexpr int TextBufferSize = 2048;
    // Whether the active code page stores `c` as a byte other than 0 and reads it back as `c`.
    bool IsEncodable(char16_t c);
    // Drops from `edit` every character IsEncodable refuses; the caret keeps its place among
    // the characters that stay.
    void TntEditChange(QLineEdit* edit);
    // Writes `text` in the active code page to `buffer` (TextBufferSize bytes) and returns the
    // byte count; 0 when the text does not fit or no code page is at hand.
    int EncodeText(const QString& text, std::uint8_t* buffer);
    // The text of the first `count` bytes in the active code page.
    QString DecodeText(const std::uint8_t* bytes, std::uint16_t count);
    // A left or right click on a text message's icon puts the input focus in its edit.
    void Image1MouseDown(Qt::MouseButton button);
    void Image2MouseDown(Qt::MouseButton button);
    void Image3MouseDown(Qt::MouseButton button);
    void Image4MouseDown(Qt::MouseButton button);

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
    QWidget* ClientArea = nullptr;
    QAction* OpenFile = nullptr;
    QAction* SaveFile = nullptr;
    QAction* RestoreEdits = nullptr;
    QAction* QuitProgram = nullptr;
    QAction* SendMessages = nullptr;
    QAction* ReadAgain = nullptr;
    // F6: the preview of what the badge will show, in a window of its own.
    QAction* ShowPreview = nullptr;
    PreviewWindow* Preview = nullptr;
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

    GraphicBuffer Graphic1{};
    GraphicBuffer Graphic2{};
    std::int32_t Graphic1Len = 0;
    std::int32_t Graphic2Len = 0;
    std::uint8_t HeaderFlags = 0;
    THidDevice* HidDevice = nullptr;
    // The device list, the held badge, its report channel and the transfer under way.
    std::unique_ptr<BadgeSession> Session;
    // The session's device list and its channel to the held badge, whose descriptor gives the
    // badge's limits.
    THidController* HidController = nullptr;
    ReportChannel* Channel = nullptr;
    // Messages 5 and 6 as they are edited.
    std::unique_ptr<GraphicLine> Line1;
    std::unique_ptr<GraphicLine> Line2;
    // The screen point at which the context menu was last opened.
    QPoint PopupPoint;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Shared by the speed, mode and brightness controls; owned by the window.
    QStyle* CompactStyle = nullptr;
    // What the badge held when it was last read or sent, as collectContent gives it.
    BadgeContent heldContent;
    bool heldKnown = false;
    // The controls are being filled, not edited.
    bool showingContent = false;
    // The question on closing was answered with Discard, or the edits were saved.
    bool mayClose = false;
    // A message file opened with no badge read, to be applied to the next one.
    QString pendingFile;

    void sessionEnded(bool succeeded);
    void showTransferProgress(int done, int total);
    void readbackEnded(bool read, bool signatureMissing);
    void uploadEnded(bool sent);
    void setKeyboardOrder();
    void connectTextLines();
    void connectGraphicLines();
    // The line whose preview holds the point where the context menu opened; nullptr for none.
    GraphicLine* popupTarget() const;
    void typeInto(GraphicLine& line);
    // Draws `text` into `line` with the active LED font; the status line names what it cannot
    // draw.
    void drawText(GraphicLine& line, const QString& text);
    void keyDown(GraphicLine& line, int key, Qt::KeyboardModifiers shift);
    void editGraphic(GraphicLine& line);
    void pasteBitmap(GraphicLine& line);
    // A picture not 7 rows high is fitted to them or cut, as the user chooses; `path` is the
    // picture's file, if it came as one.
    void placePicture(GraphicLine& line, const QImage& picture, const QString& path);
    void cutPicture(GraphicLine& line, const QImage& picture, const QString& path);
    void placePictureFile(GraphicLine& line, const QString& path);
    // 5 or 6.
    int messageOf(const GraphicLine& line) const;
    // The icons' entries are drawn the first time the menu opens, not at start-up.
    void fillIconsMenu();
    void openPopupMenu(DrawGrid* grid, const QPoint& viewportPos);
    // A message file dropped anywhere opens; a picture dropped on a graphic line is pasted.
    void dropOnWindow(const QMimeData& data);
    void dropOnLine(GraphicLine& line, const QMimeData& data);
    QFileDialog* fileDialog(const QString& caption);
    void applyLimits(const BadgeDescriptor& descriptor);
    // Why no badge is held: the first device with the badge's identifiers that cannot be used,
    // else that none is plugged in.
    void showDeviceProblems();
    void showContent(const BadgeContent& content);
    BadgeContent collectContent();
    // What the badge holds now is what the window shows.
    void rememberHeld();
    // After each edit: the status line and the bar tell whether the window differs from the badge.
    void contentEdited();
    // The unsent edits saved as a draft in the user's data folder; false when that failed.
    bool keepUnsentEdits();
    // Keeps unsent edits as a draft, lets the held badge go, empties the window and takes up the
    // first badge there is (the same one again, when it is still plugged in).
    void releaseBadge();
    UnsentDraft unsentDraft() const;
    // Closing with unsent edits: Send, Save as message file, Discard or Cancel.
    void askBeforeClosing();
    // While a graphic line has the focus, the status line counts its columns.
    void showColumnsInUse();
    void connectMenuBar();
    // The user's data folder: the font store's, where drafts, the preview's state and the LED
    // fonts are kept.
    QString dataFolder() const;
    // Where the preview's state is kept: open or closed, and the display's width.
    QSettings previewSettings() const;
    // The Fonts menu as it is now: the font editor, then each LED font, the active one checked.
    void fillFontsMenu();
    void showManual();
    void showGraphic(const QByteArray& columns, GraphicBuffer& buffer, std::int32_t& length,
                     DrawGrid* grid);
    static void paintPreviewCell(QPainter& painter, const QRect& rect, bool lit,
                                 const DrawGrid* grid);

    std::array<QLineEdit*, TextMessages> textEdits() const;
    std::array<QSpinBox*, Messages> speedControls() const;
    std::array<QComboBox*, Messages> modeControls() const;

    HidBackend& Backend;
    // The progress bar's range outside a readback, which shows the steps in its own.
    int barMaximum = 0;
    std::unique_ptr<QueuedInput> inputDuringUpload;
    // The program ends once the upload under way has ended.
    bool quitAfterUpload = false;
    TFormEdit* FormEdit = nullptr;
    TFormFonts* FormFonts = nullptr;
};
