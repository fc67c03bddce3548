#include "gifanimation.h"

#include "ledcolumn.h"
#include "ledlook.h"

#include <gif_lib.h>

#include <algorithm>
#include <future>
#include <memory>
#include <thread>

namespace
{
constexpr int cell = GifAnimation::DotPixels + GifAnimation::GapPixels;
constexpr int pixelsHigh = LedColumn::Rows * cell;
enum Colour : GifPixelType { Background, Dark, Lit };
constexpr char trailer = ';';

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

using Frames = std::vector<BadgeAnimation::Frame>;

// One GIF being written into a buffer: its screen `width` LEDs wide, in the preview's colours.
class GifWriter
{
public:
    GifWriter(QByteArray& gif, int width, int brightness, int maxBrightness)
        : width(width), pixelsWide(width * cell), line(static_cast<std::size_t>(pixelsWide))
    {
        int status = 0;
        file = EGifOpen(&gif, collect, &status);
        if (!file) {
            error = QString::fromLatin1(GifErrorString(status));
            return;
        }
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
        EGifSetGifVersion(file, true);
        if (EGifPutScreenDesc(file, pixelsWide, pixelsHigh, 8, Background, map.get()) == GIF_ERROR)
            fail();
        for (int y = 0; y < GifAnimation::DotPixels; ++y) {
            for (int x = 0; x < GifAnimation::DotPixels; ++x)
                dot[y][x] = inDisc(x, y);
        }
    }
    ~GifWriter() { close(); }

    bool ok() const { return error.isEmpty(); }

    // Played in a loop, as the badge plays its messages.
    void loop()
    {
        const GifByteType endless[3] = {1, 0, 0};
        if (ok() && (EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
                     EGifPutExtensionBlock(file, 11, "NETSCAPE2.0") == GIF_ERROR ||
                     EGifPutExtensionBlock(file, 3, endless) == GIF_ERROR ||
                     EGifPutExtensionTrailer(file) == GIF_ERROR))
            fail();
    }

    void put(const BadgeAnimation::Frame& frame)
    {
        if (!ok())
            return;
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false,
                                     std::max(2, (frame.durationMs + 5) / 10),
                                     NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        if (EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_ERROR ||
            EGifPutImageDesc(file, 0, 0, pixelsWide, pixelsHigh, false, nullptr) == GIF_ERROR) {
            fail();
            return;
        }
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
            if (EGifPutLine(file, line.data(), pixelsWide) == GIF_ERROR) {
                fail();
                return;
            }
        }
    }

    // Ends the GIF with its trailer; false with `error` when giflib refuses.
    bool close()
    {
        if (!file)
            return ok();
        int status = 0;
        if (EGifCloseFile(file, &status) == GIF_ERROR && ok())
            error = QString::fromLatin1(GifErrorString(status));
        file = nullptr;
        return ok();
    }

    QString error;

private:
    void fail()
    {
        error = QString::fromLatin1(GifErrorString(file->Error));
        close();
    }

    GifFileType* file = nullptr;
    const int width;
    const int pixelsWide;
    // Whether each pixel of a cell belongs to its dot, worked out once.
    bool dot[cell][cell] = {};
    std::vector<GifPixelType> line;
};

// The images of `frames` [first, last) as they stand in a GIF, between its screen descriptor
// and its trailer: each image is coded on its own, so parts coded apart join into one GIF.
QByteArray images(const Frames& frames, std::size_t first, std::size_t last, int width,
                  int brightness, int maxBrightness, QString& error)
{
    QByteArray gif;
    GifWriter writer(gif, width, brightness, maxBrightness);
    const auto start = gif.size();
    for (std::size_t index = first; index < last; ++index)
        writer.put(frames[index]);
    if (!writer.close()) {
        error = writer.error;
        return {};
    }
    return gif.mid(start, gif.size() - start - 1);
}
} // namespace

bool GifAnimation::encode(const Frames& frames, int width, int brightness, int maxBrightness,
                          QByteArray& gif, QString& error)
{
    gif.clear();
    {
        GifWriter head(gif, width, brightness, maxBrightness);
        head.loop();
        if (!head.close()) {
            error = head.error;
            return false;
        }
    }
    gif.chop(1);
    // Coding the images is nearly all the time a GIF takes; the cores share them, each a run of
    // frames long enough to be worth a thread.
    constexpr std::size_t framesPerPart = 64;
    const std::size_t parts = std::clamp<std::size_t>(
        frames.size() / framesPerPart, 1, std::max(1U, std::thread::hardware_concurrency()));
    std::vector<std::future<QByteArray>> coded;
    std::vector<QString> errors(parts);
    for (std::size_t part = 0; part < parts; ++part) {
        const std::size_t first = frames.size() * part / parts;
        const std::size_t last = frames.size() * (part + 1) / parts;
        coded.push_back(std::async(part == 0 ? std::launch::deferred : std::launch::async, images,
                                   std::cref(frames), first, last, width, brightness, maxBrightness,
                                   std::ref(errors[part])));
    }
    for (std::size_t part = 0; part < parts; ++part) {
        gif += coded[part].get();
        if (!errors[part].isEmpty() && error.isEmpty())
            error = errors[part];
    }
    if (!error.isEmpty()) {
        gif.clear();
        return false;
    }
    gif += trailer;
    return true;
}
