// Any bytes as a template of `glowtag-cli batch` and a row for it: the template (up to the first
// NUL byte) is refused with a short message, or every row fills it, and each column's value lands
// whole where its span says, in the text the message file holds.
#include "fuzzcheck.h"
#include "messagetemplate.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace
{

// A long column list is cut like any quote; the message file's own words stay under this.
constexpr qsizetype MaxErrorLength = 400;

const QStringList columns{"first", "last", "company", "{", "a}b"};

void checkSpans(const MessageTemplate::Filled& filled, const QStringList& row)
{
    for (std::size_t slot = 0; slot < filled.spans.size(); ++slot) {
        const auto& message = filled.file.messages[slot];
        const QString text = message && message->text ? *message->text : QString();
        qsizetype end = 0;
        for (const MessageTemplate::Span& span : filled.spans[slot]) {
            fuzzCheck(span.start >= end && span.length >= 0 &&
                          span.start + span.length <= text.size(),
                      "spans lie in order inside their text");
            end = span.start + span.length;
            const QString value = row.value(columns.indexOf(span.column));
            fuzzCheck(text.mid(span.start, span.length) == value,
                      "a span holds its column's value");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf('\0');
    const QByteArray json = split < 0 ? input : input.left(split);
    // The fields after the NUL, one per NUL-separated part; columns beyond them are empty.
    QStringList row;
    if (split >= 0) {
        for (const QByteArray& field : input.mid(split + 1).split('\0'))
            row << QString::fromUtf8(field);
    }
    while (row.size() < columns.size())
        row << QString();
    row = row.mid(0, columns.size());

    MessageTemplate messages;
    QString error;
    if (!MessageTemplate::parse(json, columns, messages, error)) {
        fuzzCheck(!error.isEmpty() && error.size() <= MaxErrorLength,
                  "a refused template says why, briefly");
        return 0;
    }
    QSet<QString> used;
    for (const QString& column : messages.usedColumns()) {
        fuzzCheck(columns.contains(column) && !used.contains(column),
                  "each used column is one of the table's, named once");
        used.insert(column);
    }

    MessageTemplate::Filled filled;
    if (!messages.fill(row, filled, error)) {
        fuzzCheck(!error.isEmpty(), "a row that does not fill says why");
        return 0;
    }
    checkSpans(filled, row);
    // Empty values fill any template that was read: nothing of the row is in the text.
    MessageTemplate::Filled empty;
    fuzzCheck(messages.fill(QStringList(columns.size(), QString()), empty, error),
              "a template read is filled by empty values");
    return 0;
}
