#include "tformmain.h"

#include "windowfont.h"

#include "badgecontent.h"
#include "badgedescriptor.h"
#include "badgediagnosis.h"
#include "badgelimits.h"
#include "badgepreview.h"
#include "badgesession.h"
#include "columnline.h"
#include "compactcontrolstyle.h"
#include "counted.h"
#include "drawgrid.h"
#include "drawntext.h"
#include "dropfilter.h"
#include "fitpicturedialog.h"
#include "formmainlayout.h"
#include "formmainmenu.h"
#include "glyphsource.h"
#include "graphicline.h"
#include "imagebox.h"
#include "keyedit.h"
#include "ledcolumn.h"
#include "ledicons.h"
#include "ledpicture.h"
#include "messagefile.h"
#include "messagetext.h"
#include "openedmessagefile.h"
#include "picturefile.h"
#include "previewwindow.h"
#include "queuedinput.h"
#include "reportchannel.h"
#include "screenplacement.h"
#include "statusline.h"
#include "tfontcontroller.h"
#include "tformedit.h"
#include "tformfonts.h"
#include "thidcontroller.h"
#include "thiddevice.h"
#include "undoablereplace.h"
#include "unsentdraft.h"
#include "usualbadge.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTime>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace
{
const QColor litColumnRow(255, 0, 0);

void resetGraphicMessage(QSpinBox* speed, QComboBox* mode, GraphicLine& line)
{
    speed->setValue(1);
    mode->setCurrentIndex(0);
    line.clear();
    line.showStart();
}

// The code page of the font store, or nullptr while the window has no store (only in tests).
const IsoCodePage* activeCodePage(const TFormFonts* fonts)
{
    return fonts && fonts->FontController ? &fonts->FontController->codePage() : nullptr;
}

void focusOnLeftOrRight(Qt::MouseButton button, QLineEdit* edit)
{
    if (button == Qt::LeftButton || button == Qt::RightButton)
        edit->setFocus(Qt::MouseFocusReason);
}

const QMimeData* clipboardData()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}
} // namespace

TFormMain::TFormMain(HidBackend& backend, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      Backend(backend)
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Glowtag V" GLOWTAG_VERSION));
    setFont(
        WindowFont::sansSerif(QStringLiteral("Microsoft Sans Serif"), FormMainLayout::FontPixels));
    // The speed, mode and brightness controls are too small for the usual buttons and their text.
    CompactStyle = new CompactControlStyle;
    CompactStyle->setParent(this);
    FormMainLayout::create(*this, CompactStyle);
    FormMainMenu::create(*this);
    // The menu bar goes above the client area, which keeps its size and its controls' places.
    const int menuHeight = MenuBar->sizeHint().height();
    MenuBar->setGeometry(0, 0, FormMainLayout::ClientWidth, menuHeight);
    ClientArea->move(0, menuHeight);
    // The status line's second line goes below the client area.
    Status->move(Status->x(), Status->y() + menuHeight);
    Status->raise();
    const int statusBelow = Status->geometry().bottom() + 1 - (ClientArea->geometry().bottom() + 1);
    setFixedSize(FormMainLayout::ClientWidth,
                 FormMainLayout::ClientHeight + menuHeight + std::max(statusBelow, 0));
    // Centred on the desktop without panels and docks; a window larger than the screen (a high
    // scale on a small screen) keeps its title bar on it.
    if (const QScreen* desktop = QGuiApplication::primaryScreen())
        move(ScreenPlacement::centredWithin(size(), desktop->availableGeometry()));
    Session = std::make_unique<BadgeSession>(backend);
    HidController = &Session->controller();
    Channel = &Session->channel();
    setKeyboardOrder();
    connectTextLines();
    connectGraphicLines();

    connect(HidController, &THidController::OnArrival, this, &TFormMain::HidControllerArrival);
    connect(HidController, &THidController::OnDeviceUnplug, this,
            &TFormMain::HidControllerDeviceUnplug);
    connect(Session.get(), &BadgeSession::ended, this, &TFormMain::sessionEnded);
    connect(Session.get(), &BadgeSession::progress, this, &TFormMain::showTransferProgress);
    connect(TntButtonSend, &QPushButton::clicked, this, &TFormMain::ButtonSendClick);
    connect(Font, &QAction::triggered, this, &TFormMain::FontClick);
    connectMenuBar();
    FormCreate();
}

TFormMain::~TFormMain()
{
    FormDestroy();
    // The controls go while the window is still whole: on their way out they may call its
    // handlers (focus leaving a key edit does).
    delete PanelData;
    delete PanelSend;
}

void TFormMain::setDialogs(TFormEdit* formEdit, TFormFonts* formFonts)
{
    FormEdit = formEdit;
    FormFonts = formFonts;
    // The preview comes back as it was left; it is made only when it is shown.
    if (previewSettings().value(QStringLiteral("open"), false).toBool())
        QTimer::singleShot(0, this, [this] { setPreviewShown(true); });
}

QString TFormMain::dataFolder() const
{
    return FormFonts && FormFonts->FontController ? FormFonts->FontController->FolderPath
                                                  : FontFolder::defaultPath();
}

QSettings TFormMain::previewSettings() const
{
    return QSettings(QDir(dataFolder()).filePath(QStringLiteral("Preview.ini")),
                     QSettings::IniFormat);
}

void TFormMain::setPreviewShown(bool shown)
{
    if (shown && !Preview) {
        Preview = new PreviewWindow(this);
        Preview->setDisplayWidth(
            previewSettings().value(QStringLiteral("width"), PreviewWindow::DefaultWidth).toInt());
        connect(Preview, &PreviewWindow::displayWidthChanged, this, [this](int columns) {
            previewSettings().setValue(QStringLiteral("width"), columns);
            refreshPreview();
        });
    }
    previewSettings().setValue(QStringLiteral("open"), shown);
    ShowPreview->setChecked(shown);
    if (!Preview)
        return;
    Preview->setVisible(shown);
    if (shown)
        refreshPreview();
}

