#include "picturefile.h"

#include "columnline.h"
#include "counted.h"
#include "jpegframe.h"
#include "ledcolumn.h"
#include "picturecolumns.h"
#include "picturefit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRect>

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
constexpr int PngSignatureSize = 8;
// After the PNG transformations below every pixel is 8-bit red, green, blue, alpha.
constexpr int PngPixelBytes = 4;
// How far a JPEG's headers are looked through for its frame and first scan: beyond any usual
// metadata, far below what decoding costs.
constexpr qint64 JpegHeadBytes = 1024 * 1024;
// libjpeg scales a picture down by 1/2, 1/4 or 1/8 as it decodes.
constexpr int LargestJpegScale = 8;

// What a PNG read leaves behind. It lives outside the function that sets the jump point, so that
// a longjmp out of libpng never leaves it indeterminate, and it is filled only by complete calls.
struct PngRead {
    QFile* file = nullptr;
    char why[200] = {};
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int keptColumns = 0;
    int keptRows = 0;
    // An interlaced picture beyond PictureFile::PixelBudget: nothing of it is decoded.
    bool tooLarge = false;
    std::size_t rowBytes = 0;
    // The kept rows, whole, one after the other: an interlaced picture fills them pass by pass.
    std::vector<png_byte> rows;
};

void pngReadData(png_structp png, png_bytep data, std::size_t length)
{
    auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
    if (read->file->read(reinterpret_cast<char*>(data), static_cast<qint64>(length)) !=
        static_cast<qint64>(length))
        png_error(png, "the file ends too early");
}

void pngError(png_structp png, png_const_charp message)
{
    auto* read = static_cast<PngRead*>(png_get_error_ptr(png));
    std::strncpy(read->why, message, sizeof read->why - 1);
    png_longjmp(png, 1);
}

// libpng's warnings (unknown chunks, a wrong CRC in an ancillary chunk) leave the picture usable.
void pngWarning(png_structp, png_const_charp) {}

void allocateRows(PngRead& read)
{
    read.rows.assign(read.rowBytes * static_cast<std::size_t>(read.keptRows), 0);
}

// Decodes the top `read.keptRows` rows; false with `read.why` when libpng finds damage. No object
// with a destructor lives in this frame or in any frame libpng may jump over.
bool decodePngRows(png_structp png, png_infop info, PngRead& read, int freeColumns)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    read.width = png_get_image_width(png, info);
    read.height = png_get_image_height(png, info);
    // Every row of an interlaced picture lies in all of its passes: each is decoded whole.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE &&
        qint64{read.width} * read.height > PictureFile::PixelBudget) {
        read.tooLarge = true;
        return false;
    }
    // The same pixel values Qt's reader gives: palette and small gray depths expanded, 16 bits
    // scaled with rounding, no gamma applied.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    read.rowBytes = png_get_rowbytes(png, info);
    read.keptColumns = static_cast<int>(
        std::min<png_uint_32>(read.width, static_cast<png_uint_32>(std::max(freeColumns, 0))));
    read.keptRows = static_cast<int>(std::min<png_uint_32>(read.height, LedColumn::Rows));
    if (read.keptColumns == 0)
        return true;
    allocateRows(read);
    // A plain picture stops after the kept rows; an interlaced one spreads every row over all
    // passes, so each pass is read through, keeping only the top rows.
    const png_uint_32 rowsToRead =
        passes > 1 ? read.height : static_cast<png_uint_32>(read.keptRows);
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < rowsToRead; ++y) {
            png_bytep row = y < static_cast<png_uint_32>(read.keptRows)
                                ? read.rows.data() + y * read.rowBytes
                                : nullptr;
            png_read_row(png, row, nullptr);
        }
    }
    return true;
}

bool hasPngSignature(QFile& file)
{
    png_byte signature[PngSignatureSize] = {};
    return file.peek(reinterpret_cast<char*>(signature), PngSignatureSize) == PngSignatureSize &&
           png_sig_cmp(signature, 0, PngSignatureSize) == 0;
}

qint64 pixelsOf(const QSize& size)
{
    return qint64{size.width()} * size.height();
}

// "an interlaced PNG", "a GIF": initialisms are spoken letter by letter.
QString withArticle(const QString& kind)
{
    const bool vowelSound = QStringLiteral("AEFHILMNORSX").contains(kind.left(1).toUpper());
    return (vowelSound ? QStringLiteral("an ") : QStringLiteral("a ")) + kind;
}

