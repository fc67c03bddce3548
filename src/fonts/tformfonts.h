#pragma once

#include "glyphrecord.h"
#include "tfontcontroller.h"

#include <QDialog>

#include <memory>

class ClickPanel;
class DrawGrid;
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
    // Says, without waiting for an answer, that "Custom" is not saved and why.
    void showSaveFailure(const QString& error);

    // The chooser's current cell while there is no grid.
    int ChooserRow = 0;
    int ChooserCol = 0;
};
