/*
 * Checks how picture files become LED columns, one byte per column, either cut to the top seven
 * rows or scaled to fit them. Most pictures are drawn here from a pattern whose columns can be
 * worked out from x alone, then saved to a temporary folder and loaded back. The expected columns
 * come from the paste routine, from that formula or from rows of dots. Other tests cover the pixel
 * budget for oversized pictures, and the messages for files that cannot be read.
 */
#include "picturefiletest.h"

#include "columnline.h"
#include "hostilepictures.h"
#include "ledcolumn.h"
#include "picturecolumns.h"
#include "picturefile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <vector>

namespace
{
// Row y of column x is dark when bit y of x is set, so that every column differs; rows below
// the seventh are all dark, so that a picture not cut would show it.
QImage pattern(int width, int height, QImage::Format format)
{
    // Drawn in RGB32 and converted at the end, because setPixel takes a palette index rather than
    // a color in the indexed formats.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             (y >= 7 || ((x >> y) & 1) != 0) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
    return picture.convertToFormat(format);
}

// The column the pattern gives at x: bit 6 - y for each dark row y.
char patternColumn(int x, int height)
{
    // For x = 5, bits 0 and 2 are set, so rows 0 and 2 are dark and the column is 0x40 + 0x10 =
    // 0x50. The top row is bit 6, and bit 7 stays clear.
    int column = 0;
    // Rows that a low picture does not have leave their bits clear.
    for (int y = 0; y < std::min(height, 7); ++y) {
        if (((x >> y) & 1) != 0)
            column |= 1 << (6 - y);
    }
    return static_cast<char>(column);
}

// Gives the columns that pasting the picture would produce, as the reference for a loaded file.
QByteArray pasted(const QImage& picture, int freeColumns)
{
    // The extra byte keeps the buffer from being empty when there are no free columns, as data()
    // of an empty vector may be null.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(freeColumns) + 1, 0);
    // Handed over as 0 and read back after the append as the number of columns written.
    std::int32_t length = 0;
    ColumnLine line(buffer.data(), length, freeColumns);
    PictureColumns::append(line, picture);
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), length);
}
} // namespace

void PictureFileTest::sameColumnsAsAPaste_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("freeColumns");
    QTest::addColumn<QString>("warning");

    // Over white, black at alpha 100 becomes gray 155 and at alpha 200 gray 55, one on each side
    // of the middle. The first replaces a dark pixel of the pattern and the second a white one.
    QImage translucent = pattern(20, 5, QImage::Format_ARGB32);
    translucent.setPixel(3, 0, qRgba(0, 0, 0, 100));
    translucent.setPixel(4, 0, qRgba(0, 0, 0, 200));
    // 32896 is 128 x 257, which is exactly 128 in 8 bits, while 32767 comes to 127. The two pixels
    // sit right at the middle, where rounding would show.
    QImage sixteenBits = pattern(9, 7, QImage::Format_RGBA64);
    sixteenBits.setPixelColor(2, 0, QColor::fromRgba64(32767, 32767, 32767));
    sixteenBits.setPixelColor(3, 0, QColor::fromRgba64(32896, 32896, 32896));

    QTest::newRow("1-bit PNG") << pattern(30, 7, QImage::Format_Mono) << QByteArray("png") << 100
                               << QString();
    QTest::newRow("gray PNG, cut to 7 rows")
        << pattern(12, 9, QImage::Format_Grayscale8) << QByteArray("png") << 100
        << "the picture \"%1\" is 12 x 9 pixels; only its top 7 rows are used";
    QTest::newRow("translucent PNG") << translucent << QByteArray("png") << 100 << QString();
    QTest::newRow("16-bit PNG at the threshold")
        << sixteenBits << QByteArray("png") << 100 << QString();
    // Three rows fit, so the note speaks of columns alone.
    QTest::newRow("palette PNG, cut to the free columns")
        << pattern(40, 3, QImage::Format_Indexed8) << QByteArray("png") << 25
        << "the picture \"%1\" is 40 x 3 pixels; only its left 25 columns are used";
    // Having no room is not an error: the load succeeds with no columns, and the note says so.
    QTest::newRow("no free columns")
        << pattern(4, 4, QImage::Format_RGB32) << QByteArray("png") << 0
        << "the picture \"%1\" is 4 x 4 pixels; only its left 0 "
           "columns are used";
    QTest::newRow("BMP, cut both ways")
        << pattern(30, 10, QImage::Format_RGB32) << QByteArray("bmp") << 20
        << "the picture \"%1\" is 30 x 10 pixels; only its left 20 columns and its top 7 rows "
           "are used";
}

