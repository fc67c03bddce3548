// Any bytes as the font file "Custom.fnt": a file of the right size is offered and loads as it
// is, every code unit finds a glyph in it, and saving it writes back the very same bytes; a file
// of any other size gives way to the built-in font.
#include "builtinfont.h"
#include "fuzzcheck.h"
#include "glyphrecord.h"
#include "tfontcontroller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{

std::unique_ptr<QTemporaryDir> folder;

QByteArray glyphBytes(const TFontController& fonts)
{
    return QByteArray(reinterpret_cast<const char*>(fonts.Glyphs.data()), fonts.Glyphs.size());
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int customIndex(const TFontController& fonts)
{
    return static_cast<int>(fonts.FontNames.indexOf(QStringLiteral("Custom")));
}

void checkGlyph(const TFontController& fonts, char16_t ch)
{
    const int slot = fonts.GlyphIndex(ch);
    fuzzCheck(slot >= 0 && slot < TFontController::GlyphCount, "a glyph slot of the font");
    fuzzCheck(ch >= TFontController::FirstExtraSlot || slot == ch, "a byte is its own slot");
    GlyphRecord glyph;
    fonts.GetGlyph(ch, glyph);
    fuzzCheck(slot == TFontController::FallbackSlot || slot < TFontController::FirstExtraSlot ||
                  glyph.Code == ch,
              "an extra slot is found by its code");
    fuzzCheck(glyph.drawnWidth() >= 0 && glyph.drawnWidth() <= GlyphRecord::MaxWidth,
              "a glyph draws no more columns than it has");
    std::uint8_t record[GlyphRecord::Size];
    glyph.toBytes(record);
    fuzzCheck(std::equal(record, record + GlyphRecord::Size,
                         fonts.Glyphs.begin() + slot * GlyphRecord::Size),
              "a glyph is its record, byte for byte");
}

// Every byte, every code an extra slot carries and its neighbours, and the last unit: all other
// units take the fallback path that the neighbours take, and walking all 65536 of them would
// slow a run down a hundredfold.
void checkGlyphs(const TFontController& fonts)
{
    for (int unit = 0; unit < TFontController::FirstExtraSlot; ++unit)
        checkGlyph(fonts, static_cast<char16_t>(unit));
    for (int slot = TFontController::FirstExtraSlot; slot < TFontController::GlyphCount; ++slot) {
        const std::uint16_t code =
            GlyphRecord::fromBytes(fonts.Glyphs.data() + slot * GlyphRecord::Size).Code;
        for (const int unit : {code - 1, int{code}, code + 1}) {
            if (unit >= 0 && unit <= 0xFFFF)
                checkGlyph(fonts, static_cast<char16_t>(unit));
        }
    }
    checkGlyph(fonts, u'\uFFFF');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = std::make_unique<QTemporaryDir>();
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QDir(folder->path()).removeRecursively();
    QDir().mkpath(folder->path());
    const QString customPath = folder->path() + QStringLiteral("/Custom.fnt");
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QFile file(customPath);
    fuzzCheck(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
              "the fuzz input is written");
    file.close();

    const QByteArray builtIn(reinterpret_cast<const char*>(BuiltInFont::bytes().data()),
                             BuiltInFont::ByteCount);
    const QByteArray expected = size == TFontController::FontFileSize ? bytes : builtIn;
    {
        TFontController fonts(folder->path());
        const int custom = customIndex(fonts);
        fuzzCheck(custom > 0 && fonts.SelectFont(custom), "Custom is offered and selected");
        fuzzCheck(glyphBytes(fonts) == expected, "the font loads as its file holds it");
        checkGlyphs(fonts);
        fuzzCheck(fonts.SelectFont(0), "leaving Custom saves it");
    }
    fuzzCheck(fileBytes(customPath) == expected, "saving writes back the same bytes");

    TFontController again(folder->path());
    const int custom = customIndex(again);
    fuzzCheck(custom > 0 && again.SelectFont(custom), "Custom is offered again");
    fuzzCheck(glyphBytes(again) == expected, "the saved font loads the same bytes");
    return 0;
}