void TFormMain::refreshPreview(int onlySlot)
{
    if (!Preview || !Preview->isVisible())
        return;
    BadgeContent content = collectContent();
    if (onlySlot >= 0) {
        for (int slot = 0; slot < Messages; ++slot) {
            if (slot != onlySlot)
                content.messages[slot] = {};
        }
    }
    const BadgeDescriptor descriptor = HidDevice ? Channel->descriptor() : usualBadge(1);
    // The chosen LED font as the font editor has it, glyphs not yet saved included.
    GlyphSource fonts(dataFolder());
    if (FormFonts && FormFonts->FontController)
        fonts.select(FormFonts->FontController->currentName(), FormFonts->FontController->Glyphs);
    Preview->play(BadgePreview::frames(content, descriptor, fonts, Preview->displayWidth()),
                  content.brightness, descriptor.MaxBrightness);
}

void TFormMain::setKeyboardOrder()
{
    QWidget* previous = nullptr;
    const auto edits = std::array<QLineEdit*, Messages>{TntEdit1, TntEdit2, TntEdit3,
                                                        TntEdit4, TntEdit5, TntEdit6};
    const auto speeds = speedControls();
    const auto modes = modeControls();
    for (int row = 0; row < Messages; ++row) {
        for (QWidget* widget : std::array<QWidget*, 3>{edits[row], speeds[row], modes[row]}) {
            if (previous)
                setTabOrder(previous, widget);
            previous = widget;
        }
    }
    setTabOrder(previous, SpinEditLum);
    setTabOrder(SpinEditLum, TntButtonSend);
}

void TFormMain::openPopupMenu(DrawGrid* grid, const QPoint& viewportPos)
{
    PopupPoint = grid->viewport()->mapToGlobal(viewportPos);
    PopupMenu->popup(PopupPoint);
}

std::array<QLineEdit*, TFormMain::TextMessages> TFormMain::textEdits() const
{
    return {TntEdit1, TntEdit2, TntEdit3, TntEdit4};
}

std::array<QSpinBox*, TFormMain::Messages> TFormMain::speedControls() const
{
    return {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5, SpinEdit6};
}

std::array<QComboBox*, TFormMain::Messages> TFormMain::modeControls() const
{
    return {ComboBoxMode1, ComboBoxMode2, ComboBoxMode3,
            ComboBoxMode4, ComboBoxMode5, ComboBoxMode6};
}

void TFormMain::FormCreate()
{
    HidDevice = nullptr;
    Graphic1.fill(0);
    Graphic2.fill(0);
    Graphic1Len = 0;
    Graphic2Len = 0;
}

void TFormMain::FormDestroy()
{
    // A readback under way ends within one wait, an upload once it is written whole; neither shows
    // anything any more.
    Session->stop();
    inputDuringUpload.reset();
    Session->checkIn();
    HidDevice = nullptr;
}

void TFormMain::HidControllerArrival(THidDevice*)
{
    // Any arrival may have brought a badge; which device arrived does not matter.
    if (!HidDevice)
        ReadBadge();
}

void TFormMain::HidControllerDeviceUnplug(THidDevice* HidDev)
{
    if (HidDev != HidDevice) {
        // The device that went may have been the one the status line spoke of.
        if (!HidDevice)
            showDeviceProblems();
        return;
    }
    releaseBadge();
}

void TFormMain::releaseBadge()
{
    // Saved while the badge's descriptor still says what the edits may hold.
    const bool kept = hasUnsentEdits() && keepUnsentEdits();
    Session->checkIn();
    HidDevice = nullptr;
    heldKnown = false;
    PanelData->setEnabled(false);
    PanelSend->setEnabled(false);
    // An open dialog ends as cancelled.
    if (FormFonts)
        FormFonts->reject();
    if (FormEdit)
        FormEdit->reject();
    ResetMessages();
    ProgressBar->setValue(0);
    ReadBadge();
    if (kept && !HidDevice)
        Status->showDraftKept(unsentDraft().savedAt().time());
}

void TFormMain::ResetMessages()
{
    const QScopedValueRollback<bool> filling(showingContent, true);
    SpinEditLum->setValue(1);
    HeaderFlags = 0;
    const auto edits = textEdits();
    const auto speeds = speedControls();
    const auto modes = modeControls();
    for (int message = 0; message < TextMessages; ++message) {
        speeds[message]->setValue(1);
        modes[message]->setCurrentIndex(0);
        edits[message]->clear();
    }
    resetGraphicMessage(SpinEdit5, ComboBoxMode5, *Line1);
    resetGraphicMessage(SpinEdit6, ComboBoxMode6, *Line2);
    Line1->forgetHistory();
    Line2->forgetHistory();
}

bool TFormMain::IsBadgeDevice(THidDevice* HidDev)
{
    return HidDev && BadgeDescriptor::isBadgeDevice(*HidDev);
}

void TFormMain::ReadBadge()
{
    if (!Session->checkOut([this](THidDevice* device) { return IsBadgeDevice(device); })) {
        showDeviceProblems();
        return;
    }
    HidDevice = Session->device();
    Status->showReading(HidDevice->path());
    const BadgeDescriptor& descriptor = Channel->descriptor();
    applyLimits(descriptor);
    barMaximum = ProgressBar->maximum();
    // The code page is switched here, before the job, so that the worker never touches the font
    // store.
    if (!Session->reading() || !FormFonts || !FormFonts->SetCodePage(descriptor.CodePageIndex) ||
        !Session->startReadback())
        readbackEnded(false, false);
}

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
    if (Session->outcome().transfer == BadgeSession::Transfer::Readback)
        ProgressBar->setRange(0, total);
    else
        ProgressBar->setMaximum(total);
    ProgressBar->setValue(done);
}

