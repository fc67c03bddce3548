// Any bytes as the CSV of `glowtag-cli batch`: refused with a short message, or a table whose
// header names are all there once and whose rows are as wide as the header, which written back as
// CSV reads the same.
#include "csvtable.h"
#include "fuzzcheck.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace
{

// Far beyond the place and the 60 characters an error quotes of a field.
constexpr qsizetype MaxErrorLength = 200;

QByteArray csvField(const QString& field)
{
    return '"' + field.toUtf8().replace('"', "\"\"") + '"';
}

QByteArray csvOf(const CsvTable& table)
{
    QByteArray bytes;
    for (const QStringList& record : QList<QStringList>{table.header} + table.rows) {
        QByteArrayList fields;
        for (const QString& field : record)
            fields << csvField(field);
        bytes += fields.join(',') + "\r\n";
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CsvTable table;
    QString error;
    if (!CsvTable::parse(input, {}, table, error)) {
        fuzzCheck(!error.isEmpty() && error.size() <= MaxErrorLength,
                  "a refused table says why, briefly");
        return 0;
    }
    fuzzCheck(!table.header.isEmpty(), "a table has a header");
    QSet<QString> names;
    for (int index = 0; index < table.header.size(); ++index) {
        const QString& name = table.header[index];
        fuzzCheck(!name.isEmpty() && !names.contains(name), "every column has a name of its own");
        names.insert(name);
        fuzzCheck(table.column(name) == index, "a column is found at its place");
    }
    for (const QStringList& row : table.rows)
        fuzzCheck(row.size() == table.header.size(), "every row is as wide as the header");

    CsvTable again;
    fuzzCheck(CsvTable::parse(csvOf(table), {}, again, error), "a table written back is read");
    fuzzCheck(again.header == table.header && again.rows == table.rows,
              "a table written back reads the same");
    return 0;
}
