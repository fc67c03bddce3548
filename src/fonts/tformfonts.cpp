/*
 * Shows one character of an LED font dot by dot and lets the user paint it, change its width or
 * paste over it while the font "Custom" is selected. Choosing a cell, by table, wheel or keys,
 * ends in TntStringGridSelectCell, which loads the glyph from the store into EditGlyph; the grid
 * is drawn from that copy and the width field. An edit changes EditGlyph first and then hands it
 * to the store, which ignores it unless "Custom" is active. The font file is written on a font
 * switch, on closing and when the store is destroyed. createControls must run before FormCreate,
 * and the handlers need the store.
 */
#include "tformfonts.h"

#include "clickpanel.h"
#include "drawgrid.h"
#include "gridcursor.h"
#include "ledcolumn.h"
#include "spinedit.h"
#include "stringgrid.h"
#include "windowfont.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace
{

constexpr int clientWidth = 405;
constexpr int clientHeight = 199;
constexpr int windowFontPixels = 11; // "MS Sans Serif" 8 point
constexpr int charFontPixels = 13;

constexpr int glyphRows = LedColumn::Rows;
constexpr int glyphCellSize = 16;
constexpr int glyphLineWidth = 3;
constexpr QColor litColour(255, 0, 0);
constexpr QColor darkColour(0, 0, 0);
constexpr QColor unusedColour(128, 128, 128);

constexpr int chooserRows = 13;
constexpr int chooserCols = 17;
constexpr int chooserCellSize = 20;
constexpr int lastChooserRow = chooserRows - 1;
constexpr int lastChooserCol = chooserCols - 1;
// Rows 1 to 6 hold the characters 16 * (r + 1) + c - 1, U+0020 to U+007F; rows 7 to 12 the
// characters of the bytes 16 * (r + 3) + c - 1, A0 to FF, in the active code page.
constexpr int firstCodePageRow = 7;
constexpr int asciiRowOffset = 1;
constexpr int codePageRowOffset = 3;
// The row and column of "A" (0x41), chosen at creation.
constexpr int startRow = 3;
constexpr int startCol = 2;
constexpr char16_t startChar = u'A';
constexpr char16_t deleteChar = 0x7F;
// The chooser scrolls so that the chosen row is at most this many rows above the bottom.
constexpr int rowsKeptBelowChosen = 2;
// Page Up and Page Down go between the ASCII rows and the code page's.
constexpr int chooserPageRows = firstCodePageRow - 1;

// The code shown by a cell, for `row` and `col` from 1 up. "A" at row 3, column 2 gives 16 * (3 +
// 1) + 2 - 1 = 65, and the last cell, row 12, column 16, gives 16 * (12 + 3) + 16 - 1 = 255, so a
// code always fits a byte.
int cellCode(int col, int row, int rowOffset)
{
    return 16 * (row + rowOffset) + col - 1;
}

QString hexDigit(int digit)
{
    return QString::number(digit, 16).toUpper();
}

} // namespace

TFormFonts::TFormFonts(QWidget* parent) : QDialog(parent)
{
    // The controls come first: FormCreate fills the font list and the width, and reads the
    // starting character from its label.
    createControls();
    FormCreate(std::make_unique<TFontController>());
}

TFormFonts::TFormFonts(const QString& dataFolder, QWidget* parent) : QDialog(parent)
{
    createControls();
    FormCreate(std::make_unique<TFontController>(dataFolder));
}

TFormFonts::~TFormFonts()
{
    FormDestroy();
}

