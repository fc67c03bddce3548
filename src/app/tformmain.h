#pragma once

#include "columnline.h"
#include "formmainlayout.h"
#include "windowdialogs.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class BadgeInUseRetry;
class BadgeSession;
class ContentControls;
class DraftKeeper;
class EditMenu;
class EditedContent;
class GraphicLine;
class GraphicMessages;
class HidBackend;
class LineMenu;
class MessageFileActions;
class PreviewHost;
class PreviewWindow;
class ProgramEnding;
class QCloseEvent;
class QLineEdit;
class QPainter;
class ReportChannel;
class TextLines;
class TFormEdit;
class TFormFonts;
class THidController;
class THidDevice;
class UnkeptEdits;
class UnsentEdits;
class UploadRun;
class WindowMenus;
struct BadgeContent;
struct BadgeDescriptor;

// The program's one top-level window: the six messages with their speeds and modes, the
// brightness, the upload controls, and the state the badge link works on. It wires its parts;
// each handler hands its work to the part that does it.
class TFormMain : public QWidget
{
    Q_OBJECT
public:
    using GraphicBuffer = std::array<std::uint8_t, ColumnLine::BufferSize>;

    // Lists devices through `backend`, which must outlive the window.
    explicit TFormMain(HidBackend& backend, QWidget* parent = nullptr);
    ~TFormMain() override;

    // The dialogs are created after this window; they arrive here before it is shown.
    void setDialogs(TFormEdit* formEdit, TFormFonts* formFonts);
    const FormMainLayout& controls() const { return ui; }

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
    // SIGTERM, SIGINT or SIGHUP: the program ends, keeping unsent edits (see ProgramEnding).
    void endBySignal();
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
    void ShowGraphicEnd1();
    void ShowGraphicEnd2();
    void EditGraphic1();
    void EditGraphic2();
    void PasteBitmap1();
    void PasteBitmap2();
    void FontClick();
    // The context menu of the graphic lines, which acts on the line it was opened over.
    LineMenu& lineMenu() { return *popup; }
    // Messages 5 and 6, their caret and selection.
    GraphicMessages& graphicLines() { return *graphics; }

    // Message files opened and saved as Ctrl+O and Ctrl+S do it, once a path is chosen.
    MessageFileActions& messageFiles() { return *files; }
    // Whether the window's content differs from what the badge last held, read or sent.
    bool hasUnsentEdits() const;
    // F5: the held badge read back anew; unsent edits are kept as a draft first.
    void readAgain();
    // F6: the preview shown or hidden, which is remembered for the next start.
    void setPreviewShown(bool shown);
    PreviewWindow* preview() const;

    // Messages 1 to 4 (see TextLines).
    bool IsEncodable(char16_t c);
    void TntEditChange(QLineEdit* edit);
    // Writes `text` in the active code page to `buffer` (MessageText::MaxBytes bytes) and
    // returns the byte count; 0 when the text does not fit or no code page is at hand.
    int EncodeText(const QString& text, std::uint8_t* buffer);
    // The text of the first `count` bytes in the active code page.
    QString DecodeText(const std::uint8_t* bytes, std::uint16_t count);
    // A left or right click on a message's icon puts the input focus in its edit, and the
    // preview plays that message alone.
    void Image1MouseDown(Qt::MouseButton button);
    void Image2MouseDown(Qt::MouseButton button);
    void Image3MouseDown(Qt::MouseButton button);
    void Image4MouseDown(Qt::MouseButton button);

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectControls();
    void connectGraphicLines();
    void sessionEnded(bool succeeded);
    void showTransferProgress(int done, int total);
    void readbackEnded(bool read, bool signatureMissing);
    void uploadEnded(bool sent);
    // Keeps unsent edits as a draft, lets the held badge go, empties the window and takes up the
    // first badge there is (the same one again, when it is still plugged in); edits that cannot be
    // kept stay, greyed (see UnkeptEdits).
    void releaseBadge();
    // Empties the window and takes up the first badge there is.
    void readNextBadge(bool draftKept);
    // The limits the edits were made for: the held badge's, or the one that went.
    BadgeDescriptor editsDescriptor() const;
    // After each change of the content: the preview follows, and after an edit the status line
    // and the bar tell whether the window differs from the badge.
    void contentChanged(bool byUser);
    void showContent(const BadgeContent& content);
    // What Send writes: the content with its texts in the code page in force.
    BadgeContent badgeContent() const;
    void focusText(int message, Qt::MouseButton button);

    FormMainLayout ui;
    WindowDialogs dialogs;
    HidBackend& Backend;
    std::unique_ptr<EditedContent> content;
    std::unique_ptr<TextLines> textLines;
    std::unique_ptr<UnsentEdits> unsent;
    std::unique_ptr<DraftKeeper> drafts;
    std::unique_ptr<UnkeptEdits> unkept;
    std::unique_ptr<GraphicMessages> graphics;
    std::unique_ptr<ContentControls> contentControls;
    std::unique_ptr<LineMenu> popup;
    std::unique_ptr<MessageFileActions> files;
    std::unique_ptr<PreviewHost> previewHost;
    std::unique_ptr<WindowMenus> menus;
    std::unique_ptr<EditMenu> editMenu;
    // The progress bar's range outside a readback, which shows the steps in its own.
    int barMaximum = 0;
    std::unique_ptr<UploadRun> upload;
    std::unique_ptr<ProgramEnding> ending;
    std::unique_ptr<BadgeInUseRetry> noBadge;
};
