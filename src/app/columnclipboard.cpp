/*
 * Converts a graphic line's bytes, one byte per column, to clipboard data that carries both a
 * picture and the bytes themselves, and finds those bytes again in data that has them.
 */
#include "columnclipboard.h"

#include "ledcolumn.h"

#include <QMimeData>

#include <cstdint>

QImage ColumnClipboard::picture(const QByteArray& columns)
{
    // Three bytes give an image 3 pixels wide; no bytes give a null image, and the loops do
    // nothing.
    QImage image(static_cast<int>(columns.size()), LedColumn::Rows, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < LedColumn::Rows; ++y) {
            if (LedColumn::lights(static_cast<std::uint8_t>(columns[x]), y))
                image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

QMimeData* ColumnClipboard::mimeData(const QByteArray& columns)
{
    auto* data = new QMimeData;
    data->setImageData(picture(columns));
    data->setData(QString::fromLatin1(MimeType), columns);
    return data;
}

// An empty array is a real answer, data of this type that holds no columns, and differs from none.
std::optional<QByteArray> ColumnClipboard::columnsOf(const QMimeData& data)
{
    if (!data.hasFormat(QString::fromLatin1(MimeType)))
        return std::nullopt;
    return data.data(QString::fromLatin1(MimeType));
}
