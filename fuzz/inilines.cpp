#include "inilines.h"

#include <QStringDecoder>

namespace
{
QString decodedAfterFirstMark(const QByteArray& file)
{
    // A lone surrogate is no text and has no UTF-8 form: it is taken as the '?' that stands for
    // it once the text is held as UTF-8.
    if (file.startsWith("\xFF\xFE"))
        return QString::fromUtf8(
            QString(QStringDecoder(QStringConverter::Utf16LE)(file.mid(2))).toUtf8());
    if (file.startsWith("\xFE\xFF"))
        return QString::fromUtf8(
            QString(QStringDecoder(QStringConverter::Utf16BE)(file.mid(2))).toUtf8());
    if (file.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(file.mid(3));
    return IniLines::isWindows1252(file) ? QStringDecoder("windows-1252")(file)
                                         : QString::fromUtf8(file);
}
} // namespace

QString IniLines::decoded(const QByteArray& file)
{
    // Marks stacked at the start are all the encoding's, as the program reads them.
    QString text = decodedAfterFirstMark(file);
    while (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

bool IniLines::isWindows1252(const QByteArray& file)
{
    if (file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF") ||
        file.startsWith("\xEF\xBB\xBF"))
        return false;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoder converts only when its result becomes a QString, so this must come before
    // hasError(). Being stateless, it counts a sequence cut off at the end as an error.
    const QString text = utf8(file);
    return utf8.hasError();
}

QStringList IniLines::outsideFontsSection(const QString& text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    const auto trimmed = [&isBlank](QString line) {
        while (!line.isEmpty() && isBlank(line.front()))
            line.remove(0, 1);
        while (!line.isEmpty() && isBlank(line.back()))
            line.chop(1);
        return line;
    };
    QStringList kept;
    bool inFonts = false;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString content = trimmed(line);
        const qsizetype close = content.indexOf(u']');
        // A '[' line without a ']' is no header and stays in the current section. For " [ FONTS ]
        // x" the content is "[ FONTS ] x", close is 8 and the name becomes "fonts".
        if (content.startsWith(u'[') && close > 0) {
            // INI names ignore the case of a to z only.
            QString name = trimmed(content.mid(1, close - 1));
            for (QChar& c : name) {
                if (c >= u'A' && c <= u'Z')
                    c = QChar(c.unicode() - u'A' + u'a');
            }
            inFonts = name == u"fonts";
            if (inFonts)
                continue;
        }
        // Headers of other sections get here too and are kept, indentation included.
        if (!inFonts && !content.isEmpty())
            kept.append(line);
    }
    return kept;
}
