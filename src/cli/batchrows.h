#pragma once

#include "badgecontent.h"
#include "csvtable.h"
#include "messagetemplate.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class GlyphSource;
class Transliteration;

// The rows of `glowtag-cli batch`: each row of the table filled into the template, and what a
// badge is to hold for it. Rows count from 1, the header not counted.
class BatchRows
{
public:
    // Reads the table, saved as `format` says, and the template; false with `error` naming the
    // file and the place.
    [[nodiscard]] bool read(const QByteArray& templateJson, const QString& templateName,
                            const QByteArray& csv, const QString& csvName,
                            const CsvTable::Format& format, QString& error);
    // From now on a character the badge's code page lacks is written as the closest ones it
    // holds, where there are some (--transliterate).
    void transliterate();
    // ", 3 transliterated", for a summary of rows; empty for none.
    static QString transliteratedWords(int rows);

    // Every row, empty ones included, so that each keeps its number in the spreadsheet.
    int count() const { return static_cast<int>(table.rows.size()); }
    // Whether `row` holds nothing but spaces: no attendee, neither checked nor written.
    bool isEmpty(int row) const { return CsvTable::isBlank(table.rows.value(row - 1)); }
    // What reading the list left out, for the summary: "2 empty rows and 1 empty column
    // skipped"; empty when nothing was.
    QString skipped() const;
    // To be said before the start: the columns taken for a placeholder written otherwise.
    const QStringList& notices() const { return messages.looseMatches(); }
    // The rows that are the same field for field, empty ones left out: each group in order, the
    // groups in the order of their first rows.
    std::vector<QList<int>> sameRows() const;
    // What a person calls the row: its first text that a placeholder fills, such as "Ada
    // Lovelace"; empty when the template has none.
    QString nameOf(int row) const;
    // "row 17 (Ada Lovelace)".
    QString title(int row) const;
    // The rows `given` names, for --again: the one of that number, or those whose name as nameOf()
    // gives it, or whose first column that a placeholder fills, is `given` in any case.
    QList<int> rowsNamed(const QString& given) const;
    // The values of the columns the template uses, for the log.
    QJsonObject fieldsOf(int row) const;

    // What the badge is to hold for `row`, whole: the template's messages filled, every message
    // it does not name cleared, its brightness (or `held`'s when it gives none), and `held`'s
    // header flags. False with `error` saying why, with the column a refused character came from.
    // `transliterated`, when given, gets what the closest characters changed, a line per message.
    [[nodiscard]] bool content(int row, const BadgeDescriptor& descriptor, GlyphSource& fonts,
                               const BadgeContent& held, BadgeContent& result, QString& error,
                               QStringList* transliterated = nullptr) const;

private:
    // The column whose value holds the first character the rules refuse; empty when none does.
    QString refusedColumn(const MessageTemplate::Filled& filled, const BadgeDescriptor& descriptor,
                          GlyphSource& fonts) const;

    CsvTable table;
    MessageTemplate messages;
    // Pictures are found beside the template, and each is read once.
    MessageFile::PictureLoader loadPicture;
    // Set by transliterate(); shared, as ICU's rules are built once for every row.
    std::shared_ptr<const Transliteration> closest;
};
