/*
 * Runs the window that edits a badge's messages: it finds a badge, reads it back into the
 * controls, follows the edits and writes them out again. A badge is taken up in ReadBadge and let
 * go in releaseBadge; between the two, transfers report back through sessionEnded, which leads to
 * readbackEnded or uploadEnded. HidDevice is the shared sign that a badge is held, and most
 * decisions rest on it together with Session->busy() and unkept->holding(). Changes to the
 * controls pass through EditedContent, whose changed signal refreshes the preview and compares the
 * window with what was last remembered of the badge.
 */
#include "tformmain.h"

#include "badgecontent.h"
#include "badgeinuseretry.h"
#include "badgelimits.h"
#include "badgesession.h"
#include "compactcontrolstyle.h"
#include "contentcontrols.h"
#include "draftkeeper.h"
#include "drawgrid.h"
#include "dropfilter.h"
#include "editedcontent.h"
#include "editmenu.h"
#include "graphicmessages.h"
#include "imagebox.h"
#include "keyedit.h"
#include "linemenu.h"
#include "messagefileactions.h"
#include "previewhost.h"
#include "programending.h"
#include "screenplacement.h"
#include "statusline.h"
#include "textlines.h"
#include "tformfonts.h"
#include "unkeptedits.h"
#include "unsentdraft.h"
#include "unsentedits.h"
#include "uploadrun.h"
#include "usualbadge.h"
#include "windowfont.h"
#include "windowmenus.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

