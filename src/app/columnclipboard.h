#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

class QMimeData;

// Columns of a graphic line on the clipboard: as a picture one pixel per LED, 7 rows high, black
// where it lights, which other programs take and any paste of a picture turns back into the same
// columns; and as the columns themselves under a type of the program's own, taken first.
class ColumnClipboard
{
public:
    static constexpr char MimeType[] = "application/x-glowtag-columns";

    static QImage picture(const QByteArray& columns);
    // The clipboard's data for `columns`; the caller hands it to the clipboard.
    static QMimeData* mimeData(const QByteArray& columns);
    // The columns of the program's own type; none when `data` has not that type.
    static std::optional<QByteArray> columnsOf(const QMimeData& data);
};
