#pragma once

#include "ledcolumn.h"

#include <QByteArray>
#include <QImage>

// A picture made ready to be fitted to the badge's 7 rows: scaled once to 7 rows high, keeping
// its proportions, with transparent pixels counted as white (the paper a logo is drawn on), so
// that its dots can be lit anew for each threshold tried.
class PictureFit
{
public:
    // Rows a tall picture is sampled down to before it is scaled smoothly to the badge's 7: a
    // picture read for fitting needs no more.
    static constexpr int SampledRows = LedColumn::Rows * 8;

    explicit PictureFit(const QImage& picture);

    // Columns of the fitted picture; 0 for an empty picture.
    int width() const { return grey.width(); }
    // The threshold that best parts the picture's dark from its light (Otsu's).
    int automaticThreshold() const { return automatic; }
    // A dot is lit where the picture is darker than `threshold` (lighter, with `invert`).
    QByteArray columns(int threshold, bool invert) const;

private:
    QImage grey;
    int automatic = 128;
};