// The order of construction matters. Some parts take references to parts made before them, while
// several lambdas reach members made further down: content reads contentControls, noBadge asks
// unkept, ending saves through files. Such a lambda must not be called until the member it uses
// exists.
TFormMain::TFormMain(HidBackend& backend, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      Backend(backend)
{
    setObjectName(QStringLiteral("FormMain"));
    // The two literals are joined at compile time, so GLOWTAG_VERSION has to be a string literal
    // itself.
    setWindowTitle(QStringLiteral("Glowtag V" GLOWTAG_VERSION));
    setFont(
        WindowFont::sansSerif(QStringLiteral("Microsoft Sans Serif"), FormMainLayout::FontPixels));
    // The speed, mode and brightness controls are too small for the usual buttons and their text.
    auto* compactStyle = new CompactControlStyle;
    // A widget does not take ownership of the style it is given, so the window becomes its parent
    // and deletes it.
    compactStyle->setParent(this);
    ui.create(*this, compactStyle);
    // Centred on the desktop without panels and docks; a window larger than the screen (a high
    // scale on a small screen) keeps its title bar on it.
    if (const QScreen* desktop = QGuiApplication::primaryScreen())
        move(ScreenPlacement::centredWithin(size(), desktop->availableGeometry()));
    Session = std::make_unique<BadgeSession>(backend);
    // Both pointers lead into Session and do not own anything; they are set before noBadge, which
    // takes the controller by reference.
    HidController = &Session->controller();
    Channel = &Session->channel();
    content = std::make_unique<EditedContent>([this] { return contentControls->read(); });
    textLines = std::make_unique<TextLines>(ui, *content, dialogs);
    unsent = std::make_unique<UnsentEdits>(ui.Status, [this] { return dialogs.dataFolder(); });
    unsent->followDraft([this](bool kept) { ui.RestoreEdits->setEnabled(kept); });
    // The conditions are tested when the retry calls, not when it was set up: by then an arrival
    // may have taken up a badge, or edits may be held that a new readback would overwrite.
    noBadge = std::make_unique<BadgeInUseRetry>(ui.Status, backend, *HidController, [this] {
        if (!HidDevice && !unkept->holding())
            ReadBadge();
    });
    upload = std::make_unique<UploadRun>(ui, *Session, *unsent);
    // The keeper gets functions instead of values, so that a draft is made from the content and
    // limits of the moment it is kept.
    drafts = std::make_unique<DraftKeeper>(
        *content, *unsent, ui.Status,
        DraftKeeper::Window{[this] { return hasUnsentEdits(); }, [this] { return badgeContent(); },
                            [this] { return editsDescriptor(); }});
    unkept = std::make_unique<UnkeptEdits>(ui, *drafts,
                                           [this](bool draftKept) { readNextBadge(draftKept); });
    ending = std::make_unique<ProgramEnding>(
        *Session, *upload, *drafts,
        ProgramEnding::Window{this, [this] { return hasUnsentEdits(); },
                              [this] { ButtonSendClick(); },
                              [this](const std::function<void()>& saved) { files->save(saved); }});
    // The graphic lines are handed the window's own buffers, Graphic1 and Graphic2, so these
    // arrays must stay where they are for as long as graphics lives.
    graphics = std::make_unique<GraphicMessages>(ui, Graphic1.data(), Graphic1Len, Graphic2.data(),
                                                 Graphic2Len, *content, *unsent, dialogs, this);
    contentControls = std::make_unique<ContentControls>(ui, *graphics, *textLines, HeaderFlags);
    popup = std::make_unique<LineMenu>(ui, *graphics);
    files = std::make_unique<MessageFileActions>(
        ui, *graphics, *unsent, dialogs,
        MessageFileActions::Window{this, [this] { return badgeContent(); },
                                   [this] { return editsDescriptor(); },
                                   [this](const BadgeContent& opened) { showContent(opened); },
                                   [this] { return hasUnsentEdits(); }});
    // Without a badge the preview shows what the usual badge would.
    previewHost = std::make_unique<PreviewHost>(
        *content, dialogs, ui.ShowPreview,
        [this] { return HidDevice ? Channel->descriptor() : usualBadge(UsualCodePage); }, this);
    menus = std::make_unique<WindowMenus>(
        ui, dialogs, this, [this] { FontClick(); }, [this] { previewHost->refresh(); });
    editMenu = std::make_unique<EditMenu>(ui, *graphics, *content);
    connectControls();
    connectGraphicLines();
    FormCreate();
}

TFormMain::~TFormMain()
{
    FormDestroy();
    // The controls go while the window is still whole: on their way out they may call its
    // handlers (focus leaving a key edit does).
    delete ui.PanelData;
    // A deleted child takes itself off its parent's list, so the QWidget destructor that runs
    // later does not delete the panels a second time.
    delete ui.PanelSend;
}

// TextLines keeps a reference to this same struct, so filling it here is enough to give it a code
// page. The parts called afterwards are told explicitly, and only once both pointers are in place.
void TFormMain::setDialogs(TFormEdit* formEdit, TFormFonts* formFonts)
{
    dialogs.edit = formEdit;
    dialogs.fonts = formFonts;
    menus->dialogsMade();
    previewHost->restore();
    unsent->followDraftFolder();
}

void TFormMain::connectControls()
{
    connect(HidController, &THidController::OnArrival, this, &TFormMain::HidControllerArrival);
    connect(HidController, &THidController::OnDeviceUnplug, this,
            &TFormMain::HidControllerDeviceUnplug);
    connect(Session.get(), &BadgeSession::ended, this, &TFormMain::sessionEnded);
    connect(Session.get(), &BadgeSession::progress, this, &TFormMain::showTransferProgress);
    connect(content.get(), &EditedContent::changed, this, &TFormMain::contentChanged);
    connect(ui.TntButtonSend, &QPushButton::clicked, this, &TFormMain::ButtonSendClick);
    connect(ui.Font, &QAction::triggered, this, &TFormMain::FontClick);
    // textChanged also follows setText, so the text the program sets passes the same filter; a
    // text the filter replaces comes back here as an edit of its own.
    for (QLineEdit* edit : ui.textEdits())
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { TntEditChange(edit); });
    // Speeds, modes and the brightness hold no text to filter, so they report straight to the
    // content, whereas a text line reports through TntEditChange first.
    for (QSpinBox* spin : ui.speedControls())
        connect(spin, &QSpinBox::valueChanged, content.get(), &EditedContent::edited);
    for (QComboBox* mode : ui.modeControls())
        connect(mode, &QComboBox::currentIndexChanged, content.get(), &EditedContent::edited);
    connect(ui.SpinEditLum, &QSpinBox::valueChanged, content.get(), &EditedContent::edited);
    const std::array<void (TFormMain::*)(Qt::MouseButton), BadgeDescriptor::SlotCount> clicks{
        &TFormMain::Image1MouseDown, &TFormMain::Image2MouseDown, &TFormMain::Image3MouseDown,
        &TFormMain::Image4MouseDown, &TFormMain::Image5MouseDown, &TFormMain::Image6MouseDown};
    // Handlers are picked by position: icons()[0] gets Image1MouseDown, which passes on message 1,
    // and icons()[5] gets Image6MouseDown. The table and icons() must keep the same order.
    for (int message = 0; message < BadgeDescriptor::SlotCount; ++message)
        connect(ui.icons()[message], &ImageBox::mousePressed, this, clicks[message]);
    connect(ui.OpenFile, &QAction::triggered, this, [this] { files->open(); });
    connect(ui.SaveLastFile, &QAction::triggered, this,
            [this] { files->saveAgain([this] { unkept->letGo(); }); });
    connect(ui.SaveFile, &QAction::triggered, this,
            [this] { files->save([this] { unkept->letGo(); }); });
    connect(ui.DiscardEdits, &QAction::triggered, this, [this] { unkept->letGo(); });
    connect(ui.RestoreEdits, &QAction::triggered, this, [this] { files->restoreDraft(); });
    connect(ui.QuitProgram, &QAction::triggered, this, &QWidget::close);
    connect(ui.SendMessages, &QAction::triggered, this, &TFormMain::ButtonSendClick);
    connect(ui.ReadAgain, &QAction::triggered, this, &TFormMain::readAgain);
    connect(ui.ShowPreview, &QAction::triggered, this, &TFormMain::setPreviewShown);
    new DropFilter(this, [this](const QMimeData& data) { files->dropOnWindow(data); });
    // A file dropped on a text line opens as on the window, instead of typing its address.
    for (QLineEdit* edit : ui.textEdits())
        new DropFilter(edit, [this](const QMimeData& data) { files->dropOnWindow(data); });
}

