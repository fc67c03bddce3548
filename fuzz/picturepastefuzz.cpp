// Any picture, of any size and pixel format, pasted into a graphic line of any capacity and fill:
// the line never passes its capacity, the columns around the pasted ones stay as they were, and
// every pasted column lights only the picture's rows among the top 7. Fitted to 7 rows instead,
// it is as wide as its proportions make it, and lights no dot at threshold 0 and every dot
// inverted.
#include "columnline.h"
#include "fuzzcheck.h"
#include "ledcolumn.h"
#include "picturecolumns.h"
#include "picturefit.h"

#include <QImage>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{

constexpr int MaxSide = 4096;
// Keeps a run short; a paste only looks at the top 7 rows anyway.
constexpr int MaxPixels = 1 << 16;
constexpr std::uint8_t Untouched = 0xA5;

QImage pictureFrom(FuzzedDataProvider& input)
{
    const auto format = static_cast<QImage::Format>(
        input.ConsumeIntegralInRange<int>(QImage::Format_Mono, QImage::NImageFormats - 1));
    const int width = input.ConsumeIntegralInRange(0, MaxSide);
    const int height =
        std::min(input.ConsumeIntegralInRange(0, MaxSide), MaxPixels / std::max(width, 1));
    QImage picture(width, height, format);
    if (picture.isNull())
        return picture;
    if (picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB ||
        picture.format() == QImage::Format_Indexed8) {
        QList<QRgb> colors(picture.format() == QImage::Format_Indexed8 ? 256 : 2);
        for (QRgb& color : colors)
            color = input.ConsumeIntegral<QRgb>();
        picture.setColorTable(colors);
    }
    const std::vector<std::uint8_t> pixels = input.ConsumeRemainingBytes<std::uint8_t>();
    if (pixels.empty())
        return picture;
    // The pixel bytes repeat to fill the picture.
    std::uint8_t* bits = picture.bits();
    const auto total = static_cast<std::size_t>(picture.sizeInBytes());
    for (std::size_t done = 0; done < total; done += pixels.size())
        std::copy_n(pixels.begin(), std::min(pixels.size(), total - done), bits + done);
    return picture;
}

// The row bits a picture `height` rows high may light: from bit 6 (top) down.
std::uint8_t rowBitsOf(int height)
{
    const int rows = std::clamp(height, 0, LedColumn::Rows);
    return static_cast<std::uint8_t>(LedColumn::RowBits & ~((1 << (LedColumn::Rows - rows)) - 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const int capacity = input.ConsumeIntegralInRange(0, 2048);
    std::int32_t length = input.ConsumeIntegralInRange(0, capacity);
    const QImage picture = pictureFrom(input);

    // Exactly the capacity, so that a column written beyond it is caught.
    std::vector<std::uint8_t> columns(static_cast<std::size_t>(capacity), Untouched);
    ColumnLine line(columns.data(), length, capacity);
    const std::vector<std::uint8_t> before = columns;
    const std::int32_t lengthBefore = length;

    const int appended = PictureColumns::append(line, picture);
    fuzzCheck(appended == std::min(picture.width(), capacity - lengthBefore),
              "the picture is cut to the free columns");
    fuzzCheck(length == lengthBefore + appended && length <= capacity,
              "the line grows by the columns pasted, never past its capacity");
    fuzzCheck(std::equal(columns.begin(), columns.begin() + lengthBefore, before.begin()) &&
                  std::equal(columns.begin() + length, columns.end(), before.begin() + length),
              "columns outside the paste stay as they were");
    const std::uint8_t rows = rowBitsOf(picture.height());
    fuzzCheck(std::all_of(columns.begin() + lengthBefore, columns.begin() + length,
                          [rows](std::uint8_t column) { return (column & ~rows) == 0; }),
              "a pasted column lights only the picture's rows of the top 7");

    const PictureFit fit(picture);
    const int width =
        picture.isNull()
            ? 0
            : std::max(1, static_cast<int>(std::lround(picture.width() * double{LedColumn::Rows} /
                                                       picture.height())));
    fuzzCheck(fit.width() == width, "a fitted picture keeps its proportions");
    const QByteArray automatic = fit.columns(fit.automaticThreshold(), false);
    fuzzCheck(automatic.size() == width &&
                  std::all_of(automatic.begin(), automatic.end(),
                              [](char column) { return (column & ~LedColumn::RowBits) == 0; }),
              "a fitted column lights only the 7 rows");
    fuzzCheck(fit.columns(0, false) == QByteArray(width, '\0'), "nothing is darker than 0");
    fuzzCheck(fit.columns(0, true) == QByteArray(width, static_cast<char>(LedColumn::RowBits)),
              "inverted, every dot is lit at 0");
    return 0;
}
