#include "jsonprefix.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>

namespace
{
// What the parser expects next.
enum class Expect { Value, KeyOrEnd, Key, Colon, CommaOrEnd, ValueOrEnd };

enum class Token { Cut, Whole, Wrong };

// The string, number or literal at `at`: cut by the end of the text, whole (`at` moved past
// it), or wrong. A number at the end counts as cut, for it may have lost digits.
Token scalar(const QString& text, qsizetype& at)
{
    static const QRegularExpression grammar(
        QStringLiteral(R"("(?:[^"\\\x{0}-\x{1f}]|\\(?:["\\/bfnrt]|u[0-9A-Fa-f]{4}))*")"
                       R"(|-?(?:0|[1-9][0-9]*)(?:\.[0-9]+)?(?:[eE][+-]?[0-9]+)?)"
                       R"(|true|false|null)"));
    const QRegularExpressionMatch match =
        grammar.match(text, at, QRegularExpression::PartialPreferFirstMatch,
                      QRegularExpression::AnchorAtOffsetMatchOption);
    if (match.hasPartialMatch())
        return Token::Cut;
    if (!match.hasMatch())
        return Token::Wrong;
    at = match.capturedEnd();
    return Token::Whole;
}

bool isBlank(QChar character)
{
    return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r';
}
} // namespace

bool JsonPrefix::isCutObject(const QByteArray& bytes, QList<Member>& members)
{
    members.clear();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    // The last character lost bytes; only a string can hold what it was.
    const bool characterCut = text.toUtf8().size() < bytes.size();

    // The containers open at this point: true for an object, false for an array.
    QList<bool> open;
    Expect expect = Expect::Value;
    qsizetype at = 0;
    while (true) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        if (at == text.size())
            return !open.isEmpty() && !characterCut;
        if (open.isEmpty() && expect != Expect::Value)
            return false;
        const QChar next = text[at];
        const bool ends = next == u'}' || next == u']';
        if (ends && (expect == Expect::KeyOrEnd || expect == Expect::ValueOrEnd ||
                     expect == Expect::CommaOrEnd)) {
            if ((next == u'}') != open.last())
                return false;
            open.removeLast();
            expect = Expect::CommaOrEnd;
            ++at;
        } else if (expect == Expect::CommaOrEnd) {
            if (next != u',')
                return false;
            expect = open.last() ? Expect::Key : Expect::Value;
            ++at;
        } else if (expect == Expect::Colon) {
            if (next != u':')
                return false;
            expect = Expect::Value;
            ++at;
        } else if (expect == Expect::Key || expect == Expect::KeyOrEnd) {
            if (next != u'"')
                return false;
            const qsizetype keyStart = at + 1;
            const Token key = scalar(text, at);
            if (key == Token::Wrong)
                return false;
            if (open.size() == 1)
                members.append({key == Token::Whole ? text.mid(keyStart, at - keyStart - 1)
                                                    : text.mid(keyStart),
                                key == Token::Whole, QChar()});
            if (key == Token::Cut)
                return true;
            expect = Expect::Colon;
        } else {
            if (open.size() == 1)
                members.last().valueStart = next;
            if (next == u'{' || next == u'[') {
                // The log holds objects only; anything else at the top is not a log line.
                if (open.isEmpty() && next != u'{')
                    return false;
                open.append(next == u'{');
                expect = next == u'{' ? Expect::KeyOrEnd : Expect::ValueOrEnd;
                ++at;
            } else {
                if (open.isEmpty())
                    return false;
                const Token value = scalar(text, at);
                if (value != Token::Whole)
                    return value == Token::Cut && (!characterCut || next == u'"');
                expect = Expect::CommaOrEnd;
            }
        }
    }
}