void TFormMain::connectGraphicLines()
{
    ui.DrawGrid1->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        DrawGrid1DrawCell(painter, col, row, rect);
    });
    ui.DrawGrid2->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        DrawGrid2DrawCell(painter, col, row, rect);
    });
    // A file dropped on a line that is no picture fills the window as on the window itself.
    for (GraphicLine* line : {&graphics->line5(), &graphics->line6()})
        new DropFilter(line->preview()->viewport(), [this, line](const QMimeData& data) {
            // Tested from left to right: with the data panel disabled the drop is ignored
            // altogether; otherwise the line is asked first, and the file handling gets only what
            // the line did not take.
            if (ui.PanelData->isEnabled() && !graphics->drop(*line, data))
                files->dropOnWindow(data);
        });
    connect(ui.TntEdit5, &QLineEdit::textChanged, this, &TFormMain::TntEdit5Change);
    connect(ui.TntEdit6, &QLineEdit::textChanged, this, &TFormMain::TntEdit6Change);
    connect(ui.TntEdit5, &KeyEdit::keyPress, this, &TFormMain::TntEdit5KeyPress);
    connect(ui.TntEdit6, &KeyEdit::keyPress, this, &TFormMain::TntEdit6KeyPress);
    connect(ui.TntEdit5, &KeyEdit::keyDown, this, &TFormMain::TntEdit5KeyDown);
    connect(ui.TntEdit6, &KeyEdit::keyDown, this, &TFormMain::TntEdit6KeyDown);
    connect(ui.TntEdit5, &KeyEdit::entered, this, &TFormMain::TntEdit5Enter);
    connect(ui.TntEdit6, &KeyEdit::entered, this, &TFormMain::TntEdit6Enter);
    connect(ui.TntEdit5, &KeyEdit::exited, this, &TFormMain::TntEdit5Exit);
    connect(ui.TntEdit6, &KeyEdit::exited, this, &TFormMain::TntEdit6Exit);
    connect(ui.DrawGrid1, &DrawGrid::focusEntered, this, &TFormMain::DrawGrid1Enter);
    connect(ui.DrawGrid2, &DrawGrid::focusEntered, this, &TFormMain::DrawGrid2Enter);
    connect(ui.PopupMenu, &QMenu::aboutToShow, this, &TFormMain::PopupMenuPopup);
    connect(ui.ClearContent, &QAction::triggered, this, &TFormMain::ClearContentClick);
    connect(ui.ManualEdit, &QAction::triggered, this, &TFormMain::ManulEditClick);
    connect(ui.PasteText, &QAction::triggered, this, &TFormMain::PasteTextClick);
    connect(ui.PasteBitmap, &QAction::triggered, this, &TFormMain::PasteBitmapClick);
}

