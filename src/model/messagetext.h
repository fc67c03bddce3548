#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class IsoCodePage;
class Transliteration;

// The text of messages 1 to 4 as the badge stores it: one byte per character of the code page
// the badge names. Only printable characters that the page stores as a byte other than 0 and
// reads back unchanged are taken; control characters would move or cut the badge's text.
class MessageText
{
public:
    // Bytes a text may take at most.
    static constexpr int MaxBytes = 2048;

    explicit MessageText(const IsoCodePage& page);

    bool isEncodable(char16_t unit) const;
    // The index into `text` of the first character that cannot be taken, even composed (or,
    // with `closest`, written as the closest characters); -1 when there is none.
    int firstRefused(const QString& text, const Transliteration* closest = nullptr) const;

    // A text as it is taken, with the caret moved so that it stays behind the same kept
    // characters.
    struct Filtered {
        QString text;
        int caret = 0;
        // The text differs from the one given: marks were composed or characters dropped.
        bool changed = false;
        // The characters dropped, each once, in the order they came.
        QStringList dropped;
        // The index into the given text of the first character dropped; -1 when none was.
        int firstDropped = -1;
        // Clusters written as the closest characters taken, each change once, in the order
        // they came: "'Ł' written as 'L'".
        QStringList transliterated;
    };
    using Takes = std::function<bool(char16_t unit)>;
    // The one rule for every text a badge takes, in a code page or drawn with a font: a
    // grapheme cluster whose every unit `takes` accepts stays exactly as given, so that what a
    // badge holds goes back byte for byte (NFC would reorder Arabic and Thai marks). Only a
    // cluster with a unit refused is composed (NFC), as many systems hand over "é" as "e" and a
    // combining mark. With `closest`, a cluster still refused is written as the closest
    // characters taken, where there are some; what is still refused then is dropped.
    static Filtered filter(const QString& text, int caret, const Takes& takes,
                           const Transliteration* closest = nullptr);
    // filter() by this code page.
    Filtered filter(const QString& text, int caret, const Transliteration* closest = nullptr) const;

    // The page's bytes of `text`, one per code unit; empty when it needs more than MaxBytes or
    // the page converts nothing.
    QByteArray encode(const QString& text) const;
    // "'€' is not in ISO-8859-1", with "and" between several characters.
    QString refusedWords(const QStringList& characters) const;
    QString decode(const QByteArray& bytes) const;

private:
    const IsoCodePage& page;
};