void TFormMain::readbackEnded(bool read, bool signatureMissing)
{
    ProgressBar->setRange(0, barMaximum);
    ProgressBar->setValue(0);
    const BadgeDescriptor& descriptor = Channel->descriptor();
    if (!read) {
        ResetMessages();
        const BadgeLimits limits = BadgeLimits::of(descriptor);
        if (!limits.isCodePageUsable()) {
            Status->showProblem(HidDevice->path(), BadgeDiagnosis::notUsable(limits));
            return;
        }
        // A badge that answers but holds no header (never programmed, or cut off mid-upload)
        // could otherwise never be written again: it is shown empty, ready to be sent anew.
        if (!signatureMissing) {
            Status->showNotAnswering(HidDevice->path());
            return;
        }
        Status->showBlankMemory(HidDevice->path());
    } else {
        showContent(Session->outcome().content);
        Status->showReady(HidDevice->path(), descriptor.CodePageIndex);
    }
    rememberHeld();
    const QDateTime draft = unsentDraft().savedAt();
    if (draft.isValid())
        Status->showDraftOffered(HidDevice->path(), draft.time());
    PanelData->setEnabled(true);
    PanelSend->setEnabled(true);
    refreshPreview();
    // A file opened while no badge was there is checked against this one.
    if (!pendingFile.isEmpty())
        openMessageFileFrom(std::exchange(pendingFile, QString()));
}

void TFormMain::showDeviceProblems()
{
    if (const auto diagnosis = BadgeDiagnosis::firstProblem(Backend, HidController->identities()))
        Status->showProblem(diagnosis->path, diagnosis->problem);
    else
        Status->showNoBadge();
}

void TFormMain::applyLimits(const BadgeDescriptor& descriptor)
{
    const BadgeLimits limits = BadgeLimits::of(descriptor);
    for (QSpinBox* speed : speedControls()) {
        speed->setMaximum(limits.maxSpeed);
        speed->setToolTip(QStringLiteral("Speed: 1 (slowest) to %1").arg(limits.maxSpeed));
    }
    for (QComboBox* mode : modeControls())
        mode->setToolTip(QStringLiteral("How the badge shows the message"));
    SpinEditLum->setMaximum(limits.maxBrightness);
    const QString brightness = QStringLiteral("Brightness: 1 to %1").arg(limits.maxBrightness);
    SpinEditLum->setToolTip(brightness);
    TntLabelLum->setToolTip(brightness);
    for (QLineEdit* edit : textEdits())
        edit->setMaxLength(limits.textLength);
    DrawGrid1->setColCount(limits.graphicColumns);
    DrawGrid2->setColCount(limits.graphicColumns);
}

void TFormMain::showContent(const BadgeContent& content)
{
    const QScopedValueRollback<bool> filling(showingContent, true);
    SpinEditLum->setValue(content.brightness);
    HeaderFlags = content.headerFlags;
    const auto edits = textEdits();
    const auto speeds = speedControls();
    const auto modes = modeControls();
    for (int message = 0; message < Messages; ++message) {
        const BadgeContent::Message& shown = content.messages[message];
        speeds[message]->setValue(shown.speed);
        modes[message]->setCurrentIndex(shown.mode);
        if (message < TextMessages) {
            edits[message]->setText(
                DecodeText(reinterpret_cast<const std::uint8_t*>(shown.payload.constData()),
                           static_cast<std::uint16_t>(shown.payload.size())));
            // A text read back is shown from its start.
            edits[message]->setCursorPosition(0);
        }
    }
    showGraphic(content.messages[TextMessages].payload, Graphic1, Graphic1Len, DrawGrid1);
    showGraphic(content.messages[TextMessages + 1].payload, Graphic2, Graphic2Len, DrawGrid2);
    Line1->forgetHistory();
    Line2->forgetHistory();
}

void TFormMain::rememberHeld()
{
    heldContent = collectContent();
    heldKnown = true;
}

bool TFormMain::hasUnsentEdits()
{
    return HidDevice && heldKnown && collectContent() != heldContent;
}

void TFormMain::contentEdited()
{
    if (!showingContent)
        refreshPreview();
    if (showingContent || !HidDevice || !heldKnown || Session->busy())
        return;
    if (!hasUnsentEdits()) {
        Status->showReady(HidDevice->path(), Channel->descriptor().CodePageIndex);
        showColumnsInUse();
        return;
    }
    // A full bar would say the badge holds what the window shows.
    ProgressBar->setValue(0);
    Status->showChanged(HidDevice->path());
    showColumnsInUse();
}

void TFormMain::showColumnsInUse()
{
    GraphicLine* line = TntEdit5->hasFocus()   ? Line1.get()
                        : TntEdit6->hasFocus() ? Line2.get()
                                               : nullptr;
    if (!line || !HidDevice || !heldKnown)
        return;
    Status->showNote(
        QStringLiteral("message %1: %2 of %3 columns%4")
            .arg(messageOf(*line))
            .arg(line->used())
            .arg(line->capacity())
            .arg(hasUnsentEdits() ? QStringLiteral("; changed since the last Send") : QString()));
}

UnsentDraft TFormMain::unsentDraft() const
{
    return UnsentDraft(dataFolder());
}

bool TFormMain::keepUnsentEdits()
{
    QString error;
    if (unsentDraft().save(collectContent(), Channel->descriptor(), error))
        return true;
    Status->showFileProblem(QStringLiteral("The unsent edits could not be kept: ") + error);
    return false;
}

void TFormMain::restoreUnsentEdits()
{
    const UnsentDraft draft = unsentDraft();
    const QDateTime saved = draft.savedAt();
    if (!saved.isValid()) {
        Status->showNote(QStringLiteral("There are no unsent edits to restore."));
        return;
    }
    if (!openMessageFileFrom(draft.path()))
        return;
    draft.remove();
    Status->showDraftRestored(saved.time());
}

