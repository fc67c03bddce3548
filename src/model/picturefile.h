#pragma once

#include "messagefile.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;

// A picture file taken into a graphic message as a pasted bitmap is: the size is read first and
// only the part that can land (the free columns, the top 7 rows) is decoded, so that a huge
// picture costs little time and memory.
class PictureFile
{
public:
    // What Qt's reader may allocate for one picture decoded whole.
    static constexpr int AllocationLimitMiB = 32;
    // A picture that must be decoded whole (an interlaced PNG, a JPEG coded in several scans,
    // any other format, and any picture fitted to 7 rows) is refused beyond this many pixels, so
    // that no header makes a read take more than a fraction of a second and a few dozen MiB: the
    // pixels of AllocationLimitMiB at 4 bytes each, 8 megapixels. A JPEG coded in one scan is
    // decoded only as far as its top rows, or scaled down by libjpeg, and counts the pixels it
    // decodes.
    static constexpr qint64 PixelBudget = qint64{AllocationLimitMiB} * 1024 * 1024 / 4;

    // Reads a picture file for a graphic message with `freeColumns` free columns.
    // On success `columns` holds the columns as PictureColumns::append gives them for the
    // picture, and `warning` one line when the picture was cut (else empty). On failure `error`
    // says why, naming the file: missing, cannot be opened, format not supported, damaged or too
    // large.
    [[nodiscard]] static bool load(const QString& path, int freeColumns, QByteArray& columns,
                                   QString& warning, QString& error);

    // Reads a picture file as a picture to be fitted needs it: whole, or a JPEG scaled down by
    // libjpeg as far as fitting allows; refused beyond PixelBudget. False with `error` as load()
    // gives it.
    [[nodiscard]] static bool readWhole(const QString& path, QImage& picture, QString& error);
    // The picture scaled to 7 rows high, keeping its proportions, and turned into columns: a dot
    // is lit where the picture is darker than `threshold` (lighter, with `invert`); without a
    // threshold one is chosen that best parts the picture's dark from its light (Otsu's).
    // Transparent pixels count as white.
    static QByteArray fitted(const QImage& picture, std::optional<int> threshold, bool invert);
    // How notes and errors name the picture file at `path`.
    static QString nameOf(const QString& path);
    // The note when a picture `width` columns wide once fitted is cut to `freeColumns`; empty
    // when it is not cut. `name` names the picture.
    static QString fittedCutNote(const QString& name, int width, int freeColumns);
    // The same for a picture file, cut to `freeColumns` with a warning; false with `error` as
    // load() gives it.
    [[nodiscard]] static bool loadFitted(const QString& path, int freeColumns,
                                         std::optional<int> threshold, bool invert,
                                         QByteArray& columns, QString& warning, QString& error);

    // Loads the pictures that message file `messageFile` names by "image": relative to the file's
    // folder, or to the working folder for "-" (standard input); fitted when the file says so.
    static MessageFile::PictureLoader loaderFor(const QString& messageFile);
    // Whether the file's first bytes make it a picture that can be read, whatever its name.
    static bool isPicture(const QString& path);
};
