#include "tfontcontroller.h"

#include "atomicfile.h"
#include "builtinfont.h"
#include "fontfolder.h"
#include "fontlistfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace
{
constexpr char BuiltInFontName[] = "Default";
constexpr char16_t EditableFontName[] = u"Custom";
} // namespace

bool TFontController::isCustomName(const QString& name)
{
    return FontListFile::equalIgnoringAsciiCase(name, EditableFontName);
}

TFontController::TFontController() : TFontController(FontFolder::defaultPath()) {}

TFontController::TFontController(const QString& dataFolder)
    : FolderPath(dataFolder), FontNames{QLatin1String(BuiltInFontName)},
      Glyphs(BuiltInFont::bytes())
{
    if (FolderPath.isEmpty())
        return;
    // A folder that cannot be made shows later as files that cannot be read or written.
    QDir().mkpath(FolderPath);

    bool hasCustom = false;
    const FontFolder folder(FolderPath);
    for (const QString& name : folder.listedFonts()) {
        FontNames.append(name);
        hasCustom = hasCustom || isCustomName(name);
    }
    // A usable "Custom.fnt" the list has lost holds the user's glyphs: it is kept, not replaced.
    const QString customName = QStringView(EditableFontName).toString();
    if (!hasCustom && (folder.isUsable(customName) || makeCustom(fontPath(customName))))
        FontNames.append(customName);

    FontListFile list(FolderPath + u'/' + QLatin1String(FontListFile::FileName));
    list.load();
    list.setNames(FontNames.mid(1));
    // When the list cannot be written the store still offers the fonts it found.
    QString error;
    static_cast<void>(list.save(error));
}

TFontController::~TFontController()
{
    // Saves "Custom" once more; at the end there is nobody left to tell when that fails.
    static_cast<void>(SelectFont(0));
}

QString TFontController::fontPath(const QString& name) const
{
    return FontFolder(FolderPath).fontPath(name);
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
    QString error;
    return (!QFileInfo(path).isSymLink() || QFile::remove(path)) && saveGlyphs(path, error);
}

bool TFontController::saveGlyphs(const QString& path, QString& error) const
{
    return AtomicFile::write(
        path, QByteArray(reinterpret_cast<const char*>(Glyphs.data()), FontFileSize), error);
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
    return FontFolder::glyphIndex(Glyphs, ch);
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
    QString error;
    if (isCustomActive() && !saveGlyphs(fontPath(FontNames[CurrentFont]), error))
        return false;
    if (index == 0) {
        Glyphs = BuiltInFont::bytes();
        CurrentFont = 0;
        return true;
    }
    FontFolder::FontBytes font{};
    if (index < 1 || index >= FontNames.size() ||
        !FontFolder(FolderPath).read(FontNames[index], font))
        return false;
    Glyphs = font;
    CurrentFont = index;
    return true;
}
