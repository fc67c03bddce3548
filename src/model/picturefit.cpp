#include "picturefit.h"

#include "ledcolumn.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace
{
// The width that keeps the picture's proportions at `rows` rows high, rounded half up, at least
// 1. Whole numbers, since a floating quotient such as 7 / 10 rounds 1445 x 10 down to 1011.
int proportionalWidth(const QImage& picture, int rows)
{
    const long long scaled = 2LL * picture.width() * rows + picture.height();
    return std::max(1, static_cast<int>(scaled / (2LL * picture.height())));
}

// The threshold that best parts dark from light: Otsu's, on a histogram of grey levels.
int otsuThreshold(const QImage& grey)
{
    std::array<long long, 256> histogram{};
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            ++histogram[line[x]];
    }
    const long long total = static_cast<long long>(grey.width()) * grey.height();
    double sum = 0;
    for (int level = 0; level < 256; ++level)
        sum += static_cast<double>(level) * static_cast<double>(histogram[level]);
    double darkSum = 0;
    long long dark = 0;
    double best = -1;
    int threshold = 128;
    for (int level = 0; level < 256; ++level) {
        dark += histogram[level];
        if (dark == 0 || dark == total)
            continue;
        darkSum += static_cast<double>(level) * static_cast<double>(histogram[level]);
        const double light = static_cast<double>(total - dark);
        const double meanDark = darkSum / static_cast<double>(dark);
        const double meanLight = (sum - darkSum) / light;
        const double between =
            static_cast<double>(dark) * light * (meanDark - meanLight) * (meanDark - meanLight);
        // Dark is what lies at or below `level`: lit are the levels below the threshold.
        if (between > best) {
            best = between;
            threshold = level + 1;
        }
    }
    return threshold;
}
} // namespace

PictureFit::PictureFit(const QImage& picture)
{
    if (picture.isNull() || picture.height() <= 0)
        return;
    const int width = proportionalWidth(picture, LedColumn::Rows);
    // A picture far taller than the badge is first thinned out by sampling, which costs in
    // proportion to what it keeps, so that a huge picture costs as little as a small one.
    QImage source = picture;
    if (picture.height() > SampledRows) {
        source = picture.scaled(proportionalWidth(picture, SampledRows), SampledRows,
                                Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    QImage flat(source.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, source);
    }
    grey = flat.scaled(width, LedColumn::Rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               .convertToFormat(QImage::Format_Grayscale8);
    automatic = otsuThreshold(grey);
}

QByteArray PictureFit::columns(int threshold, bool invert) const
{
    QByteArray columns(width(), '\0');
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < width(); ++x) {
            if ((line[x] < threshold) != invert)
                columns[x] = static_cast<char>(columns[x] | LedColumn::rowBit(y));
        }
    }
    return columns;
}
