// Any bytes as a picture file of a message, cut and fitted: read or refused, never both, within
// the free columns, only the badge's 7 rows lit, and a refusal names the file. The pixel budget
// keeps every run short, whatever a header claims.
#include "fuzzcheck.h"
#include "ledcolumn.h"
#include "picturefile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace
{
// Beyond the widest graphic message, so that cuts and whole pictures both come up.
constexpr int MostFreeColumns = 600;

void checkRead(bool read, const QByteArray& columns, const QString& error, const QString& path,
               int freeColumns)
{
    if (!read) {
        fuzzCheck(error.contains(PictureFile::nameOf(path)), "a refusal names the picture");
        return;
    }
    fuzzCheck(columns.size() <= freeColumns, "the columns fit the free columns");
    for (const char column : columns)
        fuzzCheck((static_cast<std::uint8_t>(column) & ~LedColumn::RowBits) == 0,
                  "only the badge's rows are lit");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        return 0;
    file.close();
    // Taken from the size, so that the bytes stay a picture file as they are.
    const int freeColumns = static_cast<int>(size % (MostFreeColumns + 1));

    QByteArray columns;
    QString warning;
    QString error;
    const bool cut = PictureFile::load(path, freeColumns, columns, warning, error);
    checkRead(cut, columns, error, path, freeColumns);
    error.clear();
    const bool fitted =
        PictureFile::loadFitted(path, freeColumns, std::nullopt, false, columns, warning, error);
    checkRead(fitted, columns, error, path, freeColumns);
    return 0;
}
