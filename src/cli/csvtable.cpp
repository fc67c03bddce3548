#include "csvtable.h"
#include "quotedpart.h"

#include <QSet>
#include <QStringDecoder>

#include <csv.h>

#include <algorithm>
#include <array>
#include <memory>

namespace
{
// What libcsv's callbacks build: the records so far, and the one being read.
struct Reading {
    QList<QStringList> records;
    QStringList record;
    // The line end that ended the last record or blank line; 0 after a whole CRLF.
    int lastEnd = 0;
};

void takeField(void* field, std::size_t size, void* data)
{
    auto* reading = static_cast<Reading*>(data);
    // The text was found valid UTF-8 whole. A mark at a field's start is the field's own: the
    // file's was left out before.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    reading->record << decoder.decode(
        QByteArrayView(static_cast<const char*>(field), static_cast<qsizetype>(size)));
}

void endRecord(int end, void* data)
{
    auto* reading = static_cast<Reading*>(data);
    // Every line end is told, so that a blank line is a row and the rows keep the numbers the
    // spreadsheet shows; the LF of a CRLF ends nothing more.
    const bool blank = reading->record.isEmpty();
    if (blank && end == '\n' && reading->lastEnd == '\r') {
        reading->lastEnd = 0;
        return;
    }
    reading->lastEnd = end;
    // Blank lines before the header are no rows.
    if (blank && reading->records.isEmpty())
        return;
    reading->records << reading->record;
    reading->record.clear();
}

// RFC 4180 keeps the spaces around a field: libcsv would trim them.
int noSpace(unsigned char)
{
    return 0;
}

bool isBlankField(const QString& field)
{
    return field.trimmed().isEmpty();
}

char separatorOf(const QByteArray& text)
{
    constexpr std::array<char, 3> Candidates{',', ';', '\t'};
    std::array<int, Candidates.size()> counts{};
    bool quoted = false;
    for (const char character : text) {
        if (character == '"')
            quoted = !quoted;
        else if (!quoted && (character == '\n' || character == '\r'))
            break;
        for (std::size_t index = 0; !quoted && index < Candidates.size(); ++index)
            counts[index] += character == Candidates[index] ? 1 : 0;
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    const bool tied = std::count(counts.begin(), counts.end(), *most) > 1;
    return *most == 0 || tied ? ',' : Candidates[static_cast<std::size_t>(most - counts.begin())];
}

// How many columns at the header's end are blank, name and fields alike.
int emptyColumnsAtEnd(const QList<QStringList>& records)
{
    const QStringList& header = records.constFirst();
    int empty = 0;
    // The first column stays, to be refused for its name when it has none.
    for (qsizetype column = header.size() - 1; column > 0; --column, ++empty) {
        const bool blank = std::all_of(records.begin(), records.end(), [column](const auto& row) {
            return isBlankField(row[column]);
        });
        if (!blank)
            break;
    }
    return empty;
}
} // namespace

bool CsvTable::isBlank(const QStringList& fields)
{
    return std::all_of(fields.begin(), fields.end(), isBlankField);
}

bool CsvTable::parse(const QByteArray& given, const Format& format, CsvTable& table, QString& error)
{
    table = CsvTable{};
    QByteArray bytes;
    if (!format.encoding.value_or(TextEncoding::fromMark(given)).toUtf8(given, bytes, error))
        return false;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0) {
        error = QStringLiteral("the CSV reader could not start");
        return false;
    }
    const std::unique_ptr<csv_parser, void (*)(csv_parser*)> freed(&parser, csv_free);
    csv_set_space_func(&parser, noSpace);
    csv_set_delim(&parser, static_cast<unsigned char>(format.separator != 0 ? format.separator
                                                                            : separatorOf(bytes)));
    Reading reading;
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (csv_parse(&parser, bytes.constData(), size, takeField, endRecord, &reading) != size ||
        csv_fini(&parser, takeField, endRecord, &reading) != 0) {
        error = QStringLiteral("row %1: %2")
                    .arg(reading.records.size())
                    .arg(QString::fromLatin1(csv_strerror(csv_error(&parser))));
        return false;
    }
    if (reading.records.isEmpty()) {
        error = QStringLiteral("the file holds no header");
        return false;
    }
    const qsizetype width = reading.records.constFirst().size();
    for (int row = 0; row + 1 < reading.records.size(); ++row) {
        QStringList& fields = reading.records[row + 1];
        // A blank line is a row of empty cells.
        if (fields.isEmpty())
            fields = QStringList(width);
        if (fields.size() != width) {
            error = QStringLiteral("row %1: %2 fields, the header has %3")
                        .arg(row + 1)
                        .arg(fields.size())
                        .arg(width);
            return false;
        }
    }
    table.emptyColumns = emptyColumnsAtEnd(reading.records);
    for (QStringList& record : reading.records)
        record.resize(width - table.emptyColumns);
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
    table.rows = reading.records;
    return true;
}
