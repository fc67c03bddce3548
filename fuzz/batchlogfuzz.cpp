// Any bytes as the log that `glowtag-cli batch` resumes from: it is refused with a message, or
// the run goes on from its whole lines, which read the same once a cut last line is dropped, and
// a line appended after them is read back whole, never glued to what came before.
#include "batchloghistory.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    BatchLogHistory history;
    QString error;
    if (!BatchLogHistory::read(bytes, history, error)) {
        fuzzCheck(error.startsWith(QStringLiteral("line ")), "a refusal names the line");
        return 0;
    }
    fuzzCheck(history.wholeLength >= 0 && history.wholeLength <= bytes.size(),
              "the whole lines lie within the log");
    fuzzCheck(history.lastLineCut == (history.wholeLength < bytes.size()),
              "only a cut line lies beyond the whole lines");
    fuzzCheck(history.cutRow == 0 || history.lastLineCut, "a row is named only for a cut line");

    // As the next run leaves it: the whole lines, then its own line.
    const QByteArray whole = bytes.left(history.wholeLength);
    BatchLogHistory mended;
    fuzzCheck(BatchLogHistory::read(whole, mended, error) && !mended.lastLineCut &&
                  mended.done == history.done && mended.wholeLength == whole.size(),
              "the whole lines read the same alone");
    constexpr int appendedRow = 7;
    const QByteArray appended = whole + (history.needsLineBreak ? "\n" : "") +
                                R"({"result":"done","row":)" + QByteArray::number(appendedRow) +
                                "}\n";
    BatchLogHistory resumed;
    QSet<int> expected = history.done;
    expected.insert(appendedRow);
    fuzzCheck(BatchLogHistory::read(appended, resumed, error) && !resumed.lastLineCut &&
                  resumed.done == expected,
              "an appended line is read whole");
    return 0;
}
