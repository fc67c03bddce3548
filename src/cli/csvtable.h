#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A spreadsheet saved as CSV (RFC 4180: quotes, commas and line breaks inside quotes, CRLF, a
// UTF-8 byte order mark): a header of column names, then rows of as many fields. Fields are
// taken exactly, spaces included.
struct CsvTable {
    QStringList header;
    QList<QStringList> rows;

    // The column's index in the header; -1 when there is none.
    int column(const QString& name) const { return static_cast<int>(header.indexOf(name)); }

    // False with `error` naming the place: a quote left open, a row whose field count differs
    // from the header's, a header with an empty or repeated name, text not in UTF-8.
    [[nodiscard]] static bool parse(const QByteArray& bytes, CsvTable& table, QString& error);
};
