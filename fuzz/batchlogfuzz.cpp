// Any bytes as the log that `glowtag-cli batch` resumes from: it is refused with its line named,
// or the run goes on after all of it. A line appended after a line break where the log lacks one
// is read back whole, never glued to what came before, and a crash at any point of that line
// leaves a log that is still taken, with the piece told as cut and its row not done.
#include "batchloghistory.h"
#include "fuzzcheck.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

namespace
{
constexpr int appendedRow = 7;

// A line as the tool writes it, with an escape and a character of two bytes to cut into.
QByteArray appendedLine()
{
    const QJsonObject event{
        {QStringLiteral("device"), QStringLiteral("/dev/hidraw3")},
        {QStringLiteral("fields"),
         QJsonObject{{QStringLiteral("name"), QStringLiteral("Łukasz \"Ł\"")}}},
        {QStringLiteral("result"), QStringLiteral("done")},
        {QStringLiteral("row"), appendedRow},
        {QStringLiteral("time"), QStringLiteral("2027-01-12T09:14:03.120+01:00")}};
    return QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
}

bool sameCuts(const QList<BatchLogHistory::CutLine>& one,
              const QList<BatchLogHistory::CutLine>& other)
{
    if (one.size() != other.size())
        return false;
    for (qsizetype index = 0; index < one.size(); ++index)
        if (one[index].line != other[index].line || one[index].row != other[index].row)
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    BatchLogHistory history;
    QString error;
    if (!BatchLogHistory::read(bytes, history, error)) {
        fuzzCheck(error.startsWith(QStringLiteral("line ")), "a refusal names the line");
        return 0;
    }
    const int lines = static_cast<int>(bytes.count('\n')) + 1;
    int previous = 0;
    for (const BatchLogHistory::CutLine& cut : history.cutLines) {
        fuzzCheck(cut.line > previous && cut.line <= lines, "each cut line is a line of the log");
        fuzzCheck(cut.row >= 0, "a cut line names a row or none");
        previous = cut.line;
    }
    fuzzCheck(history.needsLineBreak == (!bytes.isEmpty() && !bytes.endsWith('\n')),
              "a line break is added only where the log lacks one");

    // As the next run leaves it: all of it, a line break where it lacks one, then its own line.
    const QByteArray mended = bytes + (history.needsLineBreak ? "\n" : "");
    const QByteArray line = appendedLine();
    BatchLogHistory resumed;
    QSet<int> expected = history.done;
    expected.insert(appendedRow);
    fuzzCheck(BatchLogHistory::read(mended + line, resumed, error) && resumed.done == expected &&
                  sameCuts(resumed.cutLines, history.cutLines) && !resumed.needsLineBreak,
              "an appended line is read whole");

    // The machine went down while that line was being written.
    // Short of the closing brace: a line whole but for its break is no cut.
    const qsizetype cutAt = 1 + static_cast<qsizetype>(size) % (line.size() - 2);
    BatchLogHistory torn;
    fuzzCheck(BatchLogHistory::read(mended + line.left(cutAt), torn, error) &&
                  torn.done == history.done && torn.cutLines.size() == history.cutLines.size() + 1,
              "a line cut anywhere is told as cut and not done");
    const int tornRow = torn.cutLines.last().row;
    fuzzCheck(tornRow == 0 || tornRow == appendedRow, "a cut line names its own row or none");
    return 0;
}