void TFormFonts::createControls()
{
    setWindowTitle(tr("Font"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientWidth, clientHeight);
    setFont(WindowFont::sansSerif(QStringLiteral("MS Sans Serif"), windowFontPixels));

    LabelWidth = new QLabel(tr("Width:"), this);
    LabelWidth->setObjectName(QStringLiteral("LabelWidth"));
    LabelWidth->setGeometry(120, 20, 31, 13);

    LabelFont = new QLabel(tr("Font:"), this);
    LabelFont->setObjectName(QStringLiteral("LabelFont"));
    LabelFont->setGeometry(272, 20, 24, 13);

    PanelChar = new ClickPanel(this);
    PanelChar->setObjectName(QStringLiteral("PanelChar"));
    PanelChar->setGeometry(16, 17, 89, 22);
    PanelChar->setFrameStyle(QFrame::NoFrame);
    // Tab reaches the chooser too; its keys are taken in eventFilter.
    PanelChar->setFocusPolicy(Qt::StrongFocus);
    PanelChar->setAccessibleName(tr("Character"));
    PanelChar->setAccessibleDescription(
        tr("The character whose glyph is shown: the arrows, Page Up, Page Down, Home and End "
           "choose another, Space opens the table of characters"));
    PanelChar->installEventFilter(this);
    connect(PanelChar, &ClickPanel::clicked, this, &TFormFonts::PanelCharClick);

    // The three controls inside the panel leave their clicks to it.
    LabelChar = new QLabel(tr("Char:"), PanelChar);
    LabelChar->setObjectName(QStringLiteral("LabelChar"));
    LabelChar->setGeometry(8, 4, 25, 13);
    LabelChar->setFont(
        WindowFont::sansSerif(QStringLiteral("Microsoft Sans Serif"), windowFontPixels));

    TntLabelChar = new QLabel(QString(QChar(startChar)), PanelChar);
    TntLabelChar->setObjectName(QStringLiteral("TntLabelChar"));
    TntLabelChar->setGeometry(72, 2, 32, 16);
    TntLabelChar->setFont(
        WindowFont::sansSerif(QStringLiteral("Microsoft Sans Serif"), charFontPixels));

    PanelIndex = new QLabel(QStringLiteral("41"), PanelChar);
    PanelIndex->setObjectName(QStringLiteral("PanelIndex"));
    PanelIndex->setGeometry(40, 0, 21, 22);
    PanelIndex->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelIndex->setLineWidth(2);
    PanelIndex->setAlignment(Qt::AlignCenter);
    PanelIndex->setBackgroundRole(QPalette::Base);
    PanelIndex->setAutoFillBackground(true);

    ComboBoxFont = new QComboBox(this);
    ComboBoxFont->setObjectName(QStringLiteral("ComboBoxFont"));
    ComboBoxFont->setGeometry(304, 16, 81, 21);
    ComboBoxFont->setEditable(false);
    // `activated` comes only from the user's choice, so filling the list in FormCreate or setting
    // the index from code does not switch fonts. It also comes when the current entry is chosen
    // again, which saves and reloads that font.
    connect(ComboBoxFont, &QComboBox::activated, this, &TFormFonts::ComboBoxFontChange);

    SpinEditWidth = new SpinEdit(this);
    SpinEditWidth->setObjectName(QStringLiteral("SpinEditWidth"));
    SpinEditWidth->setGeometry(160, 16, 41, 22);
    SpinEditWidth->setRange(0, GlyphRecord::MaxWidth);
    // Set before the signal is connected below: the handler uses the store, which does not exist
    // until FormCreate. The range precedes the value for the same reason that a later narrowing
    // could change it.
    SpinEditWidth->setValue(2);
    SpinEditWidth->setMaxLength(2);
    SpinEditWidth->setEnabled(false);
    connect(SpinEditWidth, &SpinEdit::changed, this, &TFormFonts::SpinEditWidthChange);

    DrawGridFont = new DrawGrid(this);
    DrawGridFont->setObjectName(QStringLiteral("DrawGridFont"));
    DrawGridFont->setColCount(GlyphRecord::MaxWidth);
    DrawGridFont->setRowCount(glyphRows);
    DrawGridFont->setCellSize(glyphCellSize, glyphCellSize);
    DrawGridFont->setGridLineWidth(glyphLineWidth);
    // Fitted to the sizes above: 14 columns of 16 pixels, each with a 3-pixel line, take 266 of
    // the 267 pixels. Another cell size or line width needs another geometry.
    DrawGridFont->setGeometry(16, 48, 267, 134);
    DrawGridFont->setCellPainter([this](QPainter& painter, int col, int row, const QRect& rect) {
        DrawGridFontDrawCell(painter, col, row, rect);
    });
    DrawGridFont->setAccessibleName(tr("Glyph"));
    // End goes to the glyph's last column, as far as the keyboard goes.
    Cursor = new GridCursor(
        DrawGridFont, [this] { return SpinEditWidth->value() - 1; },
        [this] { return SpinEditWidth->value() - 1; });
    // The keyboard has its own handler because it flips a dot, while a mouse button sets or clears
    // it.
    connect(Cursor, &GridCursor::toggled, this, &TFormFonts::DrawGridFontToggle);
    connect(DrawGridFont, &DrawGrid::mousePressed, this, &TFormFonts::DrawGridFontMouseDown);
    connect(DrawGridFont, &DrawGrid::mouseMoved, this, &TFormFonts::DrawGridFontMouseMove);
    connect(DrawGridFont, &DrawGrid::mouseReleased, this, &TFormFonts::DrawGridFontMouseUp);
    // One wheel event may carry several steps, and each moves one character: positive steps go
    // back, negative ones forward.
    connect(DrawGridFont, &DrawGrid::wheelTurned, this, [this](int steps) {
        for (; steps > 0; --steps)
            DrawGridFontMouseWheelUp();
        for (; steps < 0; ++steps)
            DrawGridFontMouseWheelDown();
    });

    ButtonCopy = new QPushButton(tr("Copy"), this);
    ButtonCopy->setObjectName(QStringLiteral("ButtonCopy"));
    ButtonCopy->setGeometry(304, 72, 75, 25);
    ButtonCopy->setAutoDefault(false);
    connect(ButtonCopy, &QPushButton::clicked, this, &TFormFonts::ButtonCopyClick);

    ButtonPaste = new QPushButton(tr("Paste"), this);
    ButtonPaste->setObjectName(QStringLiteral("ButtonPaste"));
    ButtonPaste->setGeometry(304, 136, 75, 25);
    ButtonPaste->setAutoDefault(false);
    // Needs both a copied glyph and the font "Custom"; ButtonCopyClick and ComboBoxFontChange
    // enable it when both are there.
    ButtonPaste->setEnabled(false);
    connect(ButtonPaste, &QPushButton::clicked, this, &TFormFonts::ButtonPasteClick);

    // Screen readers hear these in place of the captions beside them.
    PanelChar->setAccessibleName(tr("Character"));
    PanelChar->setAccessibleDescription(tr("A click opens the chooser of the character to draw"));
    SpinEditWidth->setAccessibleName(tr("Width of the character"));
    SpinEditWidth->setAccessibleDescription(tr("In columns, 0 to %1").arg(GlyphRecord::MaxWidth));
    ComboBoxFont->setAccessibleName(tr("Font"));
    // Heard after the value, which Qt takes as a combo box's name on Linux.
    ComboBoxFont->setAccessibleDescription(tr("Font"));
    DrawGridFont->setAccessibleName(tr("Dots of the character"));

    // In the free space between the buttons: said while a font that cannot be painted is shown.
    LabelPaintable = new QLabel(tr("Only \"Custom\" can be painted."), this);
    LabelPaintable->setObjectName(QStringLiteral("LabelPaintable"));
    LabelPaintable->setAccessibleName(tr("Only \"Custom\" can be painted."));
    LabelPaintable->setGeometry(296, 100, 105, 32);
    LabelPaintable->setWordWrap(true);
    LabelPaintable->setAlignment(Qt::AlignCenter);

    ButtonClose = new QPushButton(tr("Close"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setAccessibleName(tr("Close"));
    ButtonClose->setGeometry(304, 166, 75, 25);
    // Not the default button, as Copy and Paste: Enter in the width must not close the window.
    ButtonClose->setAutoDefault(false);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);

    // In the order they are read, left to right and down.
    setTabOrder(PanelChar, SpinEditWidth);
    setTabOrder(SpinEditWidth, ComboBoxFont);
    setTabOrder(ComboBoxFont, DrawGridFont);
    setTabOrder(DrawGridFont, ButtonCopy);
    setTabOrder(ButtonCopy, ButtonPaste);
    setTabOrder(ButtonPaste, ButtonClose);
}

// Makes the table of characters at its first use and returns the same one afterwards. Until then
// ChooserRow and ChooserCol hold the position; from then on the grid's current cell does, and the
// two fields are no longer updated.
StringGrid* TFormFonts::chooserGrid()
{
    if (TntStringGrid)
        return TntStringGrid;
    // Raised: when shown it covers the other controls.
    TntStringGrid = new StringGrid(chooserRows, chooserCols, chooserCellSize, this);
    TntStringGrid->setObjectName(QStringLiteral("TntStringGrid"));
    TntStringGrid->setAccessibleName(tr("Characters of the code page"));
    // The 17 columns of 20 pixels with a one-pixel line take 357 pixels in width, which leaves 20
    // for the scroll bar and the frame. The 13 rows would take 273, so the table has to scroll.
    TntStringGrid->setGeometry(16, 14, 377, 172);
    TntStringGrid->setFont(
        WindowFont::sansSerif(QStringLiteral("Microsoft Sans Serif"), charFontPixels));
    TntStringGrid->hide();
    TntStringGrid->raise();
    for (int row = 0; row < chooserRows; ++row) {
        // The corner cell stays empty: its column would give hexDigit the number -1.
        for (int col = row == 0 ? 1 : 0; col < chooserCols; ++col)
            TntStringGrid->setCellText(row, col, chooserText(row, col));
    }
    // Takes over the position reached so far. The signals are connected only afterwards, so this
    // does not count as a choice by the user.
    TntStringGrid->setCurrentCell(ChooserRow, ChooserCol);
    TntStringGrid->installEventFilter(this);
    connect(TntStringGrid, &StringGrid::mousePressed, this, &TFormFonts::TntStringGridMouseDown);
    connect(TntStringGrid, &StringGrid::cellSelected, this, &TFormFonts::TntStringGridSelectCell);
    return TntStringGrid;
}

void TFormFonts::FormCreate(std::unique_ptr<TFontController> store)
{
    FontController = std::move(store);
    ChooserRow = startRow;
    ChooserCol = startCol;
    // chosenChar reads the label, which createControls has set to "A", the character at startRow
    // and startCol; the three must be changed together.
    FontController->GetGlyph(chosenChar(), EditGlyph);
    HeldButton = Qt::NoButton;
    HasCopy = false;

    // Entry n must stay FontNames[n], since ComboBoxFontChange passes the index of the entry to
    // SelectFont. Sorting or filtering the entries would select the wrong font.
    ComboBoxFont->addItems(FontController->FontNames);
    ComboBoxFont->setCurrentIndex(0);
    // Comes after the index is set, because the hint depends on the name the combo box shows.
    showPaintable();
    setWidthSpin(EditGlyph.Width);

    // The store starts on this page, and a switch to the page already set always succeeds.
    static_cast<void>(SetCodePage(TFontController::StartCodePage));
}

void TFormFonts::FormShow()
{
    // The dialog keeps its font and character between showings; only an open table and the cell
    // cursor are put back.
    if (TntStringGrid)
        TntStringGrid->hide();
    Cursor->reset();
}

void TFormFonts::FormDestroy()
{
    // Destroying the store saves "Custom" once more if it is active. After this the pointer is
    // null, which is why done() tests it.
    FontController.reset();
}

void TFormFonts::done(int result)
{
    // Only an open editor is closing: the main window ends dialogs that are not open too, as
    // when a badge is unplugged.
    QString error;
    // Has to come before QDialog::done, which hides the window and so would make isVisible()
    // false. A failed save does not keep the editor open: the edits stay in the store and a
    // warning is shown.
    if (isVisible() && FontController && !FontController->saveCustom(error))
        showSaveFailure(error);
    QDialog::done(result);
}

void TFormFonts::showSaveFailure(const QString& error)
{
    // Over the window that stays: the editor is closing. Not waited for, since a close may come
    // from the middle of the window's own work, such as a badge being unplugged.
    QWidget* over = parentWidget() ? parentWidget() : this;
    // Belongs to `over` and deletes itself when closed, so no pointer to it is kept. open()
    // returns at once and the editor goes on closing behind it.
    auto* warning =
        new QMessageBox(QMessageBox::Warning, tr("Font"),
                        tr("The font \"Custom\" is not saved: %1.\n\nIts glyphs are kept while "
                           "Glowtag runs, and saved again when the font editor closes and when "
                           "Glowtag ends.")
                            .arg(error),
                        QMessageBox::Ok, over);
    warning->setObjectName(QStringLiteral("SaveFailure"));
    warning->setAttribute(Qt::WA_DeleteOnClose);
    warning->open();
}

void TFormFonts::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window restored by the window system is not being shown anew.
    if (!event->spontaneous())
        FormShow();
}

// Switches the characters of rows 7 to 12 to page `n`; false, with nothing changed, when the store
// does not take that number.
bool TFormFonts::SetCodePage(int n)
{
    if (n == FontController->CodePageIndex)
        return true;
    FontController->SetCodePage(n);
    // The store's SetCodePage returns nothing and ignores a number out of range, so the index is
    // read back to learn whether the switch took place.
    if (FontController->CodePageIndex != n)
        return false;
    if (TntStringGrid)
        fillCodePageRows();
    // The same cell may now stand for another character, so it is chosen again to renew the label
    // and the glyph. Where the new page has no character there, the earlier one stays shown.
    chooseCell(chooserCol(), chooserRow());
    return true;
}

void TFormFonts::PanelCharClick()
{
    // Shown first: a hidden grid does not know the height of its visible area.
    chooserGrid()->show();
    // The grid scrolls only when the chosen row is above the visible part or close to its lower
    // edge. With 8 visible rows and row 1 on top, row 8 is not below 1 + 8 - 2 = 7, so row 8 - 8 +
    // 2 = 2 goes to the top.
    const int selected = TntStringGrid->currentRow();
    const int top = TntStringGrid->rowAt(0);
    const int visibleRows =
        (TntStringGrid->horizontalHeader()->height() + TntStringGrid->viewport()->height()) /
        chooserCellSize;
    int newTop = -1;
    if (selected < top)
        newTop = selected;
    else if (selected >= top + visibleRows - rowsKeptBelowChosen)
        newTop = selected - visibleRows + rowsKeptBelowChosen;
    // -1 stands for no scrolling; row 0 is the fixed row and is not scrolled to either.
    if (newTop >= 1)
        TntStringGrid->scrollTo(
            TntStringGrid->model()->index(newTop, TntStringGrid->currentColumn()),
            QAbstractItemView::PositionAtTop);
    TntStringGrid->setFocus();
}

void TFormFonts::TntStringGridSelectCell(int col, int row)
{
    // The position may already have moved onto this cell while the character shown stays the same.
    // That lets the wheel pass a gap: from "~" one step reaches 7F and still shows "~", the next
    // reaches A0 in the row below.
    if (!choosable(col, row))
        return;
    // The digits of the fixed cells make up the code: row 3 gives "4" and column 2 gives "1",
    // together "41".
    PanelIndex->setText(chooserText(row, 0) + chooserText(0, col));
    TntLabelChar->setText(chooserText(row, col));
    hideChooser();
    // The label must be set before this, as chosenChar reads it, and the glyph must be loaded
    // before setWidthSpin, which may store EditGlyph under the chosen character. In another order
    // the dots of one character could end up in another.
    FontController->GetGlyph(chosenChar(), EditGlyph);
    setWidthSpin(EditGlyph.Width);
    DrawGridFont->viewport()->update();
}

void TFormFonts::TntStringGridMouseDown(Qt::MouseButton button, const QPoint&)
{
    if (button == Qt::RightButton)
        hideChooser();
}

void TFormFonts::hideChooser()
{
    if (!TntStringGrid)
        return;
    // The keyboard goes on from where the chooser was opened.
    const bool focused = TntStringGrid->hasFocus();
    // The focus is read before this call because Qt takes it from a widget that is being hidden.
    TntStringGrid->hide();
    if (focused)
        PanelChar->setFocus(Qt::OtherFocusReason);
}

bool TFormFonts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Escape in the chooser closes the chooser, not the editor.
    if (watched == TntStringGrid && key->key() == Qt::Key_Escape) {
        hideChooser();
        return true;
    }
    // Keys of the numeric keypad count as plain ones. A key with Shift, Ctrl or Alt goes on to the
    // dialog, as does one for which PanelCharKeyDown returns false, such as Tab.
    if (watched == PanelChar && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
        return PanelCharKeyDown(key->key());
    return QDialog::eventFilter(watched, event);
}

bool TFormFonts::PanelCharKeyDown(int key)
{
    const int row = chooserRow();
    const int col = chooserCol();
    switch (key) {
    // Left and Right share the wheel's steps, so they run on into the row before or after at
    // either end of a row.
    case Qt::Key_Left:
        DrawGridFontMouseWheelUp();
        return true;
    case Qt::Key_Right:
        DrawGridFontMouseWheelDown();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // A page is 6 rows: from "A" in row 3 Page Down goes to row 9, the byte C1. Beyond the
        // ends the row is clamped, so from row 8 it goes to 12 rather than 14.
        const int rows = key == Qt::Key_Up || key == Qt::Key_Down ? 1 : chooserPageRows;
        const int down = key == Qt::Key_Down || key == Qt::Key_PageDown ? rows : -rows;
        chooseCell(col, std::clamp(row + down, 1, lastChooserRow));
        return true;
    }
    case Qt::Key_Home:
        chooseCell(1, 1);
        return true;
    case Qt::Key_End:
        chooseCell(lastChooserCol, lastChooserRow);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
        PanelCharClick();
        return true;
    default:
        return false;
    }
}