QString tooLarge(const QString& kind, const QSize& size)
{
    return QStringLiteral("is too large: %1 picture of %2 x %3 is read only up to %4 pixels (as "
                          "4096 x 2048)")
        .arg(withArticle(kind))
        .arg(size.width())
        .arg(size.height())
        .arg(PictureFile::PixelBudget);
}

// The frame of a JPEG file, read from its first bytes without moving in it; empty for any other
// file, or a JPEG whose frame cannot be found there.
std::optional<JpegFrame> jpegFrameOf(QFile& file)
{
    return JpegFrame::read(file.peek(JpegHeadBytes));
}

// How a picture that `reader` reads is named when refused.
QString kindOf(const QImageReader& reader, const std::optional<JpegFrame>& frame)
{
    if (frame && frame->progressive)
        return QStringLiteral("progressive JPEG");
    return QString::fromLatin1(reader.format()).toUpper();
}

// The size a JPEG is decoded at for fitting: scaled down by libjpeg as far as it keeps the rows
// that fitting samples. Rounded down, so that Qt asks libjpeg for the full scale.
QSize fittingSize(const QSize& size)
{
    int scale = 1;
    while (scale < LargestJpegScale && size.height() / (2 * scale) >= PictureFit::SampledRows)
        scale *= 2;
    return QSize(std::max(1, size.width() / scale), size.height() / scale);
}

// Decodes only what can land; false with `error` when the file is damaged.
bool readPng(QFile& file, int freeColumns, QSize& size, QImage& part, QString& error)
{
    PngRead read;
    read.file = &file;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = QStringLiteral("cannot be decoded: out of memory");
        return false;
    }
    png_set_read_fn(png, &read, pngReadData);
    const bool decoded = decodePngRows(png, info, read, freeColumns);
    png_destroy_read_struct(&png, &info, nullptr);
    if (read.tooLarge) {
        error = tooLarge(QStringLiteral("interlaced PNG"),
                         QSize(static_cast<int>(read.width), static_cast<int>(read.height)));
        return false;
    }
    if (!decoded) {
        error = QStringLiteral("is damaged (%1)").arg(QString::fromLocal8Bit(read.why));
        return false;
    }
    size = QSize(static_cast<int>(std::min<png_uint_32>(read.width, INT_MAX)),
                 static_cast<int>(std::min<png_uint_32>(read.height, INT_MAX)));
    part = QImage(read.keptColumns, read.keptRows, QImage::Format_RGBA8888);
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(part.scanLine(y),
                    read.rows.data() + static_cast<std::size_t>(y) * read.rowBytes,
                    static_cast<std::size_t>(read.keptColumns) * PngPixelBytes);
    return true;
}

// Any other format Qt reads: clipped while decoding where the format allows it, decoded whole
// within the pixel budget where it must be.
bool readOther(QFile& file, int freeColumns, QSize& size, QImage& part, QString& error)
{
    const std::optional<JpegFrame> frame = jpegFrameOf(file);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(PictureFile::AllocationLimitMiB);
    if (!reader.canRead()) {
        error = reader.error() == QImageReader::UnsupportedFormatError
                    ? QStringLiteral("is not in a supported format")
                    : QStringLiteral("is damaged (%1)").arg(reader.errorString());
        return false;
    }
    size = reader.size();
    const QRect landing(0, 0, std::min(size.width(), freeColumns),
                        std::min(size.height(), LedColumn::Rows));
    const bool clips = size.isValid() && reader.supportsOption(QImageIOHandler::ClipRect);
    // Only a JPEG in one scan stops decoding after the rows it is clipped to.
    const bool rowByRow = clips && frame && !frame->multipleScans;
    if (size.isValid() && !rowByRow && pixelsOf(size) > PictureFile::PixelBudget) {
        error = tooLarge(kindOf(reader, frame), size);
        return false;
    }
    if (size.isValid() && landing.isEmpty()) {
        part = QImage();
        return true;
    }
    if (clips)
        reader.setClipRect(landing);
    if (!reader.read(&part)) {
        error = QStringLiteral("is damaged (%1)").arg(reader.errorString());
        return false;
    }
    if (!size.isValid())
        size = part.size();
    return true;
}

QString cutNote(const QString& name, const QSize& size, int freeColumns)
{
    const bool tall = size.height() > LedColumn::Rows;
    const bool wide = size.width() > freeColumns;
    if (!tall && !wide)
        return {};
    QString note =
        QStringLiteral("%1 is %2 x %3 pixels; only").arg(name).arg(size.width()).arg(size.height());
    if (wide)
        note += QStringLiteral(" its left %1").arg(counted(std::max(freeColumns, 0), "column"));
    if (wide && tall)
        note += QStringLiteral(" and");
    if (tall)
        note += QStringLiteral(" its top %1 rows").arg(LedColumn::Rows);
    const bool one = !tall && freeColumns == 1;
    return note + (one ? QStringLiteral(" is used") : QStringLiteral(" are used"));
}

