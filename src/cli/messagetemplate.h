#pragma once

#include "messagefile.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// A message file whose "text" and "image" values hold `{column}` placeholders, filled from one
// row of a table at a time (`{{` and `}}` stand for a brace). A placeholder names its column in any
// case, with spaces around it or not, as spreadsheets are typed. Everything else is read as the
// message file reads it.
class MessageTemplate
{
public:
    // Where a column's value landed in a filled text, counted in UTF-16 units.
    struct Span {
        int start = 0;
        int length = 0;
        QString column;
    };
    // One row's message file, and the spans in each message's text.
    struct Filled {
        MessageFile file;
        std::array<std::vector<Span>, BadgeDescriptor::SlotCount> spans;
    };

    // Reads the template and checks every placeholder against `columns`; false with `error`
    // naming the message and the placeholder (none, or two columns it could be), or the message
    // file's own error.
    [[nodiscard]] static bool parse(const QByteArray& json, const QStringList& columns,
                                    MessageTemplate& result, QString& error);

    // The columns the placeholders name, as the header writes them, in the order they first come.
    const QStringList& usedColumns() const { return used; }
    // A notice for each placeholder that names its column otherwise than the header writes it:
    // `column "Name " taken for {name}`.
    const QStringList& looseMatches() const { return loose; }

    // The template filled with `row`, whose fields stand in the order of `columns`. Each value
    // goes in as it is: the rules of the message file take it exactly where the badge can hold
    // it, and name a refused character's place in this very text, where the spans hold (texts
    // only). A value that would make a picture's name lead elsewhere (a "/", "..", NUL) is
    // refused, naming the message and the column; `filled` then still holds the row's texts.
    [[nodiscard]] bool fill(const QStringList& row, Filled& filled, QString& error) const;

private:
    // Checks the placeholders of one "text" or "image" value of message `slot`, and notes the
    // columns they use.
    [[nodiscard]] bool readPlaceholders(const QJsonValue& value, int slot,
                                        const QHash<QString, qsizetype>& alsoNamed, QString& error);

    QJsonObject document;
    // Each column's place in a row, looked up by its folded name: a table may have many thousand
    // columns.
    QHash<QString, qsizetype> columnIndex;
    QStringList header;
    QStringList used;
    QStringList loose;
};