void TFormFonts::DrawGridFontDrawCell(QPainter& painter, int col, int row, const QRect& rect)
{
    QColor colour = unusedColour;
    // The width field, not EditGlyph.Width, decides which columns are in use. Its range ends at
    // MaxWidth, so the index stays within Columns.
    if (col < SpinEditWidth->value()) {
        const bool lit = LedColumn::lights(EditGlyph.Columns[col], row);
        colour = lit ? litColour : darkColour;
    }
    painter.fillRect(rect, colour);
    // Drawn after the fill, which would otherwise cover the cursor.
    Cursor->paint(painter, col, row, rect);
}

// Lights the dot under the pointer with the left button and darkens it with the right one. The
// button is remembered even where nothing is painted, so a drag that begins outside the cells
// paints once it reaches them.
void TFormFonts::DrawGridFontMouseDown(Qt::MouseButton button, const QPoint& point)
{
    const bool paints = button == Qt::LeftButton || button == Qt::RightButton;
    HeldButton = paints ? button : Qt::NoButton;
    if (!paints || !customSelected())
        return;
    int col = 0;
    int row = 0;
    if (DrawGridFont->cellAt(point, col, row))
        paintDot(col, row, button == Qt::LeftButton);
}

void TFormFonts::DrawGridFontToggle(int col, int row)
{
    // The column is tested here although paintDot tests it too, because it is used as an index
    // into Columns before that call.
    if (customSelected() && col < SpinEditWidth->value())
        paintDot(col, row, !LedColumn::lights(EditGlyph.Columns[col], row));
}