void PictureFileTest::sameColumnsAsAPaste()
{
    QFETCH(QImage, picture);
    QFETCH(QByteArray, format);
    QFETCH(int, freeColumns);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    // The name has no suffix, so save() has to be told the format, and the loader cannot learn it
    // from the name.
    const QString path = dir.filePath(QStringLiteral("picture"));
    QVERIFY(picture.save(path, format.constData()));

    QByteArray columns;
    QString note;
    QString error;
    QVERIFY2(PictureFile::load(path, freeColumns, columns, note, error), qPrintable(error));
    // The reference is read back from the same file, so whatever saving did to the pixels affects
    // both sides alike.
    QCOMPARE(columns, pasted(QImage(path), freeColumns));
    // An empty note is compared as it is, since arg() warns when there is no %1 to replace.
    QCOMPARE(note, warning.isEmpty() ? warning : warning.arg(path));
}

// Loads a picture of 25 million pixels of which 508 columns and 7 rows are wanted. The expected
// columns come from the formula, so the test does not decode the whole picture for a reference.
void PictureFileTest::hugePngIsCut()
{
    constexpr int side = 5000;
    constexpr int freeColumns = 508;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    QVERIFY(pattern(side, side, QImage::Format_Mono).save(path));

    QByteArray columns;
    QString warning;
    QString error;
    QVERIFY2(PictureFile::load(path, freeColumns, columns, warning, error), qPrintable(error));
    QByteArray expected;
    // Seven rows show bits 0 to 6 of x, so the pattern repeats every 128 columns; a shift by fewer
    // than that would be noticed.
    for (int x = 0; x < freeColumns; ++x)
        expected.append(patternColumn(x, side));
    QCOMPARE(columns, expected);
    QCOMPARE(warning, QStringLiteral("the picture \"%1\" is 5000 x 5000 pixels; only its left 508 "
                                     "columns and its top 7 rows are used")
                          .arg(path));
}

// Adam7 spreads every row over the passes: the top rows are complete only after the last pass.
void PictureFileTest::interlacedPngIsReadThroughItsPasses()
{
    // The pattern on 13 x 11 pixels, RGB, interlaced.
    const QByteArray png(
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x0D\x00"
        "\x00\x00\x0B\x08\x02\x00\x00\x01\x5C\xD7\xA0\xA0\x00\x00\x00\x35\x49\x44\x41\x54\x78"
        "\xDA\x63\xF8\x0F\x06\x0C\x50\x80\x8D\x07\x15\xC3\xC6\x42\x00\x64\x01\x04\xFB\x3F\x36"
        "\xC0\x40\x34\xC0\x62\x28\x16\xE3\xC8\xB6\x01\xBB\x9B\x31\xD8\xD8\x7D\x81\xC5\x9A\xFF"
        "\xC4\x01\x06\x2A\x03\x00\xD4\x3F\xCE\x32\xFD\x85\x2D\xCD\x00\x00\x00\x00\x49\x45\x4E"
        "\x44\xAE\x42\x60\x82",
        110);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("interlaced.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(png) == png.size());
    // Closing writes out what QFile still buffers; without it the loader could find a short file.
    file.close();

    QByteArray columns;
    QString warning;
    QString error;
    QVERIFY2(PictureFile::load(path, 100, columns, warning, error), qPrintable(error));
    QByteArray expected;
    // All 13 columns fit into 100, so only the height is cut, from 11 rows to 7.
    for (int x = 0; x < 13; ++x)
        expected.append(patternColumn(x, 11));
    QCOMPARE(columns, expected);
    QCOMPARE(warning, QStringLiteral("the picture \"%1\" is 13 x 11 pixels; only its top 7 rows "
                                     "are used")
                          .arg(path));
}

// The rows lie around a budget of 2048 x 4096 = 8388608 pixels. Whether it applies depends on how
// much must be decoded: the top rows of a one-scan JPEG can be read alone, while interlaced and
// progressive pictures need every pass.
void PictureFileTest::pictureBudget_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("fit");
    // Empty when the picture is read.
    QTest::addColumn<QString>("refusal");

    const QByteArray progressive = HostilePictures::jpegClaiming(30000, 30000, true);
    const QByteArray oneScan = HostilePictures::jpegClaiming(30000, 30000, false);
    const QByteArray interlaced = HostilePictures::interlacedPng(60000, 60000, false);
    QTest::newRow("progressive JPEG claiming 30000 x 30000")
        << progressive << false << "is too large: a progressive JPEG picture of 30000 x 30000";
    // Scaling down does not help here: a progressive JPEG needs its coefficients for the full size
    // kept until the last scan.
    QTest::newRow("the same, fitted")
        << progressive << true << "is too large: a progressive JPEG picture of 30000 x 30000";
    QTest::newRow("JPEG in one scan claiming 30000 x 30000: its top rows")
        << oneScan << false << QString();
    // An eighth of 30000 is 3750, and 3750 x 3750 is about 14 million pixels, still above the
    // budget.
    QTest::newRow("the same, fitted: even 1/8 of it is too large")
        << oneScan << true << "is too large: a JPEG picture of 30000 x 30000";
    QTest::newRow("interlaced PNG claiming 60000 x 60000")
        << interlaced << false << "is too large: an interlaced PNG picture of 60000 x 60000";
    // The fitted refusal says only PNG, where the plain load names the interlacing.
    QTest::newRow("the same, fitted")
        << interlaced << true << "is too large: a PNG picture of 60000 x 60000";
    QTest::newRow("interlaced PNG at the budget")
        << HostilePictures::interlacedPng(2048, 4096, true) << false << QString();
    // One more column makes 2049 x 4096 = 8392704 pixels, just over the budget.
    QTest::newRow("interlaced PNG a column beyond")
        << HostilePictures::interlacedPng(2049, 4096, true) << false
        << "is too large: an interlaced PNG picture of 2049 x 4096";
    const QByteArray progressivePhoto =
        HostilePictures::jpegClaiming(2048, 4096, true, QSize(2048, 4096));
    QTest::newRow("progressive JPEG at the budget") << progressivePhoto << false << QString();
    QTest::newRow("the same, fitted") << progressivePhoto << true << QString();
    // Full size would be 16777216 pixels, but at 1/8 it is 512 x 512.
    QTest::newRow("JPEG in one scan twice the budget, fitted at 1/8")
        << HostilePictures::jpegClaiming(4096, 4096, false, QSize(4096, 4096)) << true << QString();
}

