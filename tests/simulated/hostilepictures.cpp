/*
 * Builds small picture files whose headers can promise far more pixels than their data delivers.
 * The PNG is put together by hand: pngChunk() frames and checksums its chunks, and qCompress()
 * supplies the compressed rows. The JPEG goes the other way round: Qt encodes a real picture, and
 * the size in its frame header is then overwritten in place.
 */
#include "hostilepictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <array>

namespace
{
QByteArray bigEndian(std::uint32_t value)
{
    const std::array<char, 4> bytes{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                                    static_cast<char>(value >> 8), static_cast<char>(value)};
    return QByteArray(bytes.data(), bytes.size());
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    // The checksum covers type and data but not the length, so these two are joined first; it is
    // the reflected CRC-32, inverted at the end.
    const QByteArray typed = QByteArray(type) + data;
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : typed) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320 : 0);
    }
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(~crc);
}
} // namespace

namespace HostilePictures
{
QByteArray interlacedPng(std::uint32_t width, std::uint32_t height, bool whole)
{
    // Adam7's passes: first column and row, then the step between them.
    constexpr std::array<std::array<std::uint32_t, 4>, 7> passes{{{0, 0, 8, 8},
                                                                  {4, 0, 8, 8},
                                                                  {0, 4, 4, 8},
                                                                  {2, 0, 4, 4},
                                                                  {0, 2, 2, 4},
                                                                  {1, 0, 2, 2},
                                                                  {0, 1, 1, 2}}};
    QByteArray raw;
    for (const auto& [x0, y0, dx, dy] : passes) {
        // Rounds up, so a started step counts: at width 10 the second pass has (10 - 4 + 7) / 8 =
        // 1 column, at width 4 none.
        const std::uint32_t columns = width > x0 ? (width - x0 + dx - 1) / dx : 0;
        const std::uint32_t rows = height > y0 ? (height - y0 + dy - 1) / dy : 0;
        if (columns == 0)
            continue;
        const QByteArray row = '\0' + QByteArray(static_cast<int>((columns + 7) / 8), '\xFF');
        for (std::uint32_t y = 0; y < (whole ? rows : 1); ++y)
            raw += row;
        if (!whole)
            break;
    }
    // 1 bit of grey, deflate, adaptive filters, Adam7.
    const QByteArray header =
        bigEndian(width) + bigEndian(height) + QByteArray("\x01\0\0\0\x01", 5);
    // qCompress() puts a 4-byte size before the zlib stream, which a PNG must not contain.
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", qCompress(raw).mid(4)) + pngChunk("IEND", {});
}

QByteArray jpegClaiming(int width, int height, bool progressive, QSize drawn)
{
    QImage picture(drawn, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    QByteArray jpeg = buffer.data();
    // Starts behind the two-byte start-of-image marker; the bound keeps the size bytes, up to at +
    // 8, inside the file.
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        const auto marker = static_cast<std::uint8_t>(jpeg[at + 1]);
        if (marker == 0xC0 || marker == 0xC2) {
            // Height comes before width, each in 16 bits, so larger values lose their upper bits.
            jpeg[at + 5] = static_cast<char>(height >> 8);
            jpeg[at + 6] = static_cast<char>(height);
            jpeg[at + 7] = static_cast<char>(width >> 8);
            jpeg[at + 8] = static_cast<char>(width);
            break;
        }
        // The stored length counts its own two bytes but not the marker: length 16 at offset 2
        // leads to offset 20.
        at += 2 + (static_cast<std::uint8_t>(jpeg[at + 2]) << 8 |
                   static_cast<std::uint8_t>(jpeg[at + 3]));
    }
    return jpeg;
}
} // namespace HostilePictures