void TFormFonts::paintDot(int col, int row, bool lit)
{
    // Mouse points arrive without a check against the width, so dots in the grey columns are
    // turned away here.
    if (col >= SpinEditWidth->value())
        return;
    const std::uint8_t bit = LedColumn::rowBit(row);
    if (lit)
        EditGlyph.Columns[col] |= bit;
    else
        EditGlyph.Columns[col] &= static_cast<std::uint8_t>(~bit);
    DrawGridFont->repaintCell(col, row);
    // This reaches only the glyphs in memory, so painting a stroke does not write the file for
    // every dot.
    FontController->SetGlyph(chosenChar(), EditGlyph);
}

void TFormFonts::DrawGridFontMouseMove(const QPoint& point)
{
    // A drag is a press repeated at each new point with the same button, so it sets or clears dots
    // and never flips them back.
    if (HeldButton != Qt::NoButton)
        DrawGridFontMouseDown(HeldButton, point);
}

void TFormFonts::DrawGridFontMouseUp(Qt::MouseButton, const QPoint&)
{
    HeldButton = Qt::NoButton;
}

// Goes to the next character, from the last column on to the first of the next row. At the last
// cell the position stays and that cell is chosen again.
void TFormFonts::DrawGridFontMouseWheelDown()
{
    int row = chooserRow();
    int col = chooserCol();
    if (col < lastChooserCol) {
        ++col;
    } else if (row < lastChooserRow) {
        ++row;
        col = 1;
    }
    chooseCell(col, row);
}