void TFormMain::askBeforeClosing()
{
    auto* question = new QMessageBox(QMessageBox::Question, QStringLiteral("Unsent edits"),
                                     QStringLiteral("The messages were changed since the last "
                                                    "Send. Send them to the badge, save them as "
                                                    "a message file, or discard them?"),
                                     QMessageBox::NoButton, this);
    question->setObjectName(QStringLiteral("UnsentEditsQuestion"));
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* send = question->addButton(QStringLiteral("&Send"), QMessageBox::AcceptRole);
    question->addButton(QMessageBox::Save);
    question->addButton(QMessageBox::Discard);
    question->addButton(QMessageBox::Cancel);
    question->setDefaultButton(send);
    // Answered through a signal, so that no nested event loop runs while the user chooses.
    connect(question, &QMessageBox::buttonClicked, this, [this, question, send](auto* button) {
        const QMessageBox::StandardButton answer = question->standardButton(button);
        if (button == send) {
            ButtonSendClick();
            if (Session->uploading())
                quitWhenIdle();
        } else if (answer == QMessageBox::Save) {
            QFileDialog* dialog = fileDialog(QStringLiteral("Save messages"));
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setDefaultSuffix(QStringLiteral("json"));
            connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
                mayClose = saveMessageFileTo(path);
                if (mayClose)
                    close();
            });
            dialog->open();
        } else if (answer == QMessageBox::Discard) {
            mayClose = true;
            close();
        }
    });
    question->open();
}

void TFormMain::showGraphic(const QByteArray& columns, GraphicBuffer& buffer, std::int32_t& length,
                            DrawGrid* grid)
{
    length = ColumnLine::showRead(columns, buffer.data(),
                                  std::clamp(grid->colCount(), 0, GraphicBufferSize));
    // A line read back is shown from its start, wherever the last one was scrolled to.
    grid->setLeftCol(0);
}

void TFormMain::ButtonSendClick()
{
    if (!HidDevice || Session->busy())
        return;
    if (!Session->startUpload(collectContent()))
        return;
    Status->showSending();
    // Clicks made while the upload runs must not start another one or change what is sent.
    inputDuringUpload = QueuedInput::block();
}

void TFormMain::quitWhenIdle()
{
    if (!Session->uploading()) {
        // Nobody is there to ask: the edits are kept for the next start.
        if (hasUnsentEdits())
            static_cast<void>(keepUnsentEdits());
        QCoreApplication::quit();
        return;
    }
    Session->requestStop();
    quitAfterUpload = true;
    Status->showFinishingSend();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    if (Session->uploading()) {
        event->ignore();
        quitWhenIdle();
        return;
    }
    if (!mayClose && hasUnsentEdits()) {
        event->ignore();
        askBeforeClosing();
        return;
    }
    QWidget::closeEvent(event);
}

void TFormMain::uploadEnded(bool sent)
{
    inputDuringUpload.reset();
    if (sent) {
        Status->showSent(QTime::currentTime());
    } else {
        // A bar left half full would look like an upload still running.
        ProgressBar->setValue(0);
        Status->showSendFailed(Session->outcome().stepsDone);
    }
    // The columns keep the bit 7 that the upload cleared.
    const BadgeContent& written = Session->outcome().content;
    const QByteArray& sent1 = written.messages[TextMessages].payload;
    const QByteArray& sent2 = written.messages[TextMessages + 1].payload;
    std::copy_n(sent1.constData(), sent1.size(), Graphic1.begin());
    std::copy_n(sent2.constData(), sent2.size(), Graphic2.begin());
    // What a failed upload left is not known: the window stays different from the badge.
    if (sent)
        rememberHeld();
    if (quitAfterUpload)
        QCoreApplication::quit();
}

BadgeContent TFormMain::collectContent()
{
    BadgeContent content;
    content.brightness = SpinEditLum->value();
    content.headerFlags = HeaderFlags;
    const auto edits = textEdits();
    const auto speeds = speedControls();
    const auto modes = modeControls();
    for (int message = 0; message < Messages; ++message) {
        content.messages[message].speed = speeds[message]->value();
        content.messages[message].mode = modes[message]->currentIndex();
    }
    std::array<std::uint8_t, TextBufferSize> bytes{};
    for (int message = 0; message < TextMessages; ++message) {
        const int count = EncodeText(edits[message]->text(), bytes.data());
        content.messages[message].payload =
            QByteArray(reinterpret_cast<const char*>(bytes.data()), count);
    }
    content.messages[TextMessages].payload =
        ColumnLine::sentColumns(Graphic1.data(), Graphic1Len, GraphicBufferSize);
    content.messages[TextMessages + 1].payload =
        ColumnLine::sentColumns(Graphic2.data(), Graphic2Len, GraphicBufferSize);
    return content;
}

void TFormMain::DrawGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect)
{
    paintPreviewCell(painter, rect,
                     ColumnLine::lights(Graphic1.data(), Graphic1Len, GraphicBufferSize, col, row),
                     DrawGrid1);
}

void TFormMain::DrawGrid2DrawCell(QPainter& painter, int col, int row, const QRect& rect)
{
    paintPreviewCell(painter, rect,
                     ColumnLine::lights(Graphic2.data(), Graphic2Len, GraphicBufferSize, col, row),
                     DrawGrid2);
}

void TFormMain::paintPreviewCell(QPainter& painter, const QRect& rect, bool lit,
                                 const DrawGrid* grid)
{
    painter.fillRect(rect, lit ? litColumnRow : grid->background());
}

