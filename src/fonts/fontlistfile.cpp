#include "fontlistfile.h"

#include "atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <map>
#include <utility>

namespace
{

constexpr char Utf8Mark[] = "\xEF\xBB\xBF";
constexpr char Utf16LEMark[] = "\xFF\xFE";
constexpr char Utf16BEMark[] = "\xFE\xFF";
constexpr char Windows1252[] = "windows-1252";
constexpr char16_t SectionName[] = u"Fonts";
constexpr char16_t CountKey[] = u"Count";

// INI readers trim spaces and tabs only; any other character belongs to the value.
QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto isBlank = [&text](qsizetype i) { return text[i] == u' ' || text[i] == u'\t'; };
    while (begin < end && isBlank(begin))
        ++begin;
    while (end > begin && isBlank(end - 1))
        --end;
    return text.mid(begin, end - begin);
}

// UTF-8 with a mark at its start taken as the character it is: QString::fromUtf8 drops one, so a
// line "\uFEFF[Other]" would be read as a section header that INI readers do not see.
QString fromUtf8KeepingMarks(QByteArrayView utf8)
{
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                      QStringConverter::Flag::ConvertInitialBom);
    return decode(utf8);
}

// The text of a line without its line ending.
QString lineText(const QByteArray& line)
{
    QByteArray text = line;
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);
    return fromUtf8KeepingMarks(text);
}

bool isSectionHeader(const QString& text, QString& name)
{
    const QString trimmed = trimBlanks(text);
    const qsizetype close = trimmed.indexOf(u']');
    if (!trimmed.startsWith(u'[') || close < 0)
        return false;
    name = trimBlanks(trimmed.mid(1, close - 1));
    return true;
}

bool isKeyLine(const QString& text, QString& key, QString& value)
{
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return false;
    key = trimBlanks(text.left(equals));
    value = trimBlanks(text.mid(equals + 1));
    return true;
}

// INI readers drop one pair of matching quotes around a value: 0="My Font" names My Font.
QString unquoted(const QString& value)
{
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// A name is quoted when, written bare, it would read back otherwise: without the blanks around
// it, without a pair of quotes around it, or without a carriage return at its end.
QByteArray valueText(const QString& name)
{
    const bool readsBack =
        trimBlanks(name) == name && unquoted(name) == name && !name.endsWith(u'\r');
    return (readsBack ? name : u'"' + name + u'"').toUtf8();
}

// The marks at the start of `bytes`: editors that add one to a file that has one stack them.
qsizetype markRunLength(const QByteArray& bytes, QByteArrayView mark)
{
    qsizetype length = 0;
    while (QByteArrayView(bytes).sliced(length).startsWith(mark))
        length += mark.size();
    return length;
}

bool isBlankLine(const QByteArray& line)
{
    return trimBlanks(lineText(line)).isEmpty();
}

bool isFontsSection(const QString& name)
{
    return FontListFile::equalIgnoringAsciiCase(name, SectionName);
}

char16_t foldAsciiCase(QChar c)
{
    const char16_t unit = c.unicode();
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

} // namespace

FontListFile::FontListFile(const QString& path) : path_(path) {}

bool FontListFile::equalIgnoringAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAsciiCase(a[i]) != foldAsciiCase(b[i]))
            return false;
    }
    return true;
}

bool FontListFile::load()
{
    loaded_.clear();
    marks_.clear();
    lines_.clear();
    encoding_ = Encoding::Utf8;
    QFile file(path_);
    if (!QFileInfo(path_).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    loaded_ = file.read(MaxSize + 1);
    if (loaded_.size() > MaxSize) {
        loaded_.clear();
        return false;
    }
    // Lines are kept as UTF-8 whatever the file's encoding. Every mark at the start is the
    // encoding's, not text, and is written back as it was, so that an unchanged list stays
    // byte for byte.
    QString text;
    if (loaded_.startsWith(Utf16LEMark) || loaded_.startsWith(Utf16BEMark)) {
        const bool little = loaded_.startsWith(Utf16LEMark);
        encoding_ = little ? Encoding::Utf16LE : Encoding::Utf16BE;
        marks_ = loaded_.left(markRunLength(loaded_, little ? Utf16LEMark : Utf16BEMark));
        QStringDecoder decode(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = decode(QByteArrayView(loaded_).sliced(marks_.size()));
    } else if (loaded_.startsWith(Utf8Mark)) {
        encoding_ = Encoding::Utf8WithMark;
        marks_ = loaded_.left(markRunLength(loaded_, Utf8Mark));
        text = fromUtf8KeepingMarks(QByteArrayView(loaded_).sliced(marks_.size()));
    } else {
        // Stateless, so that a sequence cut short by the end of the file counts as an error
        // rather than being held back, and lost, as the start of more input.
        QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = decode(loaded_);
        if (decode.hasError()) {
            encoding_ = Encoding::Windows1252;
            QStringDecoder ansi(Windows1252);
            text = ansi.isValid() ? ansi(loaded_) : QString::fromLatin1(loaded_);
        }
    }
    const QByteArray data = text.toUtf8();
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype newline = data.indexOf('\n', start);
        const qsizetype end = newline < 0 ? data.size() : newline + 1;
        lines_.append(data.mid(start, end - start));
        start = end;
    }
    return true;
}

QByteArray FontListFile::encoded(const QString& text) const
{
    switch (encoding_) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Utf8WithMark:
        return marks_ + text.toUtf8();
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        const bool little = encoding_ == Encoding::Utf16LE;
        QStringEncoder encode(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return marks_ + QByteArray(encode(text));
    }
    case Encoding::Windows1252: {
        QStringEncoder ansi(Windows1252);
        return ansi.isValid() ? QByteArray(ansi(text)) : text.toLatin1();
    }
    }
    return text.toUtf8();
}

