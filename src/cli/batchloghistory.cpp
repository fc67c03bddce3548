#include "batchloghistory.h"

#include "jsonprefix.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <array>

namespace
{
// The row of a cut line, written before its time: the keys are in alphabetical order. The
// character after the digits shows that the number itself is whole.
int rowOfFragment(const QByteArray& fragment)
{
    static const QRegularExpression row(QStringLiteral("\"row\":([0-9]{1,9})[,}]"));
    return row.match(QString::fromUtf8(fragment)).captured(1).toInt();
}

// Whether the members of a cut line are those of a log line as far as they go: known keys in
// the order the tool writes them (alphabetical), each value of its kind.
bool isLogLine(const QList<JsonPrefix::Member>& members)
{
    struct Key {
        QLatin1StringView name;
        // The first character of its value: '"' a string, '{' an object, '0' a number.
        char start;
    };
    static constexpr std::array<Key, 6> keys{{{QLatin1StringView("detail"), '"'},
                                              {QLatin1StringView("device"), '"'},
                                              {QLatin1StringView("fields"), '{'},
                                              {QLatin1StringView("result"), '"'},
                                              {QLatin1StringView("row"), '0'},
                                              {QLatin1StringView("time"), '"'}}};
    std::size_t next = 0;
    for (const JsonPrefix::Member& member : members) {
        while (next < keys.size() && (member.keyWhole ? member.key != keys[next].name
                                                      : !keys[next].name.startsWith(member.key)))
            ++next;
        if (next == keys.size())
            return false;
        const QChar start = member.valueStart;
        const bool number = start.isDigit() || start == u'-';
        if (!start.isNull() && (keys[next].start == '0' ? !number : start != keys[next].start))
            return false;
        ++next;
    }
    return true;
}
} // namespace

bool BatchLogHistory::read(const QByteArray& bytes, BatchLogHistory& history, QString& error)
{
    history = {};
    int lineNumber = 0;
    for (const QByteArray& text : bytes.split('\n')) {
        ++lineNumber;
        QByteArray line = text.trimmed();
        // A crash may leave the file longer than the data that reached the disk: zeros where
        // the rest of a line was to go.
        const bool zeroed = line.endsWith('\0');
        while (line.endsWith('\0'))
            line.chop(1);
        if (line.isEmpty()) {
            if (zeroed)
                history.cutLines.append({lineNumber, 0});
            continue;
        }
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        if (event.isEmpty()) {
            QList<JsonPrefix::Member> members;
            if (!JsonPrefix::isCutObject(line, members) || !isLogLine(members)) {
                error =
                    QStringLiteral("line %1: not a log line of glowtag-cli batch").arg(lineNumber);
                return false;
            }
            history.cutLines.append({lineNumber, rowOfFragment(line)});
            continue;
        }
        const int row = event.value(QStringLiteral("row")).toInt();
        const QJsonValue result = event.value(QStringLiteral("result"));
        if (result == QLatin1String("done"))
            history.done.insert(row);
        // A row done and then found half-written again is not done.
        else if (result == QLatin1String("half-written"))
            history.done.remove(row);
    }
    history.needsLineBreak = !bytes.isEmpty() && !bytes.endsWith('\n');
    return true;
}