void PictureFileTest::pictureBudget()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, fit);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();

    QByteArray columns;
    QString warning;
    QString error;
    // Both ways get the same file and 100 free columns; fitting runs with no threshold given and
    // without inverting.
    const bool read =
        fit ? PictureFile::loadFitted(path, 100, std::nullopt, false, columns, warning, error)
            : PictureFile::load(path, 100, columns, warning, error);
    if (refusal.isEmpty()) {
        QVERIFY2(read, qPrintable(error));
        // Only the fact that columns come out is checked, not what they show.
        QVERIFY(!columns.isEmpty());
    } else {
        QVERIFY(!read);
        // Just the start of the message is compared, so the text after the size may change freely.
        QVERIFY2(error.startsWith(PictureFile::nameOf(path) + QLatin1Char(' ') + refusal),
                 qPrintable(error));
    }
}

void PictureFileTest::unreadableFileSaysWhy_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    // The inner scope closes the file and then removes its folder once the bytes are in memory.
    // The cut rows below are taken from this complete PNG.
    QByteArray png;
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.png"));
        pattern(64, 64, QImage::Format_RGB32).save(path);
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        png = file.readAll();
    }
    // A BMP header that announces 4000 x 4000 pixels: decoded whole it would take 61 MiB.
    QByteArray bmp("BM\x3E\0\0\0\0\0\0\0\x3E\0\0\0"
                   "\x28\0\0\0\xA0\x0F\0\0\xA0\x0F\0\0\x01\0\x01\0\0\0\0\0\0\0\0\0"
                   "\0\0\0\0\0\0\0\0\x02\0\0\0\0\0\0\0"
                   "\0\0\0\0\xFF\xFF\xFF\0",
                   62);

    // This row and the next have no content; the test tells them apart by the row's name.
    QTest::newRow("missing") << QByteArray() << "the picture \"%1\" is missing";
    // The reason stops at the colon because the rest is not fixed by this test.
    QTest::newRow("folder") << QByteArray() << "cannot open the picture \"%1\": ";
    QTest::newRow("not a picture")
        << QByteArray("just some words\n") << "the picture \"%1\" is not in a supported format";
    // The first 20 bytes are the signature, the length and type of the first chunk, and the width,
    // so the file ends before the height.
    QTest::newRow("PNG cut in its header")
        << png.left(20) << "the picture \"%1\" is damaged (the file ends too early)";
    QTest::newRow("PNG cut in its pixels")
        << png.left(png.size() / 2) << "the picture \"%1\" is damaged (";
    QTest::newRow("BMP beyond the limit")
        << bmp << "the picture \"%1\" is too large: a BMP picture of 4000 x 4000";
}