QStringList FontListFile::names() const
{
    // Only the first of equal keys counts, as with INI readers.
    QString countValue;
    bool hasCount = false;
    std::map<int, QString> entries;
    bool inSection = false;
    for (const QByteArray& line : lines_) {
        const QString text = lineText(line);
        QString name;
        QString key;
        QString value;
        if (isSectionHeader(text, name)) {
            inSection = isFontsSection(name);
        } else if (inSection && isKeyLine(text, key, value)) {
            bool isNumber = false;
            const int index = key.toInt(&isNumber);
            if (equalIgnoringAsciiCase(key, CountKey) && !hasCount) {
                countValue = unquoted(value);
                hasCount = true;
            } else if (isNumber && index >= 0 && QString::number(index) == key) {
                entries.emplace(index, unquoted(value));
            }
        }
    }
    bool isNumber = false;
    int count = countValue.toInt(&isNumber);
    if (!isNumber)
        count = 0;
    // Walking the keys found rather than 0 to Count - 1 keeps a huge "Count" cheap.
    QStringList result;
    for (const auto& [index, value] : entries) {
        if (index < count && !value.isEmpty())
            result.append(value);
    }
    return result;
}

void FontListFile::setNames(const QStringList& names)
{
    // The first line's ending, a lone line cut after its carriage return counting as CRLF: it is
    // completed so below, and the next rewrite would otherwise choose differently.
    const bool crlf =
        !lines_.isEmpty() && (lines_.first().endsWith("\r\n") || lines_.first().endsWith('\r'));
    const QByteArray lineEnd = crlf ? QByteArray("\r\n") : "\n";
    QList<QByteArray> section{"[" + QStringView(SectionName).toUtf8() + "]" + lineEnd,
                              QStringView(CountKey).toUtf8() + "=" +
                                  QByteArray::number(names.size()) + lineEnd};
    for (int i = 0; i < names.size(); ++i)
        section.append(QByteArray::number(i) + "=" + valueText(names[i]) + lineEnd);

    QList<QByteArray> result;
    const auto appendSection = [&result, &section, &lineEnd]() {
        // A last line cut after its carriage return is completed rather than given a second one.
        if (!result.isEmpty() && !result.last().endsWith('\n'))
            result.last().append(result.last().endsWith('\r') ? QByteArray("\n") : lineEnd);
        result.append(section);
        section.clear();
    };
    // Blank lines that close the old section keep the next section apart, so they stay.
    QList<QByteArray> closingBlanks;
    bool inSection = false;
    for (const QByteArray& line : std::as_const(lines_)) {
        QString name;
        if (isSectionHeader(lineText(line), name)) {
            result.append(closingBlanks);
            closingBlanks.clear();
            inSection = isFontsSection(name);
            if (inSection)
                appendSection();
            else
                result.append(line);
        } else if (!inSection) {
            result.append(line);
        } else if (isBlankLine(line)) {
            closingBlanks.append(line);
        } else {
            closingBlanks.clear();
        }
    }
    result.append(closingBlanks);
    if (!section.isEmpty())
        appendSection();
    lines_ = result;
}

bool FontListFile::save(QString& error) const
{
    QByteArray utf8;
    for (const QByteArray& line : lines_)
        utf8.append(line);
    const QByteArray data = encoded(fromUtf8KeepingMarks(utf8));
    return data == loaded_ || AtomicFile::write(path_, data, error);
}
