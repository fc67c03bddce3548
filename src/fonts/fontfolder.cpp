/*
 * Maps font names to files in one folder and loads a font as a fixed array of glyph records, from
 * which the static functions pick one per UTF-16 unit. Only listedFonts checks names with
 * isSafeName; a name from elsewhere must pass it before isUsable or read.
 */
#include "fontfolder.h"

#include "fontlistfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
constexpr char AppFolderName[] = "Glowtag";
constexpr char FontFileSuffix[] = ".fnt";
} // namespace

QString FontFolder::defaultPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + u'/' + QLatin1String(AppFolderName);
}

FontFolder::FontFolder(const QString& path) : path_(path) {}

QString FontFolder::fontPath(const QString& name) const
{
    return path_ + u'/' + name + QLatin1String(FontFileSuffix);
}

QStringList FontFolder::listedFonts() const
{
    QStringList usable;
    if (path_.isEmpty())
        return usable;
    FontListFile list(path_ + u'/' + QLatin1String(FontListFile::FileName));
    // The result can be ignored: a failed load leaves no lines, so no names follow.
    list.load();
    for (const QString& name : list.names()) {
        if (isSafeName(name) && isUsable(name))
            usable.append(name);
    }
    return usable;
}

bool FontFolder::isUsable(const QString& name) const
{
    const QString file = fontPath(name);
    QFile font(file);
    // Size must match exactly here, while read() also accepts a longer file and ignores the rest.
    return QFileInfo(file).isFile() && font.open(QIODevice::ReadOnly) &&
           font.size() == FontFileSize;
}

bool FontFolder::read(const QString& name, FontBytes& font) const
{
    const QString path = fontPath(name);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    // Filled apart from `font`, which stays untouched when the file is too short.
    FontBytes buffer{};
    if (file.read(reinterpret_cast<char*>(buffer.data()), buffer.size()) != FontFileSize)
        return false;
    font = buffer;
    return true;
}

bool FontFolder::isSafeName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QChar(u'\0')) && name != u"." && name != u"..";
}

int FontFolder::glyphIndex(const FontBytes& font, char16_t unit)
{
    if (unit < FirstExtraSlot)
        return unit;
    // Of several slots with the same code the first wins. Records take 18 bytes, so slot 256
    // starts at byte 4608.
    for (int slot = FirstExtraSlot; slot < GlyphCount; ++slot) {
        if (GlyphRecord::fromBytes(font.data() + slot * GlyphRecord::Size).Code == unit)
            return slot;
    }
    return FallbackSlot;
}

bool FontFolder::hasGlyph(const FontBytes& font, char16_t unit)
{
    // Unit 0 maps to slot 0 itself and so counts as having no glyph.
    return glyphIndex(font, unit) != FallbackSlot && glyph(font, unit).drawnWidth() > 0;
}

GlyphRecord FontFolder::glyph(const FontBytes& font, char16_t unit)
{
    return GlyphRecord::fromBytes(font.data() + glyphIndex(font, unit) * GlyphRecord::Size);
}
