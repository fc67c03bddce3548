#include "csvtable.h"
#include "quotedpart.h"

#include <QSet>
#include <QStringDecoder>

#include <csv.h>

#include <memory>

namespace
{
// What libcsv's callbacks build: the records so far, and the one being read.
struct Reading {
    QList<QStringList> records;
    QStringList record;
    bool utf8 = true;
};

void takeField(void* field, std::size_t size, void* data)
{
    auto* reading = static_cast<Reading*>(data);
    const QByteArray bytes(static_cast<const char*>(field), static_cast<qsizetype>(size));
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    reading->utf8 = reading->utf8 && !decoder.hasError();
    reading->record << text;
}

void endRecord(int, void* data)
{
    auto* reading = static_cast<Reading*>(data);
    reading->records << reading->record;
    reading->record.clear();
}

// RFC 4180 keeps the spaces around a field: libcsv would trim them.
int noSpace(unsigned char)
{
    return 0;
}
} // namespace

bool CsvTable::parse(const QByteArray& given, CsvTable& table, QString& error)
{
    table = CsvTable{};
    QByteArray bytes = given;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        error = QStringLiteral("the CSV reader could not start");
        return false;
    }
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> freed(&parser, csv_free);
    csv_set_space_func(&parser, noSpace);
    Reading reading;
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (csv_parse(&parser, bytes.constData(), size, takeField, endRecord, &reading) != size ||
        csv_fini(&parser, takeField, endRecord, &reading) != 0) {
        error = QStringLiteral("row %1: %2")
                    .arg(reading.records.size())
                    .arg(QString::fromLatin1(csv_strerror(csv_error(&parser))));
        return false;
    }
    if (!reading.utf8) {
        error = QStringLiteral("the file is not UTF-8; save it as UTF-8 (\"CSV UTF-8\")");
        return false;
    }
    if (reading.records.isEmpty()) {
        error = QStringLiteral("the file holds no header");
        return false;
    }
    table.header = reading.records.takeFirst();
    // A set rather than a search per name: a header may run to many thousand columns.
    QSet<QString> seen;
    seen.reserve(table.header.size());
    for (int index = 0; index < table.header.size(); ++index) {
        const QString& name = table.header[index];
        const bool repeated = !name.isEmpty() && seen.contains(name);
        seen.insert(name);
        if (name.isEmpty() || repeated) {
            error = QStringLiteral("header, column %1: %2")
                        .arg(index + 1)
                        .arg(name.isEmpty()
                                 ? QStringLiteral("a column needs a name")
                                 : QStringLiteral("\"%1\" is there twice").arg(quotedPart(name)));
            return false;
        }
    }
    for (int row = 0; row < reading.records.size(); ++row) {
        const QStringList& fields = reading.records[row];
        if (fields.size() != table.header.size()) {
            error = QStringLiteral("row %1: %2 fields, the header has %3")
                        .arg(row + 1)
                        .arg(fields.size())
                        .arg(table.header.size());
            return false;
        }
    }
    table.rows = reading.records;
    return true;
}