void TFormFonts::DrawGridFontMouseWheelUp()
{
    int row = chooserRow();
    int col = chooserCol();
    if (col > 1) {
        --col;
    } else if (row > 1) {
        --row;
        col = lastChooserCol;
    }
    chooseCell(col, row);
}

void TFormFonts::SpinEditWidthChange()
{
    // The text may be empty or out of range while typing. "20" is replaced by 14, while an empty
    // field counts as 0 and is left empty, since 0 needs no correction.
    const int typed = SpinEditWidth->typedValue();
    const int width = std::clamp(typed, 0, GlyphRecord::MaxWidth);
    if (width != typed) {
        // Without the blocker the corrected text would call this method again from within itself.
        const QSignalBlocker quiet(SpinEditWidth);
        SpinEditWidth->setValue(width);
    }
    DrawGridFont->viewport()->update();
    // Only the width changes: columns beyond it keep their dots and come back when the glyph is
    // widened again.
    EditGlyph.Width = static_cast<std::uint8_t>(width);
    FontController->SetGlyph(chosenChar(), EditGlyph);
}

void TFormFonts::ComboBoxFontChange()
{
    // A refused switch (unsaved "Custom" edits) shows the font still in use, so that what is
    // shown and what is drawn agree.
    if (!FontController->SelectFont(ComboBoxFont->currentIndex())) {
        const QSignalBlocker quiet(ComboBoxFont);
        ComboBoxFont->setCurrentIndex(FontController->CurrentFont);
    }
    // Loaded even after a refused switch: the store then still holds the earlier font with its
    // edits.
    FontController->GetGlyph(chosenChar(), EditGlyph);
    setWidthSpin(EditGlyph.Width);
    const bool custom = customSelected();
    SpinEditWidth->setEnabled(custom);
    ButtonPaste->setEnabled(custom && HasCopy);
    showPaintable();
}

