#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ColumnLine;
class GlyphSource;

// Text drawn into a graphic message with an LED font, as typing, pasting and the message file's
// "text" draw it: under the rule of every text (MessageText::filter), with the font's glyphs in
// place of a code page, since a character the font has no glyph for would draw nothing.
class DrawnText
{
public:
    using GlyphTest = std::function<bool(char16_t unit)>;

    // The text as the font takes it, without the characters it cannot draw, and those characters
    // in the order they came, each once.
    struct Kept {
        QString text;
        QStringList missing;
        // The index into the given text of the first character left out; -1 when none was.
        int firstMissing = -1;
    };
    static Kept kept(const QString& text, const GlyphTest& hasGlyph);

    // `text` kept as `fonts` can draw it, then drawn into `line` glyph by glyph, each followed by
    // a blank column when there is room, up to the first glyph that does not fit.
    struct Drawn {
        Kept kept;
        // How many characters of kept.text were drawn.
        int drawn = 0;
        bool whole() const { return drawn == kept.text.size(); }
    };
    static Drawn draw(ColumnLine& line, const QString& text, const GlyphSource& fonts);

    // "'€' is not in the font "Default"", with "and" between several characters.
    static QString missingWords(const QStringList& missing, const QString& font);
};
