#include "gifanimation.h"

#include "ledcolumn.h"
#include "ledlook.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>

namespace
{
constexpr int cell = GifAnimation::DotPixels + GifAnimation::GapPixels;
enum Colour : GifPixelType { Background, Dark, Lit };

int collect(GifFileType* file, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// Whether pixel (x, y) of a dot's square is inside its disc.
bool inDisc(int x, int y)
{
    const double centre = (GifAnimation::DotPixels - 1) / 2.0;
    const double radius = GifAnimation::DotPixels / 2.0;
    return (x - centre) * (x - centre) + (y - centre) * (y - centre) <= radius * radius;
}
} // namespace

bool GifAnimation::encode(const std::vector<BadgeAnimation::Frame>& frames, int width,
                          int brightness, int maxBrightness, QByteArray& gif, QString& error)
{
    gif.clear();
    int status = 0;
    GifFileType* file = EGifOpen(&gif, collect, &status);
    if (!file) {
        error = QString::fromLatin1(GifErrorString(status));
        return false;
    }
    const auto fail = [&](GifFileType* open) {
        error = QString::fromLatin1(GifErrorString(open->Error));
        EGifCloseFile(open, &status);
        return false;
    };
    // The same colours as the preview window's, in the palette's order of `Colour`.
    const auto colour = [](const LedLook::Rgb& rgb) {
        return GifColorType{rgb.red, rgb.green, rgb.blue};
    };
    const GifColorType colours[4] = {colour(LedLook::Background),
                                     colour(LedLook::Dark),
                                     colour(LedLook::lit(brightness, maxBrightness)),
                                     {0, 0, 0}};
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> map(
        GifMakeMapObject(4, colours), GifFreeMapObject);
    const int pixelsWide = width * cell;
    const int pixelsHigh = LedColumn::Rows * cell;
    EGifSetGifVersion(file, true);
    if (EGifPutScreenDesc(file, pixelsWide, pixelsHigh, 8, Background, map.get()) == GIF_ERROR)
        return fail(file);
    // Played in a loop, as the badge plays its messages.
    const GifByteType loop[3] = {1, 0, 0};
    if (EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(file, 11, "NETSCAPE2.0") == GIF_ERROR ||
        EGifPutExtensionBlock(file, 3, loop) == GIF_ERROR ||
        EGifPutExtensionTrailer(file) == GIF_ERROR)
        return fail(file);
    // Whether each pixel of a cell belongs to its dot, worked out once.
    bool dot[cell][cell] = {};
    for (int y = 0; y < DotPixels; ++y) {
        for (int x = 0; x < DotPixels; ++x)
            dot[y][x] = inDisc(x, y);
    }
    std::vector<GifPixelType> line(static_cast<std::size_t>(pixelsWide));
    for (const BadgeAnimation::Frame& frame : frames) {
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false,
                                     std::max(2, (frame.durationMs + 5) / 10),
                                     NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR ||
            EGifPutImageDesc(file, 0, 0, pixelsWide, pixelsHigh, false, nullptr) == GIF_ERROR)
            return fail(file);
        for (int y = 0; y < pixelsHigh; ++y) {
            const int row = y / cell;
            const bool* inRow = dot[y % cell];
            for (int column = 0; column < width; ++column) {
                const bool lit =
                    column < frame.columns.size() &&
                    LedColumn::lights(static_cast<std::uint8_t>(frame.columns[column]), row);
                GifPixelType* pixels = line.data() + column * cell;
                for (int x = 0; x < cell; ++x)
                    pixels[x] = !inRow[x] ? Background : lit ? Lit : Dark;
            }
            if (EGifPutLine(file, line.data(), pixelsWide) == GIF_ERROR)
                return fail(file);
        }
    }
    if (EGifCloseFile(file, &status) == GIF_ERROR) {
        error = QString::fromLatin1(GifErrorString(status));
        return false;
    }
    return true;
}
