#pragma once

#include "picturefit.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

// Asks how a picture that is not 7 rows high lands on a graphic line: fitted to 7 rows (scaled,
// keeping its proportions, then lit where darker than a threshold the user may move, or lighter
// when inverted), or cut as it is to the top 7 rows. It shows the fitted dots as they will
// land; Cancel changes nothing.
class FitPictureDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Choice { Fit, Cut };

    // `message` is the graphic message's number; `freeColumns` what its line has left.
    FitPictureDialog(const QImage& picture, int message, int freeColumns, QWidget* parent);

    Choice choice() const { return chosen; }
    // The fitted picture's columns, cut to the free columns.
    QByteArray fittedColumns() const;
    // One line naming the picture `name` when, fitted, it is wider than the free columns; else
    // empty.
    QString cutNote(const QString& name) const;

    QSpinBox* Threshold = nullptr;
    QSlider* ThresholdSlider = nullptr;
    QCheckBox* Invert = nullptr;
    QLabel* Result = nullptr;
    // How many of the fitted columns the line has room for.
    QLabel* Fits = nullptr;
    QPushButton* FitButton = nullptr;
    QPushButton* CutButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void showResult();

    PictureFit fit;
    int freeColumns;
    Choice chosen = Choice::Fit;
};