void TFormMain::connectMenuBar()
{
    connect(OpenFile, &QAction::triggered, this, &TFormMain::openMessageFile);
    connect(SaveFile, &QAction::triggered, this, &TFormMain::saveMessageFile);
    connect(RestoreEdits, &QAction::triggered, this, &TFormMain::restoreUnsentEdits);
    connect(QuitProgram, &QAction::triggered, this, &QWidget::close);
    connect(SendMessages, &QAction::triggered, this, &TFormMain::ButtonSendClick);
    connect(ReadAgain, &QAction::triggered, this, &TFormMain::readAgain);
    connect(FontsMenu, &QMenu::aboutToShow, this, &TFormMain::fillFontsMenu);
    connect(ShowManual, &QAction::triggered, this, &TFormMain::showManual);
    connect(ShowPreview, &QAction::triggered, this, &TFormMain::setPreviewShown);
    connect(ShowAbout, &QAction::triggered, this, [this] {
        QMessageBox::about(this, QStringLiteral("About Glowtag"),
                           QStringLiteral("Glowtag " GLOWTAG_VERSION
                                          "\n\nPrograms USB LED name badges (04d9:e002): four "
                                          "texts, two graphics, their speeds, modes and the "
                                          "brightness."));
    });
    fillFontsMenu();
}

void TFormMain::fillFontsMenu()
{
    FontsMenu->clear();
    QAction* editor = FontsMenu->addAction(QStringLiteral("Font &Editor..."));
    editor->setObjectName(QStringLiteral("FontEditor"));
    connect(editor, &QAction::triggered, this, &TFormMain::FontClick);
    FontsMenu->addSeparator();
    if (!FormFonts || !FormFonts->FontController)
        return;
    const TFontController& store = *FormFonts->FontController;
    auto* choice = new QActionGroup(FontsMenu);
    for (int index = 0; index < store.FontNames.size(); ++index) {
        QAction* font = FontsMenu->addAction(store.FontNames[index]);
        font->setCheckable(true);
        font->setChecked(index == store.CurrentFont);
        choice->addAction(font);
        // Chosen as in the font editor, which saves "Custom" first.
        connect(font, &QAction::triggered, this, [this, index] {
            FormFonts->ComboBoxFont->setCurrentIndex(index);
            FormFonts->ComboBoxFontChange();
            refreshPreview();
        });
    }
}

void TFormMain::showManual()
{
    if (!QDesktopServices::openUrl(QUrl(QStringLiteral("man:glowtag(1)"))))
        Status->showNote(QStringLiteral("No viewer for manual pages here: run \"man glowtag\" "
                                        "in a terminal."));
}

void TFormMain::readAgain()
{
    // What the window shows now is replaced by what the badge holds; unsent edits are kept.
    if (HidDevice && !Session->busy())
        releaseBadge();
}

void TFormMain::FontClick()
{
    if (FormFonts)
        FormFonts->exec();
    // The editor may have chosen another font or painted glyphs the texts are drawn with.
    refreshPreview();
}

void TFormMain::connectTextLines()
{
    // textChanged also follows setText, so the text the program sets passes the same filter.
    for (QLineEdit* edit : textEdits())
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            contentEdited();
            TntEditChange(edit);
        });
    for (QSpinBox* spin : speedControls())
        connect(spin, &QSpinBox::valueChanged, this, &TFormMain::contentEdited);
    for (QComboBox* mode : modeControls())
        connect(mode, &QComboBox::currentIndexChanged, this, &TFormMain::contentEdited);
    connect(SpinEditLum, &QSpinBox::valueChanged, this, &TFormMain::contentEdited);
    // Rows are numbered as every message and the manual speak of them.
    const std::array<ImageBox*, Messages> icons{Image1, Image2, Image3, Image4, Image5, Image6};
    for (int message = 0; message < Messages; ++message) {
        icons[message]->setNumber(message + 1);
        icons[message]->setToolTip(QStringLiteral("Message %1").arg(message + 1));
    }
    connect(Image1, &ImageBox::mousePressed, this, &TFormMain::Image1MouseDown);
    connect(Image2, &ImageBox::mousePressed, this, &TFormMain::Image2MouseDown);
    connect(Image3, &ImageBox::mousePressed, this, &TFormMain::Image3MouseDown);
    connect(Image4, &ImageBox::mousePressed, this, &TFormMain::Image4MouseDown);
}

bool TFormMain::IsEncodable(char16_t c)
{
    const IsoCodePage* page = activeCodePage(FormFonts);
    return page && MessageText(*page).isEncodable(c);
}

void TFormMain::TntEditChange(QLineEdit* edit)
{
    // Without a store there is no page to judge by; the text waits for one instead of vanishing.
    const IsoCodePage* page = activeCodePage(FormFonts);
    if (!page)
        return;
    const MessageText rules(*page);
    const MessageText::Filtered kept = rules.filter(edit->text(), edit->cursorPosition());
    if (!kept.changed)
        return;
    UndoableReplace::apply(edit, kept.text, kept.caret);
    // Typed, pasted or dropped alike: what is left out is named.
    const auto edits = textEdits();
    if (!kept.dropped.isEmpty() && !showingContent)
        Status->showNote(QStringLiteral("message %1: %2: left out")
                             .arg(std::find(edits.begin(), edits.end(), edit) - edits.begin() + 1)
                             .arg(rules.refusedWords(kept.dropped)));
}

int TFormMain::EncodeText(const QString& text, std::uint8_t* buffer)
{
    const IsoCodePage* page = activeCodePage(FormFonts);
    if (!page)
        return 0;
    const QByteArray bytes = MessageText(*page).encode(text);
    std::copy_n(bytes.constData(), bytes.size(), buffer);
    return static_cast<int>(bytes.size());
}

QString TFormMain::DecodeText(const std::uint8_t* bytes, std::uint16_t count)
{
    const IsoCodePage* page = activeCodePage(FormFonts);
    return page ? MessageText(*page).decode(QByteArray(reinterpret_cast<const char*>(bytes), count))
                : QString();
}

void TFormMain::Image1MouseDown(Qt::MouseButton button)
{
    focusOnLeftOrRight(button, TntEdit1);
    refreshPreview(0);
}