// Clears the buffers in place and forgets the badge without checking it in, so it may run only
// while no badge is checked out, as at the end of the constructor.
void TFormMain::FormCreate()
{
    HidDevice = nullptr;
    Graphic1.fill(0);
    Graphic2.fill(0);
    Graphic1Len = 0;
    Graphic2Len = 0;
}

// The retry is stopped first because its callback can call ReadBadge, which would check a badge
// out again during the shutdown. The badge is checked in only after the session has been stopped,
// and HidDevice is cleared last.
void TFormMain::FormDestroy()
{
    // A readback under way ends within one wait, an upload once it is written whole; neither shows
    // anything any more.
    noBadge->stop();
    Session->stop();
    upload->release();
    Session->checkIn();
    HidDevice = nullptr;
}

// Three cases: with a badge held an arrival changes nothing; with none held and no edits waiting,
// the window looks for a badge; with edits waiting, they are offered for keeping again before
// anything may replace them.
void TFormMain::HidControllerArrival(THidDevice*)
{
    // Any arrival may have brought a badge; which device arrived does not matter.
    if (!HidDevice && !unkept->holding())
        ReadBadge();
    else if (!HidDevice)
        unkept->keepAgain();
}

void TFormMain::HidControllerDeviceUnplug(THidDevice* HidDev)
{
    // With no badge held HidDevice is null, so each device that goes ends up in this branch and
    // the held-badge path below is not taken.
    if (HidDev != HidDevice) {
        // The device that went may have been the one the status line spoke of.
        if (!HidDevice && !unkept->holding())
            noBadge->explain();
        return;
    }
    releaseBadge();
}

// The order is strict. Whether there are unsent edits, the draft and the copy of the descriptor
// all depend on the badge still being held, so they come before checkIn and before HidDevice is
// cleared. The panels are disabled before another badge is looked for, and readbackEnded enables
// them again.
void TFormMain::releaseBadge()
{
    // Kept while the badge's descriptor still says what the edits may hold, else held, greyed.
    const bool unsentNow = hasUnsentEdits();
    // keepNow is called only when there is something to keep. Without edits kept is false and
    // nothing is held; with edits and a written draft it is true and the next badge is told so;
    // with edits and no draft they are held in the window, and no other badge is read over them.
    const bool kept = unsentNow && drafts->keepNow();
    if (unsentNow && !kept)
        unkept->hold(Channel->descriptor(), drafts->error());
    drafts->letGo();
    Session->checkIn();
    HidDevice = nullptr;
    unsent->forget();
    ui.PanelData->setEnabled(false);
    ui.PanelSend->setEnabled(false);
    dialogs.reject();
    if (!unkept->holding())
        readNextBadge(kept);
}

void TFormMain::readNextBadge(bool draftKept)
{
    ResetMessages();
    ui.ProgressBar->setValue(0);
    ReadBadge();
    // ReadBadge sets HidDevice at once, long before a readback ends, so this already tells whether
    // a badge was found. The note about the draft comes last, so that it follows what ReadBadge
    // said about finding none.
    if (draftKept && !HidDevice)
        ui.Status->showDraftKept(unsent->draft().savedAt().time());
}

