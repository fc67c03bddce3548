/*
 * Turns a table and a message template into the content a badge is to hold, one row at a time.
 * read() must succeed first, since the row methods work on the table and template it keeps;
 * transliterate() is optional and widens what content() accepts. content() fills the template with
 * a row, applies it to a copy of what the badge held and, on refusal, asks refusedColumn() which
 * value to blame. The other row methods name, group and find rows.
 */
#include "batchrows.h"

#include "counted.h"
#include "drawntext.h"
#include "glyphsource.h"
#include "isocodepage.h"
#include "messagetext.h"
#include "picturecache.h"
#include "picturefile.h"
#include "quotedpart.h"
#include "transliteration.h"

#include <QHash>

#include <algorithm>

bool BatchRows::read(const QByteArray& templateJson, const QString& templateName,
                     const QByteArray& csv, const QString& csvName, const CsvTable::Format& format,
                     QString& error)
{
    // The table goes first because the template is parsed against its header. Both strings go into
    // one arg() call, so a percent sign in the file name is not taken for a place marker.
    if (!CsvTable::parse(csv, format, table, error)) {
        error = QStringLiteral("%1: %2").arg(csvName, error);
        return false;
    }
    if (!MessageTemplate::parse(templateJson, table.header, messages, error)) {
        error = QStringLiteral("%1: %2").arg(templateName, error);
        return false;
    }
    loadPicture = PictureCache::around(PictureFile::loaderFor(templateName));
    return true;
}

void BatchRows::transliterate()
{
    closest = std::make_shared<const Transliteration>();
}

QString BatchRows::transliteratedWords(int rows)
{
    return rows == 0 ? QString() : QStringLiteral(", %1 transliterated").arg(rows);
}

QString BatchRows::skipped() const
{
    int emptyRows = 0;
    for (int row = 1; row <= count(); ++row)
        emptyRows += isEmpty(row) ? 1 : 0;
    QStringList parts;
    if (emptyRows > 0)
        parts << counted(emptyRows, "empty row");
    if (table.emptyColumns > 0)
        parts << counted(table.emptyColumns, "empty column");
    return parts.isEmpty() ? QString()
                           : parts.join(QStringLiteral(" and ")) + QStringLiteral(" skipped");
}

std::vector<QList<int>> BatchRows::sameRows() const
{
    // Looked up by the whole row rather than compared pairwise: a list may hold many thousands.
    QHash<QStringList, std::size_t> groupOf;
    std::vector<QList<int>> groups;
    for (int row = 1; row <= count(); ++row) {
        if (isEmpty(row))
            continue;
        const QStringList& fields = table.rows[row - 1];
        const auto found = groupOf.constFind(fields);
        if (found != groupOf.constEnd()) {
            groups[*found] << row;
            continue;
        }
        // The map keeps an index into groups, so none may be removed during the loop. Rows A, B,
        // A, C, B give {1, 3}, {2, 5} and {4}; the last is dropped below, having one member.
        groupOf.insert(fields, groups.size());
        groups.push_back({row});
    }
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [](const QList<int>& group) { return group.size() < 2; }),
                 groups.end());
    return groups;
}

QString BatchRows::nameOf(int row) const
{
    MessageTemplate::Filled filled;
    QString error;
    // A row refused for its picture's name is still named by its texts.
    static_cast<void>(messages.fill(table.rows.value(row - 1), filled, error));
    // The first slot with a filled placeholder decides, even when its text came out empty; later
    // slots are not tried, and title() then shows the row number alone.
    for (std::size_t slot = 0; slot < filled.spans.size(); ++slot) {
        if (!filled.spans[slot].empty() && filled.file.messages[slot])
            return filled.file.messages[slot]->text.value_or(QString());
    }
    return {};
}

QString BatchRows::title(int row) const
{
    const QString name = nameOf(row);
    return name.isEmpty() ? QStringLiteral("row %1").arg(row)
                          : QStringLiteral("row %1 (%2)").arg(row).arg(quotedPart(name));
}

QList<int> BatchRows::rowsNamed(const QString& given) const
{
    bool number = false;
    const int asNumber = given.toInt(&number);
    // Whatever parses as a whole number is a row number and never a name: with 40 rows, "57" finds
    // nothing even if a field holds 57.
    if (number)
        return asNumber >= 1 && asNumber <= count() && !isEmpty(asNumber) ? QList<int>{asNumber}
                                                                          : QList<int>{};
    const QString wanted = given.trimmed();
    const int firstColumn = table.column(messages.usedColumns().value(0));
    QList<int> named;
    for (int row = 1; row <= count(); ++row) {
        const QString first = table.rows.value(row - 1).value(firstColumn).trimmed();
        if (!isEmpty(row) &&
            (nameOf(row).trimmed().compare(wanted, Qt::CaseInsensitive) == 0 ||
             (firstColumn >= 0 && first.compare(wanted, Qt::CaseInsensitive) == 0)))
            named << row;
    }
    return named;
}

QJsonObject BatchRows::fieldsOf(int row) const
{
    QJsonObject fields;
    for (const QString& column : messages.usedColumns())
        fields.insert(column, table.rows.value(row - 1).value(table.column(column)));
    return fields;
}

bool BatchRows::content(int row, const BadgeDescriptor& descriptor, GlyphSource& fonts,
                        const BadgeContent& held, BadgeContent& result, QString& error,
                        QStringList* transliterated) const
{
    MessageTemplate::Filled filled;
    if (!messages.fill(table.rows.value(row - 1), filled, error))
        return false;
    // Whole: nothing of what the badge held before is left in a message.
    BadgeContent whole = held;
    whole.messages = {};
    QStringList warnings;
    MessageFile::Closest changed{closest.get(), {}};
    if (filled.file.applyTo(whole, descriptor, fonts, loadPicture, warnings, error, &changed)) {
        // Written only on success, so after a refusal the caller's result and transliterated list
        // are as they were.
        result = whole;
        if (transliterated)
            *transliterated = changed.changes;
        return true;
    }
    const QString column = refusedColumn(filled, descriptor, fonts);
    if (!column.isEmpty())
        error += QStringLiteral(" (column \"%1\")").arg(quotedPart(column));
    return false;
}

QString BatchRows::refusedColumn(const MessageTemplate::Filled& filled,
                                 const BadgeDescriptor& descriptor, GlyphSource& fonts) const
{
    const IsoCodePage page(descriptor.CodePageIndex);
    const MessageText rules(page);
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const auto& message = filled.file.messages[static_cast<std::size_t>(slot)];
        if (!message || !message->text)
            continue;
        // Stays -1 when nothing is refused or the font cannot be selected, and then no span below
        // matches.
        int refused = -1;
        QString unused;
        // The lower slots are checked by the code page's rules; the others are drawn, so there a
        // character is refused when the chosen font has no glyph for it.
        if (slot < BadgeDescriptor::TextSlots)
            refused = rules.firstRefused(*message->text, closest.get());
        else if (fonts.select(message->font.value_or(QStringLiteral("Default")), unused))
            refused = DrawnText::kept(*message->text, [&fonts](char16_t unit) {
                          return fonts.hasGlyph(unit);
                      }).firstMissing;
        // A span runs from start up to, but not including, start + length: start 6 and length 3
        // take in 6, 7 and 8. A refused character outside the spans is the template's own text, so
        // the search goes on to the next slot.
        for (const MessageTemplate::Span& span : filled.spans[static_cast<std::size_t>(slot)]) {
            if (refused >= span.start && refused < span.start + span.length)
                return span.column;
        }
    }
    return {};
}