void TFormMain::Image2MouseDown(Qt::MouseButton button)
{
    focusOnLeftOrRight(button, TntEdit2);
    refreshPreview(1);
}

void TFormMain::Image3MouseDown(Qt::MouseButton button)
{
    focusOnLeftOrRight(button, TntEdit3);
    refreshPreview(2);
}

void TFormMain::Image4MouseDown(Qt::MouseButton button)
{
    focusOnLeftOrRight(button, TntEdit4);
    refreshPreview(3);
}

void TFormMain::connectGraphicLines()
{
    DrawGrid1->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        DrawGrid1DrawCell(painter, col, row, rect);
    });
    DrawGrid2->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        DrawGrid2DrawCell(painter, col, row, rect);
    });
    for (DrawGrid* grid : {DrawGrid1, DrawGrid2}) {
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& pos) { openPopupMenu(grid, pos); });
    }
    Line1 = std::make_unique<GraphicLine>(Graphic1.data(), GraphicBufferSize, Graphic1Len,
                                          DrawGrid1, TntEdit5);
    Line2 = std::make_unique<GraphicLine>(Graphic2.data(), GraphicBufferSize, Graphic2Len,
                                          DrawGrid2, TntEdit6);
    for (GraphicLine* line : {Line1.get(), Line2.get()}) {
        line->edited = [this] { contentEdited(); };
        KeyEdit* keys = line == Line1.get() ? TntEdit5 : TntEdit6;
        connect(keys, &KeyEdit::undoPressed, this, [line] {
            if (line->undo())
                line->showEnd();
        });
        connect(keys, &KeyEdit::redoPressed, this, [line] {
            if (line->redo())
                line->showEnd();
        });
    }
    connect(TntEdit5, &QLineEdit::textChanged, this, &TFormMain::TntEdit5Change);
    connect(TntEdit6, &QLineEdit::textChanged, this, &TFormMain::TntEdit6Change);
    connect(TntEdit5, &KeyEdit::keyPress, this, &TFormMain::TntEdit5KeyPress);
    connect(TntEdit6, &KeyEdit::keyPress, this, &TFormMain::TntEdit6KeyPress);
    connect(TntEdit5, &KeyEdit::keyDown, this, &TFormMain::TntEdit5KeyDown);
    connect(TntEdit6, &KeyEdit::keyDown, this, &TFormMain::TntEdit6KeyDown);
    connect(TntEdit5, &KeyEdit::entered, this, &TFormMain::TntEdit5Enter);
    connect(TntEdit6, &KeyEdit::entered, this, &TFormMain::TntEdit6Enter);
    connect(TntEdit5, &KeyEdit::exited, this, &TFormMain::TntEdit5Exit);
    connect(TntEdit6, &KeyEdit::exited, this, &TFormMain::TntEdit6Exit);
    connect(DrawGrid1, &DrawGrid::focusEntered, this, &TFormMain::DrawGrid1Enter);
    connect(DrawGrid2, &DrawGrid::focusEntered, this, &TFormMain::DrawGrid2Enter);
    connect(Image5, &ImageBox::mousePressed, this, &TFormMain::Image5MouseDown);
    connect(Image6, &ImageBox::mousePressed, this, &TFormMain::Image6MouseDown);
    connect(TntEdit5, &KeyEdit::menuKeyPressed, this,
            [this] { openPopupMenu(DrawGrid1, Line1->menuPoint()); });
    connect(TntEdit6, &KeyEdit::menuKeyPressed, this,
            [this] { openPopupMenu(DrawGrid2, Line2->menuPoint()); });
    connect(PopupMenu, &QMenu::aboutToShow, this, &TFormMain::PopupMenuPopup);
    new DropFilter(this, [this](const QMimeData& data) { dropOnWindow(data); });
    // A file dropped on a text line opens as on the window, instead of typing its address.
    for (QLineEdit* edit : textEdits())
        new DropFilter(edit, [this](const QMimeData& data) { dropOnWindow(data); });
    new DropFilter(DrawGrid1->viewport(),
                   [this](const QMimeData& data) { dropOnLine(*Line1, data); });
    new DropFilter(DrawGrid2->viewport(),
                   [this](const QMimeData& data) { dropOnLine(*Line2, data); });
    connect(ClearContent, &QAction::triggered, this, &TFormMain::ClearContentClick);
    connect(ManualEdit, &QAction::triggered, this, &TFormMain::ManulEditClick);
    connect(PasteText, &QAction::triggered, this, &TFormMain::PasteTextClick);
    connect(PasteBitmap, &QAction::triggered, this, &TFormMain::PasteBitmapClick);
    connect(InsertIcon, &QMenu::aboutToShow, this, &TFormMain::fillIconsMenu);
}

void TFormMain::TntEdit5Change()
{
    typeInto(*Line1);
}

void TFormMain::TntEdit6Change()
{
    typeInto(*Line2);
}

void TFormMain::typeInto(GraphicLine& line)
{
    const QString typed = line.keyEdit()->text();
    // Emptying the edit runs this once more, with nothing to draw. Without a font store (only
    // tests build the window so) nothing could be drawn, and the text waits.
    if (typed.isEmpty() || !FormFonts)
        return;
    drawText(line, typed);
}

void TFormMain::drawText(GraphicLine& line, const QString& text)
{
    const TFontController* font = FormFonts ? FormFonts->FontController.get() : nullptr;
    const GraphicLine::Typed typed = line.type(text, font);
    line.keyEdit()->clear();
    line.showEnd();
    // What is not drawn is named, never dropped unsaid.
    const int message = messageOf(line);
    if (!typed.missing.isEmpty())
        Status->showNote(QStringLiteral("message %1: %2: left out")
                             .arg(message)
                             .arg(DrawnText::missingWords(typed.missing, font->currentName())));
    else if (typed.full)
        Status->showNote(QStringLiteral("message %1 is full (%2 of %2 columns used): the rest was "
                                        "left out")
                             .arg(message)
                             .arg(line.capacity()));
}

