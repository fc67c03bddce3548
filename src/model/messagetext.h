#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class IsoCodePage;

// The text of messages 1 to 4 as the badge stores it: one byte per character of the code page
// the badge names. Only characters that the page stores as a byte other than 0 and reads back
// unchanged are taken.
class MessageText
{
public:
    // Bytes a text may take at most.
    static constexpr int MaxBytes = 2048;

    explicit MessageText(const IsoCodePage& page);

    // Text as the rules take it, in Unicode NFC: a letter followed by a combining mark (as many
    // systems hand over "é") becomes the one character a code page may hold.
    static QString normalized(const QString& text);

    bool isEncodable(char16_t unit) const;
    // The index of the first code unit that isEncodable refuses; -1 when there is none.
    int firstRefused(const QString& text) const;

    // A text normalized, with every refused code unit dropped, and the caret moved so that it
    // stays behind the same kept characters.
    struct Filtered {
        QString text;
        int caret = 0;
        // The text differs from the one given: marks were composed or characters dropped.
        bool changed = false;
        // The characters dropped, each once, in the order they came.
        QStringList dropped;
    };
    Filtered filter(const QString& text, int caret) const;

    // The page's bytes of `text`, one per code unit; empty when it needs more than MaxBytes or
    // the page converts nothing.
    QByteArray encode(const QString& text) const;
    // "'€' is not in ISO-8859-1", with "and" between several characters.
    QString refusedWords(const QStringList& characters) const;
    QString decode(const QByteArray& bytes) const;

private:
    const IsoCodePage& page;
};