void TFormFonts::showPaintable()
{
    LabelPaintable->setVisible(!customSelected());
}

void TFormFonts::ButtonCopyClick()
{
    // The copy is separate from the font and character it came from, so a glyph of a built-in font
    // can be pasted into "Custom".
    CopyGlyph = EditGlyph;
    HasCopy = true;
    if (customSelected())
        ButtonPaste->setEnabled(true);
}

void TFormFonts::ButtonPasteClick()
{
    // Only the width and the dots are taken; Code and Spare belong to the character pasted over.
    EditGlyph.Width = CopyGlyph.Width;
    EditGlyph.Columns = CopyGlyph.Columns;
    // Stored here because setWidthSpin only repaints when the field already shows the pasted
    // width.
    FontController->SetGlyph(chosenChar(), EditGlyph);
    setWidthSpin(EditGlyph.Width);
}

// The label is the record of which character is being edited, and edits are stored under what it
// shows, so its text must stay a single UTF-16 unit.
char16_t TFormFonts::chosenChar() const
{
    const QString text = TntLabelChar->text();
    return text.isEmpty() ? char16_t(0) : text.front().unicode();
}

bool TFormFonts::customSelected() const
{
    // Asks the combo box, whereas the store goes by CurrentFont; ComboBoxFontChange keeps the two
    // in step.
    return TFontController::isCustomName(ComboBoxFont->currentText());
}

