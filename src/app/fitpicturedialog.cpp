/*
 * Builds a dialog around a PictureFit and redraws its result whenever the threshold or the
 * inversion changes. The spin box holds the threshold; the slider only mirrors it. showResult()
 * draws the same columns that fittedColumns() later returns to the caller, so what is seen is what
 * lands. The caller asks choice() once the dialog has been accepted.
 */
#include "fitpicturedialog.h"

#include "counted.h"
#include "ledpicture.h"
#include "picturefile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Pixels of one LED in the result.
constexpr int resultCell = 6;
// The result scrolls beyond this width.
constexpr int resultRoom = 420;
} // namespace

// A negative count of free columns is taken as 0, so the cuts and the numbers shown below never
// work with less than nothing.
FitPictureDialog::FitPictureDialog(const QImage& picture, int message, int freeColumns,
                                   QWidget* parent)
    : QDialog(parent), fit(picture), freeColumns(std::max(freeColumns, 0))
{
    setObjectName(QStringLiteral("FitPictureDialog"));
    setWindowTitle(tr("Message %1: picture").arg(message));

    auto* question = new QLabel(tr("The picture is %1 x %2 pixels; the badge is 7 rows high.")
                                    .arg(picture.width())
                                    .arg(picture.height()),
                                this);

    Threshold = new QSpinBox(this);
    Threshold->setObjectName(QStringLiteral("Threshold"));
    Threshold->setRange(0, 255);
    // Set before any signal is connected: showResult() uses Invert, Result and Fits, which do not
    // exist yet.
    Threshold->setValue(fit.automaticThreshold());
    Threshold->setToolTip(
        tr("Dots are lit where the picture is darker than this (0 to 255); chosen "
           "from the picture to begin with"));
    ThresholdSlider = new QSlider(Qt::Horizontal, this);
    ThresholdSlider->setRange(0, 255);
    ThresholdSlider->setValue(fit.automaticThreshold());
    // The slider and the box set each other without end trouble, because setting a value already
    // held emits nothing: the slider goes to 90, the box follows, the slider is at 90 already and
    // it stops there.
    connect(ThresholdSlider, &QSlider::valueChanged, Threshold, &QSpinBox::setValue);
    connect(Threshold, qOverload<int>(&QSpinBox::valueChanged), ThresholdSlider,
            &QSlider::setValue);
    // Only the box leads to a redraw, so a move of the slider redraws once, not twice.
    connect(Threshold, qOverload<int>(&QSpinBox::valueChanged), this,
            &FitPictureDialog::showResult);
    auto* thresholdLabel = new QLabel(tr("&Threshold:"), this);
    thresholdLabel->setBuddy(Threshold);

    Invert = new QCheckBox(tr("&Invert: light parts lit"), this);
    Invert->setObjectName(QStringLiteral("Invert"));
    connect(Invert, &QCheckBox::toggled, this, &FitPictureDialog::showResult);

    Result = new QLabel(this);
    Result->setObjectName(QStringLiteral("Result"));
    auto* resultArea = new QScrollArea(this);
    resultArea->setWidget(Result);
    // The height is 7 rows of 6 pixels, 42, plus both frame edges and the scroll bar, so that the
    // bar does not cover the lowest row when it appears. The width shows at most 70 columns at
    // once, 420 / 6.
    resultArea->setFixedSize(resultRoom,
                             7 * resultCell + 2 * resultArea->frameWidth() +
                                 resultArea->horizontalScrollBar()->sizeHint().height());
    resultArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resultArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Fits = new QLabel(this);
    Fits->setObjectName(QStringLiteral("Fits"));

    auto* buttons = new QDialogButtonBox(this);
    // Both buttons have the accept role, so the role cannot tell them apart; each one's clicked
    // signal does.
    FitButton = buttons->addButton(tr("&Fit to 7 rows"), QDialogButtonBox::AcceptRole);
    CutButton = buttons->addButton(tr("&Cut as it is"), QDialogButtonBox::AcceptRole);
    CancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    FitButton->setObjectName(QStringLiteral("FitButton"));
    CutButton->setObjectName(QStringLiteral("CutButton"));
    FitButton->setDefault(true);
    CutButton->setToolTip(tr("The top 7 rows as they are, never scaled"));
    connect(FitButton, &QPushButton::clicked, this, [this] {
        // Stored before accept(), because the caller may read choice() as soon as the dialog ends.
        chosen = Choice::Fit;
        accept();
    });
    connect(CutButton, &QPushButton::clicked, this, [this] {
        chosen = Choice::Cut;
        accept();
    });
    // Cancelling leaves `chosen` at its default, Fit, so the dialog's result has to be checked
    // before choice() means anything.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* thresholdRow = new QHBoxLayout;
    thresholdRow->addWidget(thresholdLabel);
    thresholdRow->addWidget(ThresholdSlider, 1);
    thresholdRow->addWidget(Threshold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(thresholdRow);
    layout->addWidget(Invert);
    layout->addWidget(resultArea);
    layout->addWidget(Fits);
    layout->addWidget(buttons);
    // The dialog keeps to the size its contents ask for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The first drawing, now that every control it reads or fills is there.
    showResult();
}

QByteArray FitPictureDialog::fittedColumns() const
{
    // Columns are lost from the right: of 100 fitted columns with 60 free, the first 60 stay. With
    // none free the result is empty.
    return fit.columns(Threshold->value(), Invert->isChecked()).left(freeColumns);
}

QString FitPictureDialog::cutNote(const QString& name) const
{
    // Passes the whole fitted width, not the cut one, since the note depends on how much is lost.
    return PictureFile::fittedCutNote(name, fit.width(), freeColumns);
}

void FitPictureDialog::showResult()
{
    const QByteArray columns = fittedColumns();
    Result->setPixmap(LedPicture::draw(columns, resultCell, devicePixelRatioF()));
    // The scroll area does not resize its widget by itself, so the label has to take the size of
    // each new picture for the scroll range to be right.
    Result->adjustSize();
    // Said in words, not only seen: a sliver of a logo looks like a picture of its own.
    const int fitted = fit.width();
    // For 100 fitted columns and 60 free this reads "60 of 100 columns fit".
    Fits->setText(tr("%1 of %2 columns fit").arg(std::min(fitted, freeColumns)).arg(fitted));
    // The note, when there is one, replaces the plain tooltip, so that a loss is told instead of
    // the count.
    const QString note = cutNote(tr("the picture"));
    Result->setToolTip(
        note.isEmpty()
            ? tr("%1, as it will land").arg(counted(static_cast<int>(columns.size()), "column"))
            : note);
}
