/*
 * Reduces a text to what a predicate accepts, one grapheme cluster at a time, and converts between
 * text and the code page's bytes. The static filter() does the work and carries the caret along;
 * the member filter() runs it with isEncodable() as the predicate. firstRefused() runs that same
 * filter and returns just the position, so the two cannot disagree about what is refused. The page
 * is held by reference and must outlive this object.
 */
#include "messagetext.h"

#include "isocodepage.h"
#include "notinwords.h"
#include "transliteration.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace
{
// C0 controls (U+0000 to U+001F) and DEL.
bool isControl(char16_t unit)
{
    return unit < 0x20 || unit == 0x7F;
}

// Asks about each UTF-16 unit by itself, so a character beyond the 16-bit range passes only when
// both of its surrogates are accepted.
bool allTaken(QStringView text, const MessageText::Takes& takes)
{
    return std::all_of(text.begin(), text.end(),
                       [&takes](QChar unit) { return takes(unit.unicode()); });
}

// The composed cluster's units that are taken; each one refused is named and dropped. The place
// named is the character's own while the cluster is `asGiven`, else the cluster's at `start`.
void takeComposed(const QString& composed, bool asGiven, qsizetype start,
                  const MessageText::Takes& takes, MessageText::Filtered& result)
{
    for (qsizetype index = 0; index < composed.size(); ++index) {
        if (takes(composed[index].unicode())) {
            result.text += composed[index];
            continue;
        }
        // A character beyond the 16-bit range is named whole, once.
        const bool pair = composed[index].isHighSurrogate() && index + 1 < composed.size() &&
                          composed[index + 1].isLowSurrogate();
        const QString character = composed.mid(index, pair ? 2 : 1);
        // Composition shifts indexes, so an offset within the cluster is valid only if it changed
        // nothing. With `start` 4 and a refused unit at index 1, the place is 5 for an unchanged
        // cluster and 4 for a composed one.
        if (result.firstDropped < 0)
            result.firstDropped = static_cast<int>(start + (asGiven ? index : 0));
        if (!result.dropped.contains(character))
            result.dropped << character;
        index += pair ? 1 : 0;
    }
}

// Replaces the whole cluster and leaves `dropped` and `firstDropped` alone, so a character written
// this way does not count as refused.
void takeWritten(const QString& composed, const QString& written, MessageText::Filtered& result)
{
    result.text += written;
    const QString change = Transliteration::writtenAsWords(composed, written);
    if (!result.transliterated.contains(change))
        result.transliterated << change;
}
} // namespace

MessageText::MessageText(const IsoCodePage& page) : page(page) {}

bool MessageText::isEncodable(char16_t unit) const
{
    // Controls are refused before the page is asked, whether or not it has bytes for them.
    return !isControl(unit) && page.isEncodable(unit);
}

int MessageText::firstRefused(const QString& text, const Transliteration* closest) const
{
    return filter(text, 0, closest).firstDropped;
}

MessageText::Filtered MessageText::filter(const QString& given, int caret, const Takes& takes,
                                          const Transliteration* closest)
{
    Filtered result;
    result.text.reserve(given.size());
    const qsizetype caretAt = std::clamp<qsizetype>(caret, 0, given.size());
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, given);
    for (qsizetype start = 0; start < given.size();) {
        // A negative result means there is no further boundary; the rest of the text then forms
        // the last cluster, which also ends the loop.
        const qsizetype next = clusters.toNextBoundary();
        const qsizetype end = next < 0 ? given.size() : next;
        const QStringView cluster = QStringView(given).mid(start, end - start);
        const bool taken = allTaken(cluster, takes);
        // The growth since `before` is what moves the caret. For "e", a combining acute accent and
        // "x" with the caret at 2, the first cluster ends at 2 and adds one "é", so the caret
        // becomes 1.
        const qsizetype before = result.text.size();
        if (taken) {
            result.text += cluster;
        } else {
            const QString composed = cluster.toString().normalized(QString::NormalizationForm_C);
            // Asked only when composing did not help, so an accent that the page can store is
            // never lost to a plainer letter.
            const QString written = closest && !allTaken(composed, takes)
                                        ? closest->closest(composed, takes)
                                        : QString();
            // Empty both when composing sufficed and when no replacement was found; takeComposed
            // handles either, keeping accepted units and dropping the others.
            if (written.isEmpty())
                takeComposed(composed, composed == cluster, start, takes, result);
            else
                takeWritten(composed, written, result);
        }
        // The caret stays behind the same characters; inside a changed cluster, behind it.
        if (caretAt >= end)
            result.caret += static_cast<int>(result.text.size() - before);
        else if (caretAt > start)
            result.caret += static_cast<int>(taken ? caretAt - start : result.text.size() - before);
        start = end;
    }
    result.changed = result.text != given;
    return result;
}

MessageText::Filtered MessageText::filter(const QString& text, int caret,
                                          const Transliteration* closest) const
{
    return filter(
        text, caret, [this](char16_t unit) { return isEncodable(unit); }, closest);
}

QByteArray MessageText::encode(const QString& text) const
{
    if (text.size() > MaxBytes)
        return {};
    // One byte per UTF-16 unit: the page must not write more than that, since the limit it is
    // handed is MaxBytes and not this buffer's size.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(text.size()));
    const int count = page.encode(text, bytes.data(), MaxBytes);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), count);
}

QString MessageText::refusedWords(const QStringList& characters) const
{
    return notInWords(characters, QStringLiteral("ISO-8859-%1").arg(page.part()));
}

QString MessageText::decode(const QByteArray& bytes) const
{
    return page.decode(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<int>(bytes.size()));
}
