#pragma once

#include <QByteArray>
#include <QString>

// The encoding a list is saved in, and its text as UTF-8. Found from a byte order mark (UTF-8,
// which is also taken without one; UTF-16 and UTF-32 of either byte order), or named as the
// system's converter (iconv) names them: "WINDOWS-1252", "ISO-8859-2", "UTF-16LE".
class TextEncoding
{
public:
    // UTF-8, as a list is read when nothing says otherwise.
    TextEncoding() = default;
    // The encoding the byte order mark `bytes` begin with shows; UTF-8 without one.
    static TextEncoding fromMark(const QByteArray& bytes);
    // The encoding called `name`; false with `error` when the system cannot convert it.
    [[nodiscard]] static bool named(const QString& name, TextEncoding& encoding, QString& error);

    // `bytes` as UTF-8, a byte order mark left out. False with `error` naming the encoding, the
    // line of the first character that is not valid in it (a NUL is never valid text) and the
    // fix.
    [[nodiscard]] bool toUtf8(const QByteArray& bytes, QByteArray& utf8, QString& error) const;

private:
    explicit TextEncoding(const QString& name, bool given) : name(name), given(given) {}

    QString name = QStringLiteral("UTF-8");
    // Named by the user, who is then told to name another rather than to give one.
    bool given = false;
};