void TFormMain::ResetMessages()
{
    content->fill([this] { contentControls->reset(); });
}

bool TFormMain::IsBadgeDevice(THidDevice* HidDev)
{
    // The null test comes first because the descriptor check takes the device by reference.
    return HidDev && BadgeDescriptor::isBadgeDevice(*HidDev);
}

// Starting a readback takes several steps, tried in order: the session must be able to read, the
// font dialog must exist, the badge's code page must be set, and the job must start. The first
// that fails skips the rest and goes to readbackEnded(false, false), the same end a failed
// transfer reaches, with the badge still checked out.
void TFormMain::ReadBadge()
{
    if (!Session->checkOut([this](THidDevice* device) { return IsBadgeDevice(device); })) {
        noBadge->explain();
        return;
    }
    HidDevice = Session->device();
    ui.Status->showReading(HidDevice->path());
    const BadgeDescriptor& descriptor = Channel->descriptor();
    // Limits are applied before any content is shown, so that the controls already have this
    // badge's ranges when the readback fills them.
    ui.applyLimits(BadgeLimits::of(descriptor));
    // Taken after the limits and before the job starts: progress of a readback changes the bar's
    // range, and readbackEnded puts this one back.
    barMaximum = ui.ProgressBar->maximum();
    // The code page is switched here, before the job, so that the worker never touches the font
    // store.
    if (!Session->reading() || !dialogs.fonts ||
        !dialogs.fonts->SetCodePage(descriptor.CodePageIndex) || !Session->startReadback())
        readbackEnded(false, false);
}

// Both kinds of transfer end in this one slot, and the outcome tells them apart; a transfer that
// is neither is passed over.
void TFormMain::sessionEnded(bool succeeded)
{
    const BadgeSession::Outcome& outcome = Session->outcome();
    if (outcome.transfer == BadgeSession::Transfer::Readback)
        readbackEnded(succeeded, outcome.signatureMissing);
    else if (outcome.transfer == BadgeSession::Transfer::Upload)
        uploadEnded(succeeded);
}

void TFormMain::showTransferProgress(int done, int total)
{
    ui.showProgress(done, total, Session->outcome().transfer == BadgeSession::Transfer::Readback);
}

void TFormMain::readbackEnded(bool read, bool signatureMissing)
{
    // If the bar ran to 100 and the readback counted 12 steps, it returns to 0 to 100 here. When
    // ReadBadge comes here without having started a job, the same range is simply set again.
    ui.ProgressBar->setRange(0, barMaximum);
    ui.ProgressBar->setValue(0);
    const BadgeDescriptor& descriptor = Channel->descriptor();
    if (!read) {
        ResetMessages();
        // On false the method ends here: nothing is remembered, no draft is offered, the panels
        // stay as they were and a pending file is not opened.
        if (!ui.Status->showReadbackFailed(HidDevice->path(), BadgeLimits::of(descriptor),
                                           signatureMissing))
            return;
    } else {
        showContent(Session->outcome().content);
        ui.Status->showRead(HidDevice->path(), descriptor.CodePageIndex);
    }
    // The baseline is what the controls hold after filling, not the raw readback, so anything they
    // changed while being filled does not count as an edit. After a failed readback the defaults
    // are the baseline. The pending file is opened last, so that what it changes is measured
    // against this baseline.
    unsent->remember(content->value());
    unsent->offerDraft(HidDevice->path());
    ui.PanelData->setEnabled(true);
    ui.PanelSend->setEnabled(true);
    files->openPending();
}

void TFormMain::showContent(const BadgeContent& shown)
{
    content->fill([this, &shown] { contentControls->show(shown); });
}

BadgeContent TFormMain::badgeContent() const
{
    // The content holds the lines as text; encoded() puts in the bytes, including the original
    // ones of a line nobody changed.
    return textLines->encoded(content->value());
}

