#pragma once

#include "messagetext.h"

#include <QString>

#include <memory>

// The closest characters a badge can take for one it cannot: "Ł" as "L", "’" as "'", "Ж" as "Ž"
// where the code page holds it and as "Z" where it does not. ICU's transliterators know the
// scripts; a Han character is left alone, since its reading depends on the language (a Chinese
// and a Japanese name are read differently), so no Latin form is the closest.
class Transliteration
{
public:
    Transliteration();
    ~Transliteration();
    Transliteration(const Transliteration&) = delete;
    Transliteration& operator=(const Transliteration&) = delete;

    using Takes = MessageText::Takes;
    // The closest text to `cluster` (one grapheme cluster, composed) whose every unit `takes`
    // accepts, keeping as much of the letter as can be kept; empty when there is none.
    QString closest(const QString& cluster, const Takes& takes) const;

    // "'Ł' written as 'L'".
    static QString writtenAsWords(const QString& given, const QString& written);

private:
    // ICU's transliterators, which only the source file knows.
    struct Rules;
    std::unique_ptr<const Rules> rules;
};
