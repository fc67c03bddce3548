/*
 * Converts man source to HTML in one pass over its lines. A line led by a dot or an apostrophe
 * goes to request(), other text is made into HTML by escaped(), and the results are appended to
 * one growing string. Flags for an open paragraph, an open list, an awaited tag and a preformatted
 * block decide which elements the next line opens or closes. The first failure is kept with its
 * line number, and the HTML built so far is then discarded.
 */
#include "manhtml.h"

#include <QHash>
#include <QRegularExpression>

namespace
{

// The arguments of a request, a quoted one kept whole.
QStringList arguments(const QString& rest)
{
    // A quote delimits only at the start of a word, and a doubled one inside quotes stands for
    // itself: `"a ""b""" c` gives `a "b"` and `c`. `inWord` is kept apart from `word` so that `""`
    // still counts as an empty argument.
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (int at = 0; at < rest.size(); ++at) {
        const QChar c = rest[at];
        if (quoted) {
            if (c == u'"' && at + 1 < rest.size() && rest[at + 1] == u'"') {
                word += c;
                ++at;
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == u' ') {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else if (c == u'"' && !inWord) {
            quoted = true;
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

QString face(const QString& tag, const QString& html)
{
    // An empty tag means the roman face, which needs no element.
    if (tag.isEmpty() || html.isEmpty())
        return html;
    return u'<' + tag + u'>' + html + QStringLiteral("</") + tag + u'>';
}

// The named characters the pages use, by their groff names.
QString namedCharacter(const QString& name)
{
    // The values are HTML already, hence the entity for `dq`; callers must not escape them again.
    static const QHash<QString, QString> names{{QStringLiteral("em"), QStringLiteral("\u2014")},
                                               {QStringLiteral("en"), QStringLiteral("\u2013")},
                                               {QStringLiteral("aq"), QStringLiteral("'")},
                                               {QStringLiteral("dq"), QStringLiteral("&quot;")},
                                               {QStringLiteral("lq"), QStringLiteral("\u201c")},
                                               {QStringLiteral("rq"), QStringLiteral("\u201d")}};
    if (names.contains(name))
        return names.value(name);
    // Code points such as `u2014` are escaped after decoding, so `u003C` cannot open a tag. A name
    // that fits neither form gives an empty string, which escaped() turns into a failure.
    static const QRegularExpression unicode(QStringLiteral("^u([0-9A-F]{4,6})$"));
    const QRegularExpressionMatch match = unicode.match(name);
    if (!match.hasMatch())
        return {};
    const char32_t code = match.captured(1).toUInt(nullptr, 16);
    return QString::fromUcs4(&code, 1).toHtmlEscaped();
}

} // namespace

QString ManHtml::convert(const QString& source, QString* error)
{
    ManHtml page;
    const QStringList lines = source.split(u'\n');
    for (const QString& line : lines) {
        ++page.lineNumber;
        // Checked before each line, so nothing after the failing line is handled.
        if (!page.error.isEmpty())
            break;
        if (line.startsWith(u'.') || line.startsWith(u'\'')) {
            const int space = line.indexOf(u' ');
            // For `.SH NAME` the space is at 3, so two characters from index 1 give `SH`; without
            // a space the whole rest is the name.
            const QString name = line.mid(1, space < 0 ? -1 : space - 1);
            page.request(name, space < 0 ? QString() : line.mid(space + 1));
        } else if (page.preformatted) {
            page.html += page.escaped(line) + u'\n';
        } else if (!line.trimmed().isEmpty()) {
            page.text(page.escaped(line));
        }
    }
    // Ends what the last line left open. The order matters, because closeBlock() reads `list` to
    // choose its closing tag.
    page.closeBlock();
    page.closeList();
    if (page.preformatted)
        page.fail(QStringLiteral("a .nf is never ended by .fi"));
    // Even an empty page yields the surrounding document, so an empty result can only mean
    // failure.
    if (!page.error.isEmpty()) {
        if (error)
            *error = page.error;
        return {};
    }
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
           page.title.toHtmlEscaped() + QStringLiteral("</title></head><body>\n") + page.html +
           QStringLiteral("</body></html>\n");
}

QString ManHtml::anchorFor(const QString& heading)
{
    static const QRegularExpression others(QStringLiteral("[^a-z0-9]+"));
    // Leading and trailing hyphens are trimmed afterwards, so `SEE ALSO (1)` becomes `see-also-1`.
    // Letters outside a-z count as separators, and equal headings share an anchor.
    QString anchor = heading.toLower().replace(others, QStringLiteral("-"));
    while (anchor.startsWith(u'-'))
        anchor.remove(0, 1);
    while (anchor.endsWith(u'-'))
        anchor.chop(1);
    return anchor;
}

void ManHtml::request(const QString& name, const QString& rest)
{
    const QStringList words = arguments(rest);
    if (name.startsWith(u'\\') && name.size() >= 2 && name[1] == u'"') {
        return; // a comment
    } else if (name == u"TH") {
        title = words.value(0).toLower() + u'(' + words.value(1) + u')';
    } else if (name == u"SH") {
        heading(QStringLiteral("h2"), words.join(u' '));
    } else if (name == u"SS") {
        heading(QStringLiteral("h3"), words.join(u' '));
    } else if (name == u"PP" || name == u"LP" || name == u"P") {
        // Opens nothing itself: text() starts the paragraph when words arrive, so repeated
        // requests leave no empty ones.
        closeBlock();
        closeList();
    } else if (name == u"TP") {
        // Must come before the flags are set: it closes the previous entry according to the old
        // `list` and clears `tagNext`.
        closeBlock();
        if (!list)
            html += QStringLiteral("<dl>\n");
        list = true;
        tagNext = true;
    } else if (name == u"br") {
        html += QStringLiteral("<br>\n");
    } else if (name == u"nf") {
        closeBlock();
        html += QStringLiteral("<pre>");
        preformatted = true;
    } else if (name == u"fi") {
        if (preformatted)
            html += QStringLiteral("</pre>\n");
        preformatted = false;
    } else if ((name.size() <= 2 && !name.isEmpty() && QStringLiteral("BIR").contains(name[0])) &&
               words.isEmpty()) {
        // In man a bare `.B` styles the following line. This converter keeps no such state, so it
        // refuses the request instead of losing the face.
        fail(QStringLiteral(".%1 needs its words on its own line").arg(name));
    } else if (name == u"B" || name == u"I") {
        QStringList escapedWords;
        for (const QString& word : words)
            escapedWords << escaped(word);
        text(face(name == u"B" ? QStringLiteral("b") : QStringLiteral("i"),
                  escapedWords.join(u' ')));
    } else if (name.size() == 2 && QStringLiteral("BIR").contains(name[0]) &&
               QStringLiteral("BIR").contains(name[1]) && name[0] != name[1]) {
        // R maps to no tag, so `.BR glowtag (1)` sets the name in bold and joins a plain `(1)` to
        // it.
        const auto tag = [](QChar font) {
            return font == u'B' ? QStringLiteral("b")
                                : (font == u'I' ? QStringLiteral("i") : QString());
        };
        text(alternating(words, tag(name[0]), tag(name[1])));
    } else {
        fail(QStringLiteral("the request .%1 is not one this converter knows").arg(name));
    }
}

// Expects finished HTML, since the line is added without further escaping.
void ManHtml::text(const QString& line)
{
    if (preformatted) {
        html += line + u'\n';
        return;
    }
    // The first line after .TP is the term. Its description is opened at once and marked as the
    // open paragraph, so the next line continues it rather than starting another.
    if (tagNext) {
        html += QStringLiteral("<dt>") + line + QStringLiteral("</dt>\n<dd>");
        tagNext = false;
        paragraph = true;
        return;
    }
    if (!paragraph) {
        html += list ? QStringLiteral("<dd>") : QStringLiteral("<p>");
        paragraph = true;
    } else if (!html.endsWith(u'\n')) {
        html += u'\n';
    }
    html += line;
}

void ManHtml::heading(const QString& tag, const QString& words)
{
    closeBlock();
    closeList();
    // The visible text has its escapes resolved, while the anchor is made from the raw words,
    // where a backslash is just another separator.
    const QString text = escaped(words);
    html += u'<' + tag + QStringLiteral("><a name=\"") + anchorFor(words) + QStringLiteral("\">") +
            text + QStringLiteral("</a></") + tag + QStringLiteral(">\n");
}

QString ManHtml::alternating(const QStringList& words, const QString& first, const QString& second)
{
    QString joined;
    for (int index = 0; index < words.size(); ++index)
        joined += face(index % 2 == 0 ? first : second, escaped(words[index]));
    return joined;
}

QString ManHtml::escaped(const QString& line)
{
    QString out;
    // Faces never nest: `\fBa\fIb\fR` closes the bold before opening the italic.
    QString open; // the face a \f escape set, closed at the next one or the line's end
    for (int at = 0; at < line.size(); ++at) {
        const QChar c = line[at];
        if (c != u'\\') {
            out += QString(c).toHtmlEscaped();
            continue;
        }
        if (++at >= line.size()) {
            fail(QStringLiteral("a line ends in a backslash"));
            return {};
        }
        // `\&` adds nothing; it lets a text line begin with a dot without being read as a request.
        const QChar next = line[at];
        if (next == u'-') {
            out += u'-';
        } else if (next == u'e' || next == u'\\') {
            out += u'\\';
        } else if (next == u'&') {
        } else if (next == u' ') {
            out += QStringLiteral("&nbsp;");
        } else if (next == u'"') {
            // The rest of the line is a comment; leaving the loop still closes an open face below.
            break;
        } else if (next == u'[' || next == u'(') {
            // In `\[em]` the bracket is at 1 and `end` at 4, so the name is the two characters
            // from 2. With no closing bracket `end` is -1, which leads to the failure below.
            const int end = next == u'[' ? line.indexOf(u']', at) : at + 3;
            const QString name = line.mid(at + 1, end - at - (next == u'[' ? 1 : 2));
            const QString character = end > at ? namedCharacter(name) : QString();
            if (character.isEmpty()) {
                fail(QStringLiteral("the character \\%1%2 is not one this converter knows")
                         .arg(next)
                         .arg(name));
                return {};
            }
            out += character;
            at = next == u'[' ? end : end - 1;
        } else if (next == u'f' && at + 1 < line.size()) {
            const QChar font = line[++at];
            if (!QStringLiteral("BIRP").contains(font)) {
                fail(QStringLiteral("the font \\f%1 is not one this converter knows").arg(font));
                return {};
            }
            if (!open.isEmpty())
                out += QStringLiteral("</") + open + u'>';
            // P ends the current face just as R does; no earlier face is remembered.
            open = font == u'B' ? QStringLiteral("b")
                                : (font == u'I' ? QStringLiteral("i") : QString());
            if (!open.isEmpty())
                out += u'<' + open + u'>';
        } else {
            fail(QStringLiteral("the escape \\%1 is not one this converter knows").arg(next));
            return {};
        }
    }
    // A face does not carry over to the next line or word, so each result is balanced and can be
    // wrapped by face() or a heading.
    if (!open.isEmpty())
        out += QStringLiteral("</") + open + u'>';
    return out;
}

void ManHtml::closeBlock()
{
    // Call this before changing `list`, or a paragraph would be closed as a description or the
    // reverse.
    if (paragraph)
        html += list ? QStringLiteral("</dd>\n") : QStringLiteral("</p>\n");
    paragraph = false;
    tagNext = false;
}

void ManHtml::closeList()
{
    if (list)
        html += QStringLiteral("</dl>\n");
    list = false;
}

void ManHtml::fail(const QString& why)
{
    // Work on the current line may go on after a failure, so later messages must not replace the
    // first.
    if (error.isEmpty())
        error = QStringLiteral("line %1: %2").arg(lineNumber).arg(why);
}