bool TFormMain::hasUnsentEdits() const
{
    // Held edits count even though their badge is gone. Otherwise a badge is needed: without one
    // there is nothing to differ from, and the answer is false whatever the controls show.
    return unkept->holding() || (HidDevice && unsent->differ(content->value()));
}

BadgeDescriptor TFormMain::editsDescriptor() const
{
    // While releaseBadge keeps a draft HidDevice is still set, so the draft gets the live
    // descriptor; after that the one stored with the held edits answers.
    return HidDevice ? Channel->descriptor() : unkept->descriptor();
}

void TFormMain::contentChanged(bool byUser)
{
    previewHost->refresh();
    // The preview has followed by now; the rest needs an edit by the user, a held badge, a
    // remembered baseline and no transfer under way, whose progress and status would otherwise be
    // overwritten.
    if (!byUser || !HidDevice || !unsent->knows() || Session->busy())
        return;
    // Worked out anew after each edit, so a change taken back by hand, "A" to "AB" to "A", is
    // reported as unchanged again.
    const bool changed = hasUnsentEdits();
    ui.showEdited(HidDevice->path(), Channel->descriptor().CodePageIndex, changed);
    graphics->showColumnsInUse();
}

void TFormMain::ButtonSendClick()
{
    // Tested here and not left to the button's state, since the menu action and the end of the
    // program call this method too.
    if (!HidDevice || Session->busy())
        return;
    // Read once more: what is written must be what the controls and the line buffers hold.
    content->reread();
    // The result is dropped on purpose: an upload that starts reports its end through
    // sessionEnded, which calls uploadEnded.
    static_cast<void>(upload->start(badgeContent()));
}

void TFormMain::endBySignal()
{
    ending->signalled();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    // An event that is not accepted leaves the window open.
    event->setAccepted(ending->mayClose());
}

void TFormMain::uploadEnded(bool sent)
{
    const BadgeContent& written = Session->outcome().content;
    content->fill([this, &written] {
        graphics->line5().keepSent(written.messages[BadgeDescriptor::TextSlots].payload);
        graphics->line6().keepSent(written.messages[BadgeDescriptor::TextSlots + 1].payload);
    });
    const bool quit = upload->ended(sent, content->value());
    // The draft is brought up to date before the program may quit below. ending is asked only when
    // the upload wants to quit, and the window quits by itself only if ending returns false.
    drafts->keepNow();
    if (quit && !ending->uploadEnded())
        QCoreApplication::quit();
}

void TFormMain::DrawGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect)
{
    graphics->line5().paintCell(painter, col, row, rect);
}

void TFormMain::DrawGrid2DrawCell(QPainter& painter, int col, int row, const QRect& rect)
{
    graphics->line6().paintCell(painter, col, row, rect);
}

void TFormMain::TntEdit5Change()
{
    graphics->typeInto(graphics->line5());
}

void TFormMain::TntEdit6Change()
{
    graphics->typeInto(graphics->line6());
}

void TFormMain::TntEdit5KeyPress(QChar key)
{
    graphics->keyPress(graphics->line5(), key);
}

void TFormMain::TntEdit6KeyPress(QChar key)
{
    graphics->keyPress(graphics->line6(), key);
}

void TFormMain::TntEdit5KeyDown(int key, Qt::KeyboardModifiers)
{
    graphics->keyDown(graphics->line5(), key);
}

void TFormMain::TntEdit6KeyDown(int key, Qt::KeyboardModifiers)
{
    graphics->keyDown(graphics->line6(), key);
}

void TFormMain::TntEdit5Enter()
{
    graphics->line5().showFocus(true);
    graphics->showColumnsInUse();
}

void TFormMain::TntEdit6Enter()
{
    graphics->line6().showFocus(true);
    graphics->showColumnsInUse();
}

void TFormMain::TntEdit5Exit()
{
    graphics->line5().showFocus(false);
}

void TFormMain::TntEdit6Exit()
{
    graphics->line6().showFocus(false);
}