void PictureFileTest::unreadableFileSaysWhy()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture"));
    // Renaming the folder row would leave nothing at the path, and the test would then see the
    // message for a missing picture.
    if (QByteArray(QTest::currentDataTag()) == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("picture")));
    } else if (!content.isEmpty()) {
        // The file is closed when this block ends, before the load below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    // A failed load must leave the caller's columns as they were; this marker shows whether it
    // did.
    QByteArray columns("untouched");
    QString warning;
    QString error;
    QVERIFY(!PictureFile::load(path, 100, columns, warning, error));
    QVERIFY2(error.startsWith(reason.arg(path)), qPrintable(error));
    QCOMPARE(columns, QByteArray("untouched"));
}

namespace
{
// A black disc on white, as a logo is drawn.
QImage disc(int size)
{
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Smooth edges give gray pixels, so the threshold has something to decide.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // A margin of 2 pixels on each side leaves a disc 60 pixels wide in a picture of 64.
    painter.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    return picture;
}

// The columns as 7 rows of '#' and '.'.
QStringList rowsOf(const QByteArray& columns)
{
    // Turns the data on its side: each byte holds a column, while each string runs along a row, so
    // every row visits all columns.
    QStringList rows;
    for (int row = 0; row < LedColumn::Rows; ++row) {
        QString line;
        for (const char column : columns)
            line += LedColumn::lights(static_cast<std::uint8_t>(column), row) ? u'#' : u'.';
        rows << line;
    }
    return rows;
}
} // namespace

void PictureFileTest::fitted_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<QStringList>("rows");
    const QStringList round{"..###..", ".#####.", "#######", "#######",
                            "#######", ".#####.", "..###.."};
    // Derived from the round rows by swapping the dots, so the two expectations cannot drift
    // apart. The corners outside the disc light up too.
    QStringList inverted;
    for (const QString& row : round) {
        QString flipped = row;
        for (QChar& dot : flipped)
            dot = dot == u'#' ? u'.' : u'#';
        inverted << flipped;
    }
    // A threshold of -1 means that none is given; the test turns it into an empty optional.
    QTest::newRow("a 64 x 64 disc is a 7 x 7 disc") << disc(64) << -1 << false << round;
    QTest::newRow("inverted") << disc(64) << -1 << true << inverted;
    // No gray is darker than 0, so even the black disc stays unlit.
    QTest::newRow("a threshold of 0 lights nothing")
        << disc(64) << 0 << false << QStringList(7, QStringLiteral("......."));
    QImage wide(28, 14, QImage::Format_RGB32);
    wide.fill(Qt::black);
    QTest::newRow("proportions kept: 28 x 14 is 14 x 7")
        << wide << -1 << false << QStringList(7, QString(14, u'#'));
    // 45 x 7 / 10 is 31.5; a floating 7 / 10 made it 31.
    QImage halfway(45, 10, QImage::Format_RGB32);
    halfway.fill(Qt::black);
    QTest::newRow("half a column rounds up: 45 x 10 is 32 x 7")
        << halfway << -1 << false << QStringList(7, QString(32, u'#'));
    // Qt::transparent is black with alpha 0, so ignoring the alpha would light every dot.
    QImage clear(8, 7, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QTest::newRow("transparent is white")
        << clear << 128 << false << QStringList(7, QStringLiteral("........"));
}

void PictureFileTest::fitted()
{
    QFETCH(QImage, picture);
    QFETCH(int, threshold);
    QFETCH(bool, invert);
    QFETCH(QStringList, rows);
    // The optional type is spelled out because std::nullopt and an int have no common type for the
    // conditional.
    const std::optional<int> given = threshold < 0 ? std::nullopt : std::optional<int>(threshold);
    QCOMPARE(rowsOf(PictureFile::fitted(picture, given, invert)), rows);
}

// Loads the disc with 5 free columns where fitting makes 7, so two are cut and the note gives the
// fitted width, not the 64 pixels of the file. The second call checks that a missing file is
// reported on the fitted way as well.
void PictureFileTest::fittedFileIsCutWithANote()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logo.png"));
    QVERIFY(disc(64).save(path));
    QByteArray columns;
    QString warning;
    QString error;
    QVERIFY(PictureFile::loadFitted(path, 5, std::nullopt, false, columns, warning, error));
    QCOMPARE(columns.size(), 5);
    QVERIFY2(warning.contains(QStringLiteral("fitted to 7 rows is 7 columns wide; only its left 5 "
                                             "columns are used")),
             qPrintable(warning));
    QVERIFY(!PictureFile::loadFitted(folder.filePath(QStringLiteral("gone.png")), 5, std::nullopt,
                                     false, columns, warning, error));
    QVERIFY(error.contains(QStringLiteral("is missing")));
}
