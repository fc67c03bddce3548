#pragma once

#include "textencoding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A spreadsheet saved as CSV (RFC 4180: quotes, separators and line breaks inside quotes, CRLF,
// a byte order mark): a header of column names, then rows of as many fields. Fields are taken
// exactly, spaces included. Empty columns at the header's end, as a spreadsheet writes for
// cells it once had, are left out.
struct CsvTable {
    // How the list is saved; what is not given is found from the bytes.
    struct Format {
        // Otherwise from the byte order mark, UTF-8 without one.
        std::optional<TextEncoding> encoding;
        // Otherwise the one of ',', ';' and tab that the header line holds most often outside
        // quotes; ',' when none does, or two as often.
        char separator = 0;
    };

    QStringList header;
    QList<QStringList> rows;
    // Columns left out at the header's end, their name and every field under it blank.
    int emptyColumns = 0;

    // The column's index in the header; -1 when there is none.
    int column(const QString& name) const { return static_cast<int>(header.indexOf(name)); }
    // Whether a row holds nothing but spaces: no attendee, whatever the columns.
    static bool isBlank(const QStringList& fields);

    // False with `error` naming the place: text not valid in its encoding, a quote left open, a
    // row whose field count differs from the header's, a header with an empty or repeated name.
    [[nodiscard]] static bool parse(const QByteArray& bytes, const Format& format, CsvTable& table,
                                    QString& error);
};