// The grid only draws the message; its edit takes the typing, so the focus is passed on to it, as
// DrawGrid2Enter does for message 6.
void TFormMain::DrawGrid1Enter()
{
    ui.TntEdit5->setFocus(Qt::OtherFocusReason);
}

void TFormMain::DrawGrid2Enter()
{
    ui.TntEdit6->setFocus(Qt::OtherFocusReason);
}

// Messages count from 1 here and from 0 in the preview: a click on the icon of message 5 focuses
// its edit and refreshes the preview with 4.
void TFormMain::focusText(int message, Qt::MouseButton button)
{
    ui.focusOnClick(message, button);
    previewHost->refresh(message - 1);
}

void TFormMain::Image5MouseDown(Qt::MouseButton button)
{
    focusText(5, button);
}

void TFormMain::Image6MouseDown(Qt::MouseButton button)
{
    focusText(6, button);
}

void TFormMain::PopupMenuPopup()
{
    popup->aboutToShow();
}

void TFormMain::ClearContentClick()
{
    popup->clear();
}

void TFormMain::ManulEditClick()
{
    popup->manualEdit();
}

void TFormMain::PasteTextClick()
{
    popup->pasteText();
}

void TFormMain::PasteBitmapClick()
{
    popup->pasteBitmap();
}

void TFormMain::ShowGraphicEnd1()
{
    graphics->line5().showEnd();
}

void TFormMain::ShowGraphicEnd2()
{
    graphics->line6().showEnd();
}

void TFormMain::EditGraphic1()
{
    graphics->editGraphic(graphics->line5());
}

void TFormMain::EditGraphic2()
{
    graphics->editGraphic(graphics->line6());
}

void TFormMain::PasteBitmap1()
{
    graphics->pasteBitmap(graphics->line5());
}

void TFormMain::PasteBitmap2()
{
    graphics->pasteBitmap(graphics->line6());
}

// exec returns only when the dialog has been closed, so the refresh sees the fonts as they were
// left. Before setDialogs there is no dialog, and only the preview is refreshed.
void TFormMain::FontClick()
{
    if (dialogs.fonts)
        dialogs.fonts->exec();
    // The editor may have chosen another font or painted glyphs the texts are drawn with.
    previewHost->refresh();
}

// Ignored during a transfer, since releaseBadge would check the badge in while the transfer still
// uses it.
void TFormMain::readAgain()
{
    // What the window shows now is replaced by what the badge holds; unsent edits are kept.
    if (HidDevice && !Session->busy())
        releaseBadge();
}

void TFormMain::setPreviewShown(bool shown)
{
    previewHost->setShown(shown);
}

PreviewWindow* TFormMain::preview() const
{
    return previewHost->window();
}

bool TFormMain::IsEncodable(char16_t c)
{
    return textLines->isEncodable(c);
}

// Pasting "a", a character the page lacks and "b" makes two calls: in the first the filter puts
// "ab" in the line and returns true, so nothing is reported; the replacement triggers the second,
// where the filter finds nothing to drop and the edit is reported once.
void TFormMain::TntEditChange(QLineEdit* edit)
{
    if (!textLines->filter(edit))
        content->edited();
}

int TFormMain::EncodeText(const QString& text, std::uint8_t* buffer)
{
    return textLines->encode(text, buffer);
}

QString TFormMain::DecodeText(const std::uint8_t* bytes, std::uint16_t count)
{
    // The count gives the length, not a terminator, so zero bytes among the first count bytes are
    // passed on as well.
    return textLines->decode(QByteArray(reinterpret_cast<const char*>(bytes), count));
}

void TFormMain::Image1MouseDown(Qt::MouseButton button)
{
    focusText(1, button);
}

void TFormMain::Image2MouseDown(Qt::MouseButton button)
{
    focusText(2, button);
}

void TFormMain::Image3MouseDown(Qt::MouseButton button)
{
    focusText(3, button);
}

void TFormMain::Image4MouseDown(Qt::MouseButton button)
{
    focusText(4, button);
}