bool TFormFonts::choosable(int col, int row) const
{
    if (row < 1 || col < 1 || row > lastChooserRow || col > lastChooserCol)
        return false;
    const QString text = chooserText(row, col);
    // A byte without a character gives a text holding U+0000, which is not empty, so both tests
    // are needed. The text is computed rather than read from the grid, which may not exist yet.
    return !text.isEmpty() && text.front() != QChar(0) && text.front() != QChar(deleteChar);
}

void TFormFonts::setWidthSpin(int width)
{
    // The field shows this width already, so there is nothing to correct or store; the dots may
    // still differ and are drawn again.
    if (SpinEditWidth->typedValue() == width) {
        DrawGridFont->viewport()->update();
        return;
    }
    // Set quietly and handled once here: a width beyond the range leaves the text as it was
    // when that already shows the limit, and the glyph must take the limit all the same.
    {
        const QSignalBlocker quiet(SpinEditWidth);
        SpinEditWidth->setValue(width);
    }
    // For a damaged width of 20 with 14 in the field, setValue changes nothing, yet this call
    // still brings EditGlyph.Width down to 14.
    SpinEditWidthChange();
}

// The text of any cell but the corner: a hexadecimal digit in row 0 and column 0, elsewhere the
// character. Column 0 of row 7 gives 7 + 3 = 10, shown as "A".
QString TFormFonts::chooserText(int row, int col) const
{
    const bool codePageRow = row >= firstCodePageRow;
    const int rowOffset = codePageRow ? codePageRowOffset : asciiRowOffset;
    if (row == 0)
        return hexDigit(col - 1);
    if (col == 0)
        return hexDigit(row + rowOffset);
    const int code = cellCode(col, row, rowOffset);
    if (!codePageRow)
        return QString(QChar(code));
    return QString(QChar(FontController->ByteToChar(static_cast<std::uint8_t>(code))));
}

void TFormFonts::fillCodePageRows()
{
    // Rows 1 to 6 are ASCII and the fixed cells hold digits; neither depends on the page.
    for (int row = firstCodePageRow; row < chooserRows; ++row) {
        for (int col = 1; col < chooserCols; ++col)
            TntStringGrid->setCellText(row, col, chooserText(row, col));
    }
}

int TFormFonts::chooserRow() const
{
    return TntStringGrid ? TntStringGrid->currentRow() : ChooserRow;
}

int TFormFonts::chooserCol() const
{
    return TntStringGrid ? TntStringGrid->currentColumn() : ChooserCol;
}

void TFormFonts::chooseCell(int col, int row)
{
    if (TntStringGrid) {
        // The handler is called directly below, so the grid's signal is held back to keep it from
        // running twice. The direct call also works when the cell is already the current one, on
        // which SetCodePage relies.
        const QSignalBlocker quiet(TntStringGrid);
        TntStringGrid->setCurrentCell(row, col);
    } else {
        ChooserRow = row;
        ChooserCol = col;
    }
    TntStringGridSelectCell(col, row);
}