void TFormMain::TntEdit5KeyPress(QChar key)
{
    if (key == u'\b') {
        Line1->backspace();
        ShowGraphicEnd1();
    }
}

void TFormMain::TntEdit6KeyPress(QChar key)
{
    if (key == u'\b') {
        Line2->backspace();
        ShowGraphicEnd2();
    }
}

void TFormMain::TntEdit5KeyDown(int key, Qt::KeyboardModifiers shift)
{
    keyDown(*Line1, key, shift);
}

void TFormMain::TntEdit6KeyDown(int key, Qt::KeyboardModifiers shift)
{
    keyDown(*Line2, key, shift);
}

void TFormMain::keyDown(GraphicLine& line, int key, Qt::KeyboardModifiers shift)
{
    const Qt::KeyboardModifiers held =
        shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        editGraphic(line);
    else if (key == Qt::Key_V && held == Qt::ControlModifier)
        pasteBitmap(line);
}

void TFormMain::TntEdit5Enter()
{
    Line1->showFocus(true);
    showColumnsInUse();
}

void TFormMain::TntEdit6Enter()
{
    Line2->showFocus(true);
    showColumnsInUse();
}

void TFormMain::TntEdit5Exit()
{
    Line1->showFocus(false);
}

void TFormMain::TntEdit6Exit()
{
    Line2->showFocus(false);
}

void TFormMain::DrawGrid1Enter()
{
    TntEdit5->setFocus(Qt::OtherFocusReason);
}

void TFormMain::DrawGrid2Enter()
{
    TntEdit6->setFocus(Qt::OtherFocusReason);
}

void TFormMain::Image5MouseDown(Qt::MouseButton button)
{
    focusOnLeftOrRight(button, TntEdit5);
    refreshPreview(4);
}

void TFormMain::Image6MouseDown(Qt::MouseButton button)
{
    focusOnLeftOrRight(button, TntEdit6);
    refreshPreview(5);
}

void TFormMain::PopupMenuPopup()
{
    const QMimeData* data = clipboardData();
    PasteText->setEnabled(data && data->hasText());
    PasteBitmap->setEnabled(data && data->hasImage());
    ClearContent->setEnabled(true);
    ManualEdit->setEnabled(true);
}

GraphicLine* TFormMain::popupTarget() const
{
    for (GraphicLine* line : {Line1.get(), Line2.get()}) {
        if (line->holds(PopupPoint))
            return line;
    }
    return nullptr;
}

void TFormMain::ClearContentClick()
{
    if (GraphicLine* line = popupTarget()) {
        line->clear();
        line->showEnd();
    }
}

void TFormMain::ManulEditClick()
{
    if (GraphicLine* line = popupTarget())
        editGraphic(*line);
}

void TFormMain::PasteTextClick()
{
    GraphicLine* line = popupTarget();
    const QMimeData* data = clipboardData();
    if (!line || !data || !data->hasText())
        return;
    // Drawn as if typed, but not cut to the edit's maximum length.
    drawText(*line, data->text());
}

void TFormMain::PasteBitmapClick()
{
    if (GraphicLine* line = popupTarget())
        pasteBitmap(*line);
}

void TFormMain::fillIconsMenu()
{
    if (!InsertIcon->isEmpty())
        return;
    constexpr int iconCell = 2;
    for (const QString& name : LedIcons::names()) {
        const std::optional<GlyphRecord> icon = LedIcons::icon(name);
        if (!icon)
            continue;
        const QByteArray columns(reinterpret_cast<const char*>(icon->Columns.data()),
                                 icon->drawnWidth());
        // The second column shows how a message file names it.
        QAction* entry = InsertIcon->addAction(
            QIcon(LedPicture::drawLit(columns, iconCell, InsertIcon->devicePixelRatioF(),
                                      InsertIcon->palette().color(QPalette::Text))),
            QStringLiteral("%1\t:%1:").arg(name));
        entry->setData(name);
        connect(entry, &QAction::triggered, this, [this, name] { insertIconClick(name); });
    }
}

void TFormMain::insertIconClick(const QString& name)
{
    GraphicLine* line = popupTarget();
    const std::optional<GlyphRecord> icon = LedIcons::icon(name);
    if (!line || !icon)
        return;
    if (!line->insert(*icon))
        Status->showNote(QStringLiteral("message %1 has %2 free: the icon \"%3\" (%4) does not fit")
                             .arg(messageOf(*line))
                             .arg(counted(line->freeColumns(), "column"), name,
                                  counted(icon->drawnWidth(), "column")));
    line->showEnd();
}

void TFormMain::ShowGraphicEnd1()
{
    Line1->showEnd();
}

void TFormMain::ShowGraphicEnd2()
{
    Line2->showEnd();
}

void TFormMain::EditGraphic1()
{
    editGraphic(*Line1);
}

void TFormMain::EditGraphic2()
{
    editGraphic(*Line2);
}

void TFormMain::editGraphic(GraphicLine& line)
{
    if (!FormEdit)
        return;
    FormEdit->setWindowTitle(QStringLiteral("Message %1: dots").arg(messageOf(line)));
    line.edit(*FormEdit);
}

void TFormMain::PasteBitmap1()
{
    pasteBitmap(*Line1);
}

void TFormMain::PasteBitmap2()
{
    pasteBitmap(*Line2);
}

void TFormMain::pasteBitmap(GraphicLine& line)
{
    const QMimeData* data = clipboardData();
    if (!data || !data->hasImage())
        return;
    placePicture(line, qvariant_cast<QImage>(data->imageData()), {});
}

