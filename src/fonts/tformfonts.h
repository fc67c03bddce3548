#pragma once

#include "glyphrecord.h"
#include "tfontcontroller.h"

#include <QDialog>

#include <memory>

class ClickPanel;
class DrawGrid;
class GridCursor;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class SpinEdit;
class StringGrid;

// The font editor window. It owns the one font store; every other window reaches the store
// through `FontController`.
class TFormFonts : public QDialog
{
    Q_OBJECT
public:
    // Creates the store in the per-user data folder.
    explicit TFormFonts(QWidget* parent = nullptr);
    // Creates the store in `dataFolder`; for tests.
    TFormFonts(const QString& dataFolder, QWidget* parent);
    ~TFormFonts() override;

    // Switches the store's code page; false when the store does not take index n.
    [[nodiscard]] bool SetCodePage(int n);

    void FormCreate(std::unique_ptr<TFontController> store);
    void FormShow();
    void FormDestroy();
    void PanelCharClick();
    void ComboBoxFontChange();
    void SpinEditWidthChange();
    void DrawGridFontDrawCell(QPainter& painter, int col, int row, const QRect& rect);
    void DrawGridFontMouseDown(Qt::MouseButton button, const QPoint& point);
    void DrawGridFontMouseMove(const QPoint& point);
    void DrawGridFontMouseUp(Qt::MouseButton button, const QPoint& point);
    // Space on the glyph grid: the dot under the cursor turns on or off, in "Custom" only.
    void DrawGridFontToggle(int col, int row);
    // The chooser by keyboard: the arrows, Page Up and Page Down, Home and End choose, Space,
    // Enter and F4 open it. True when the key was one of these.
    bool PanelCharKeyDown(int key);
    void DrawGridFontMouseWheelDown();
    void DrawGridFontMouseWheelUp();
    void ButtonCopyClick();
    void ButtonPasteClick();
    void TntStringGridMouseDown(Qt::MouseButton button, const QPoint& point);
    void TntStringGridSelectCell(int col, int row);

    QLabel* LabelWidth;
    QLabel* LabelFont;
    ClickPanel* PanelChar;
    QLabel* LabelChar;
    QLabel* TntLabelChar;
    QLabel* PanelIndex;
    QComboBox* ComboBoxFont;
    SpinEdit* SpinEditWidth;
    DrawGrid* DrawGridFont;
    QPushButton* ButtonCopy;
    QPushButton* ButtonPaste;
    // Says that only "Custom" can be painted, while another font is shown.
    QLabel* LabelPaintable;
    QPushButton* ButtonClose;
    // The dot the keyboard works on.
    GridCursor* Cursor;
    // The character chooser, made the first time it is needed: most sessions never open it.
    StringGrid* TntStringGrid = nullptr;
    StringGrid* chooserGrid();

    GlyphRecord EditGlyph;
    GlyphRecord CopyGlyph;
    bool HasCopy = false;
    Qt::MouseButton HeldButton = Qt::NoButton;
    std::unique_ptr<TFontController> FontController;

    // Every way the window closes ends here: "Custom" is saved while the user is there to hear
    // of a failure.
    void done(int result) override;

protected:
    // Qt offers no shown signal; this is where showing the window is handled.
    void showEvent(QShowEvent* event) override;
    // The chooser's keys, on the panel and in the table.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    char16_t chosenChar() const;
    bool customSelected() const;
    bool choosable(int col, int row) const;
    // The chooser's current cell, which is the grid's once the grid is made.
    int chooserRow() const;
    int chooserCol() const;
    // What the chooser shows in a cell: a character, or a hex digit in the fixed row and column.
    QString chooserText(int row, int col) const;
    void setWidthSpin(int width);
    void fillCodePageRows();
    void chooseCell(int col, int row);
    // Hides the chooser; the focus, when it had it, goes back to the panel.
    void hideChooser();
    // Lights or clears a dot of the glyph of "Custom" shown; nothing beyond its width.
    void paintDot(int col, int row, bool lit);
    void showPaintable();
    // Says, without waiting for an answer, that "Custom" is not saved and why.
    void showSaveFailure(const QString& error);

    // The chooser's current cell while there is no grid.
    int ChooserRow = 0;
    int ChooserCol = 0;
};