bool exists(const QString& path, QString& error)
{
    if (QFileInfo::exists(path))
        return true;
    error = PictureFile::nameOf(path) + QStringLiteral(" is missing");
    return false;
}
} // namespace

bool PictureFile::load(const QString& path, int freeColumns, QByteArray& columns, QString& warning,
                       QString& error)
{
    const QString name = nameOf(path);
    warning.clear();
    if (!exists(path, error))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1: %2").arg(name, file.errorString());
        return false;
    }
    QSize size;
    QImage part;
    QString why;
    const bool read = hasPngSignature(file) ? readPng(file, freeColumns, size, part, why)
                                            : readOther(file, freeColumns, size, part, why);
    if (!read) {
        error = name + QLatin1Char(' ') + why;
        return false;
    }
    const int capacity = std::max(freeColumns, 0);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(capacity) + 1, 0);
    std::int32_t length = 0;
    ColumnLine line(buffer.data(), length, capacity);
    PictureColumns::append(line, part);
    columns = QByteArray(reinterpret_cast<const char*>(buffer.data()), length);
    warning = cutNote(name, size, capacity);
    return true;
}

MessageFile::PictureLoader PictureFile::loaderFor(const QString& messageFile)
{
    const QDir folder =
        messageFile == QLatin1String("-") ? QDir::current() : QFileInfo(messageFile).absoluteDir();
    return [folder](const MessageFile::Picture& picture, int columns, QByteArray& result,
                    QString& warning, QString& error) {
        const QString path = folder.filePath(picture.path);
        return picture.fit ? loadFitted(path, columns, picture.threshold, picture.invert, result,
                                        warning, error)
                           : load(path, columns, result, warning, error);
    };
}

bool PictureFile::isPicture(const QString& path)
{
    QImageReader reader(path);
    // Told by the content: a picture named .json is still a picture.
    reader.setDecideFormatFromContent(true);
    return reader.canRead();
}

QByteArray PictureFile::fitted(const QImage& picture, std::optional<int> threshold, bool invert)
{
    const PictureFit fit(picture);
    return fit.columns(threshold.value_or(fit.automaticThreshold()), invert);
}

// "the picture "logo.png"", as every message about it begins.
QString PictureFile::nameOf(const QString& path)
{
    return QStringLiteral("the picture \"%1\"").arg(path);
}

QString PictureFile::fittedCutNote(const QString& name, int width, int freeColumns)
{
    const int capacity = std::max(freeColumns, 0);
    if (width <= capacity)
        return {};
    return QStringLiteral("%1 fitted to 7 rows is %2 wide; only its left %3 %4 used")
        .arg(name, counted(width, "column"), counted(capacity, "column"),
             capacity == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}

bool PictureFile::readWhole(const QString& path, QImage& picture, QString& error)
{
    const QString name = nameOf(path);
    if (!exists(path, error))
        return false;
    std::optional<JpegFrame> frame;
    if (QFile head(path); head.open(QIODevice::ReadOnly))
        frame = jpegFrameOf(head);
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(AllocationLimitMiB);
    const QSize size = reader.size();
    if (size.isValid()) {
        const QSize decoded = frame ? fittingSize(size) : size;
        // A JPEG in several scans is held whole, however small it is decoded.
        const bool heldWhole = !frame || frame->multipleScans;
        if (pixelsOf(heldWhole ? size : decoded) > PixelBudget) {
            error = name + QLatin1Char(' ') + tooLarge(kindOf(reader, frame), size);
            return false;
        }
        if (decoded != size)
            reader.setScaledSize(decoded);
    }
    picture = reader.read();
    if (picture.isNull()) {
        error = name + (reader.error() == QImageReader::UnsupportedFormatError
                            ? QStringLiteral(" is not in a supported format")
                            : QStringLiteral(" cannot be read (%1)").arg(reader.errorString()));
        return false;
    }
    return true;
}

bool PictureFile::loadFitted(const QString& path, int freeColumns, std::optional<int> threshold,
                             bool invert, QByteArray& columns, QString& warning, QString& error)
{
    warning.clear();
    QImage picture;
    if (!readWhole(path, picture, error))
        return false;
    const QByteArray all = fitted(picture, threshold, invert);
    columns = all.left(std::max(freeColumns, 0));
    warning = fittedCutNote(nameOf(path), static_cast<int>(all.size()), freeColumns);
    return true;
}