void TFormMain::placePicture(GraphicLine& line, const QImage& picture, const QString& path)
{
    if (picture.height() == LedColumn::Rows) {
        cutPicture(line, picture, path);
        return;
    }
    auto* dialog = new FitPictureDialog(picture, messageOf(line), line.freeColumns(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, &line, picture, path] {
        // The badge may have gone while the dialog was open, and the line with it.
        if (!PanelData->isEnabled()) {
            Status->showNote(QStringLiteral("The picture was not placed: the badge went."));
            return;
        }
        if (dialog->choice() == FitPictureDialog::Choice::Cut) {
            cutPicture(line, picture, path);
            return;
        }
        line.pasteColumns(dialog->fittedColumns());
        const QString note = dialog->cutNote(path.isEmpty() ? QStringLiteral("the picture")
                                                            : PictureFile::nameOf(path));
        if (!note.isEmpty())
            Status->showNote(note);
        line.showEnd();
    });
    dialog->open();
}

void TFormMain::cutPicture(GraphicLine& line, const QImage& picture, const QString& path)
{
    if (path.isEmpty()) {
        line.paste(picture);
    } else {
        // Decoded again in part: the file may be too large to decode whole.
        QString warning;
        QString error;
        if (!line.pasteFile(path, warning, error)) {
            Status->showFileProblem(error);
            return;
        }
        if (!warning.isEmpty())
            Status->showNote(warning);
    }
    line.showEnd();
}

int TFormMain::messageOf(const GraphicLine& line) const
{
    return &line == Line1.get() ? 5 : 6;
}

void TFormMain::openMessageFile()
{
    // A picture goes on the graphic line that has the focus, else on message 5.
    GraphicLine* pictureLine = TntEdit6->hasFocus() ? Line2.get() : Line1.get();
    QFileDialog* dialog = fileDialog(QStringLiteral("Open messages"));
    dialog->setNameFilters({QStringLiteral("Message files (*.json)"),
                            QStringLiteral("Pictures for message 5 or 6 (*.png *.jpg *.jpeg *.bmp "
                                           "*.gif)"),
                            QStringLiteral("All files (*)")});
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, this, [this, pictureLine](const QString& path) {
        if (!PictureFile::isPicture(path)) {
            openMessageFileFrom(path);
        } else if (!PanelData->isEnabled()) {
            Status->showFileProblem(
                QStringLiteral("%1: a picture is placed on message 5 or 6 once a badge is read")
                    .arg(path));
        } else {
            placePictureFile(*pictureLine, path);
        }
    });
    dialog->open();
}

void TFormMain::saveMessageFile()
{
    QFileDialog* dialog = fileDialog(QStringLiteral("Save messages"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("json"));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& path) { saveMessageFileTo(path); });
    dialog->open();
}

QFileDialog* TFormMain::fileDialog(const QString& caption)
{
    // Shown window-modal and answered through a signal, so that no nested event loop runs while
    // the user chooses.
    auto* dialog = new QFileDialog(this, caption, QString(),
                                   QStringLiteral("Message files (*.json);;All files (*)"));
    dialog->setObjectName(QStringLiteral("FileDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

bool TFormMain::openMessageFileFrom(const QString& path)
{
    // The badge's limits and code page decide what a file may hold: without a badge, the file
    // waits to be checked against the next one read.
    if (!PanelData->isEnabled()) {
        QString error;
        OpenedMessageFile readable;
        if (!readable.open(path, error)) {
            Status->showFileProblem(error);
            return false;
        }
        pendingFile = path;
        Status->showNote(QStringLiteral("%1 is opened once a badge has been read, and checked "
                                        "against it")
                             .arg(path));
        return true;
    }
    BadgeContent content = collectContent();
    GlyphSource fonts(dataFolder());
    OpenedMessageFile opened;
    QStringList warnings;
    QString error;
    if (!opened.open(path, error) ||
        !opened.applyTo(content, Channel->descriptor(), fonts, warnings, error)) {
        Status->showFileProblem(error);
        return false;
    }
    showContent(content);
    refreshPreview();
    if (warnings.isEmpty())
        Status->showOpened(path);
    else
        Status->showNote(QStringLiteral("%1: %2").arg(path, warnings.join(QStringLiteral("; "))));
    return true;
}

bool TFormMain::saveMessageFileTo(const QString& path)
{
    QSaveFile file(path);
    const QByteArray bytes = MessageFile::write(collectContent(), Channel->descriptor());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        Status->showFileProblem(
            QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    Status->showSaved(path);
    return true;
}

void TFormMain::dropOnWindow(const QMimeData& data)
{
    // A picture has a place only on message 5 or 6; a message file fills the whole window.
    const QList<QUrl> urls = data.urls();
    const QString path =
        !urls.isEmpty() && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
    if (data.hasImage() || (!path.isEmpty() && PictureFile::isPicture(path))) {
        Status->showFileProblem(QStringLiteral("%1: a picture goes on message 5 or 6; drop it "
                                               "there")
                                    .arg(path.isEmpty() ? QStringLiteral("The picture") : path));
        return;
    }
    if (!path.isEmpty())
        openMessageFileFrom(path);
    else if (!urls.isEmpty())
        Status->showFileProblem(QStringLiteral("%1: only files on this computer can be opened")
                                    .arg(urls.first().toString()));
}

void TFormMain::dropOnLine(GraphicLine& line, const QMimeData& data)
{
    if (!PanelData->isEnabled())
        return;
    if (data.hasImage()) {
        placePicture(line, qvariant_cast<QImage>(data.imageData()), {});
        return;
    }
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    const QString path = urls.first().toLocalFile();
    if (path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) {
        openMessageFileFrom(path);
        return;
    }
    placePictureFile(line, path);
}

void TFormMain::placePictureFile(GraphicLine& line, const QString& path)
{
    // A picture too large to decode whole, or no picture at all, is cut: that names the fault.
    QImage picture;
    QString error;
    if (PictureFile::readWhole(path, picture, error))
        placePicture(line, picture, path);
    else
        cutPicture(line, {}, path);
}
