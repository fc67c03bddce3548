#include "textencoding.h"

#include "quotedpart.h"

#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <string_view>

#include <iconv.h>

namespace
{
struct Mark {
    std::string_view bytes;
    const char* encoding;
};
// UTF-32's little-endian mark begins with UTF-16's, so it is looked for first.
constexpr std::array<Mark, 5> Marks{{{std::string_view("\xFF\xFE\x00\x00", 4), "UTF-32LE"},
                                     {std::string_view("\x00\x00\xFE\xFF", 4), "UTF-32BE"},
                                     {"\xEF\xBB\xBF", "UTF-8"},
                                     {"\xFF\xFE", "UTF-16LE"},
                                     {"\xFE\xFF", "UTF-16BE"}}};

const iconv_t NoConverter = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));

// The converter from `name` to UTF-8, closed when it goes; NoConverter when there is none.
using Converter = std::unique_ptr<void, void (*)(iconv_t)>;
Converter converterFrom(const QString& name)
{
    // A "//" suffix asks iconv to drop or replace what it cannot convert: no encoding's name.
    const iconv_t opened = name.contains(QLatin1Char('/'))
                               ? NoConverter
                               : iconv_open("UTF-8", name.toLatin1().constData());
    return Converter(opened, [](iconv_t converter) {
        if (converter != NoConverter)
            iconv_close(converter);
    });
}

// The line `utf8` has reached at its end, counted from 1.
int lineAtEnd(const QByteArray& utf8)
{
    return static_cast<int>(utf8.count('\n')) + 1;
}
} // namespace

TextEncoding TextEncoding::fromMark(const QByteArray& bytes)
{
    for (const Mark& mark : Marks) {
        if (bytes.startsWith(QByteArrayView(mark.bytes.data(), mark.bytes.size())))
            return TextEncoding(QString::fromLatin1(mark.encoding), false);
    }
    return {};
}

bool TextEncoding::named(const QString& name, TextEncoding& encoding, QString& error)
{
    if (name.isEmpty() || converterFrom(name).get() == NoConverter) {
        error = QStringLiteral("--encoding: the system cannot read \"%1\"; try WINDOWS-1252, "
                               "ISO-8859-2 or UTF-16LE (iconv -l lists them all)")
                    .arg(quotedPart(name));
        return false;
    }
    encoding = TextEncoding(name, true);
    return true;
}

bool TextEncoding::toUtf8(const QByteArray& bytes, QByteArray& utf8, QString& error) const
{
    utf8.clear();
    const Converter converter = converterFrom(name);
    bool valid = converter.get() != NoConverter;
    // UTF-8 takes at most three bytes for a character that another encoding writes in one.
    QByteArray out(bytes.size() * 3 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    std::size_t inLeft = static_cast<std::size_t>(bytes.size());
    qsizetype written = 0;
    while (valid && inLeft > 0) {
        char* at = out.data() + written;
        std::size_t outLeft = static_cast<std::size_t>(out.size() - written);
        const std::size_t converted = iconv(converter.get(), &in, &inLeft, &at, &outLeft);
        written = at - out.data();
        if (converted != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG)
            out.resize(out.size() * 2);
        else
            valid = false; // a byte the encoding has no character for, or one cut off at the end
    }
    out.truncate(written);
    if (out.startsWith("\xEF\xBB\xBF"))
        out.remove(0, 3);
    // Line by line, so that the line at fault can be named; iconv lets some UTF-8 through that
    // is none (beyond U+10FFFF), which Qt's decoder does not.
    qsizetype lineStart = 0;
    while (valid && lineStart < out.size()) {
        qsizetype lineEnd = out.indexOf('\n', lineStart);
        if (lineEnd < 0)
            lineEnd = out.size();
        const QByteArrayView line(out.constData() + lineStart, lineEnd - lineStart);
        QStringDecoder decoder(QStringDecoder::Utf8);
        static_cast<void>(decoder.decode(line));
        if (decoder.hasError() || line.contains('\0')) {
            out.truncate(lineStart);
            valid = false;
        }
        lineStart = lineEnd + 1;
    }
    if (!valid) {
        error = QStringLiteral("the list is not valid %1 (line %2): save it as UTF-8, or give %3")
                    .arg(quotedPart(name))
                    .arg(lineAtEnd(out))
                    .arg(given ? QStringLiteral("the --encoding it is saved in")
                               : QStringLiteral("--encoding"));
        return false;
    }
    utf8 = out;
    return true;
}
