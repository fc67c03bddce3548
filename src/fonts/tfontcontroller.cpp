#include "tfontcontroller.h"

#include "builtinfont.h"
#include "fontlistfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace
{

constexpr char AppFolderName[] = "Glowtag";
constexpr char BuiltInFontName[] = "Default";
constexpr char16_t EditableFontName[] = u"Custom";
constexpr char FontFileSuffix[] = ".fnt";

using FontBytes = std::array<std::uint8_t, TFontController::FontFileSize>;

QString defaultFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + u'/' + QLatin1String(AppFolderName);
}

// A name from the list file becomes part of a path: it must not lead out of the folder.
bool isSafeFontName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QChar(u'\0')) && name != u"." && name != u"..";
}

bool isUsableFontFile(const QString& path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) &&
           file.size() == TFontController::FontFileSize;
}

// A longer file counts as its first FontFileSize bytes.
bool readFont(const QString& path, FontBytes& font)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    FontBytes buffer{};
    const qint64 read = file.read(reinterpret_cast<char*>(buffer.data()), buffer.size());
    if (read != TFontController::FontFileSize)
        return false;
    font = buffer;
    return true;
}

} // namespace

bool TFontController::isCustomName(const QString& name)
{
    return FontListFile::equalIgnoringAsciiCase(name, EditableFontName);
}

TFontController::TFontController() : TFontController(defaultFolder()) {}

TFontController::TFontController(const QString& dataFolder)
    : FolderPath(dataFolder), FontNames{QLatin1String(BuiltInFontName)},
      Glyphs(BuiltInFont::bytes())
{
    if (FolderPath.isEmpty())
        return;
    // A folder that cannot be made shows later as files that cannot be read or written.
    QDir().mkpath(FolderPath);

    FontListFile list(FolderPath + u'/' + QLatin1String(FontListFile::FileName));
    list.load();
    bool hasCustom = false;
    for (const QString& name : list.names()) {
        if (!isSafeFontName(name) || !isUsableFontFile(fontPath(name)))
            continue;
        FontNames.append(name);
        hasCustom = hasCustom || isCustomName(name);
    }
    // A usable "Custom.fnt" the list has lost holds the user's glyphs: it is kept, not replaced.
    const QString customName = QStringView(EditableFontName).toString();
    if (!hasCustom && (isUsableFontFile(fontPath(customName)) || makeCustom(fontPath(customName))))
        FontNames.append(customName);

    list.setNames(FontNames.mid(1));
    // When the list cannot be written the store still offers the fonts it found.
    list.save();
}

TFontController::~TFontController()
{
    SelectFont(0);
}

QString TFontController::fontPath(const QString& name) const
{
    return FolderPath + u'/' + name + QLatin1String(FontFileSuffix);
}

bool TFontController::isCustomActive() const
{
    return CurrentFont >= 0 && CurrentFont < FontNames.size() &&
           isCustomName(FontNames[CurrentFont]);
}

bool TFontController::makeCustom(const QString& path) const
{
    // A new file belongs in the folder: written through a link it would replace whatever file
    // the link points at.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    return saveGlyphs(path);
}

bool TFontController::saveGlyphs(const QString& path) const
{
    QSaveFile file(path);
    // commit() alone misses a failed flush of the last buffered bytes and would keep a cut file.
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(Glyphs.data()), Glyphs.size()) ==
               FontFileSize &&
           file.flush() && file.commit();
}

void TFontController::SetCodePage(int n)
{
    if (n == CodePageIndex || n < IsoCodePage::FirstPart || n > IsoCodePage::LastPart)
        return;
    CodePageIndex = n;
    codePage_ = IsoCodePage(n);
}

char16_t TFontController::ByteToChar(std::uint8_t b) const
{
    return codePage_.toUnicode(b);
}

int TFontController::GlyphIndex(char16_t ch) const
{
    if (ch < FirstExtraSlot)
        return ch;
    for (int slot = FirstExtraSlot; slot < GlyphCount; ++slot) {
        if (GlyphRecord::fromBytes(Glyphs.data() + slot * GlyphRecord::Size).Code == ch)
            return slot;
    }
    return FallbackSlot;
}

bool TFontController::GetGlyph(char16_t ch, GlyphRecord& glyph) const
{
    glyph = GlyphRecord::fromBytes(Glyphs.data() + GlyphIndex(ch) * GlyphRecord::Size);
    return true;
}

bool TFontController::SetGlyph(char16_t ch, const GlyphRecord& glyph)
{
    if (!isCustomActive())
        return false;
    std::uint8_t* slot = Glyphs.data() + GlyphIndex(ch) * GlyphRecord::Size;
    GlyphRecord stored = GlyphRecord::fromBytes(slot);
    // A damaged width must not spread into the saved file.
    stored.Width = std::min<std::uint8_t>(glyph.Width, GlyphRecord::MaxWidth);
    stored.Columns = glyph.Columns;
    stored.toBytes(slot);
    return true;
}

bool TFontController::SelectFont(int index)
{
    // The file is named after the list entry, which may differ in case from "Custom.fnt" and
    // names a different file on a case-sensitive file system.
    if (isCustomActive() && !saveGlyphs(fontPath(FontNames[CurrentFont])))
        return false;
    if (index == 0) {
        Glyphs = BuiltInFont::bytes();
        CurrentFont = 0;
        return true;
    }
    FontBytes font{};
    if (index < 1 || index >= FontNames.size() || !readFont(fontPath(FontNames[index]), font))
        return false;
    Glyphs = font;
    CurrentFont = index;
    return true;
}
