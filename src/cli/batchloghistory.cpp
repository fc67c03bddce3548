#include "batchloghistory.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <string_view>

namespace
{
// The row of a cut line, written before its time: the keys are in alphabetical order. The
// character after the digits shows that the number itself is whole.
int rowOfFragment(const QByteArray& fragment)
{
    static const QRegularExpression row(QStringLiteral("\"row\":([0-9]{1,9})[,}]"));
    return row.match(QString::fromUtf8(fragment)).captured(1).toInt();
}

// White space as QByteArray::trimmed takes it off a line.
constexpr std::string_view blank = " \t\n\v\f\r";

// Where the last character that is not white space ends.
qsizetype contentEnd(const QByteArray& bytes)
{
    qsizetype end = bytes.size();
    while (end > 0 && blank.find(bytes[end - 1]) != std::string_view::npos)
        --end;
    return end;
}
} // namespace

bool BatchLogHistory::read(const QByteArray& bytes, BatchLogHistory& history, QString& error)
{
    history = {};
    const qsizetype lastContent = contentEnd(bytes);
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < bytes.size()) {
        const qsizetype lineBreak = bytes.indexOf('\n', start);
        const qsizetype end = lineBreak < 0 ? bytes.size() : lineBreak + 1;
        const QByteArray line = bytes.mid(start, end - start).trimmed();
        ++lineNumber;
        if (!line.isEmpty()) {
            const QJsonObject event = QJsonDocument::fromJson(line).object();
            if (event.isEmpty()) {
                if (end < lastContent) {
                    error = QStringLiteral("line %1: not a log line of glowtag-cli batch")
                                .arg(lineNumber);
                    return false;
                }
                history.lastLineCut = true;
                history.cutRow = rowOfFragment(line);
                break;
            }
            const int row = event.value(QStringLiteral("row")).toInt();
            const QJsonValue result = event.value(QStringLiteral("result"));
            if (result == QLatin1String("done"))
                history.done.insert(row);
            // A row done and then found half-written again is not done.
            else if (result == QLatin1String("half-written"))
                history.done.remove(row);
        }
        start = end;
    }
    history.wholeLength = start;
    history.needsLineBreak = start > 0 && bytes[start - 1] != '\n';
    return true;
}
