#include "picturecolumns.h"

#include "columnline.h"
#include "ledcolumn.h"

#include <QImage>
#include <QRect>

#include <algorithm>

namespace
{
// Dithering noise would be unreadable on seven rows. A transparent pixel counts as white.
bool isDark(QRgb pixel)
{
    constexpr int half = 128;
    return qAlpha(pixel) >= half && qGray(pixel) < half;
}
} // namespace

int PictureColumns::append(ColumnLine& line, const QImage& picture)
{
    // Cut first, so that a huge picture costs no more than the part that fits.
    const QImage part = picture
                            .copy(QRect(0, 0, std::min(picture.width(), line.freeColumns()),
                                        std::min(picture.height(), LedColumn::Rows)))
                            .convertToFormat(QImage::Format_ARGB32);
    return line.appendPicture(part.width(), part.height(),
                              [&part](int x, int y) { return isDark(part.pixel(x, y)); });
}
