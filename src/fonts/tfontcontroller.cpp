#include "tfontcontroller.h"

#include "atomicfile.h"
#include "builtinfont.h"
#include "fontfolder.h"
#include "fontlistfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr char BuiltInFontName[] = "Default";
constexpr char16_t EditableFontName[] = u"Custom";

// For a failure that no caller can hear of: at start-up and at exit.
void reportOnStandardError(const QString& problem)
{
    std::fputs((problem + u'\n').toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

QString cannotWrite(const QString& path, const QString& why)
{
    return QCoreApplication::translate("TFontController", "cannot write %1: %2").arg(path, why);
}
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
    QString error;
    if (!hasCustom) {
        if (folder.isUsable(customName) || makeCustom(fontPath(customName), error))
            FontNames.append(customName);
        else
            reportOnStandardError(error);
    }

    const QString listPath = FolderPath + u'/' + QLatin1String(FontListFile::FileName);
    FontListFile list(listPath);
    list.load();
    list.setNames(FontNames.mid(1));
    // When the list cannot be written the store still offers the fonts it found.
    QString why;
    if (!list.save(why))
        reportOnStandardError(cannotWrite(listPath, why));
}

TFontController::~TFontController()
{
    QString error;
    if (!saveCustom(error))
        reportOnStandardError(error);
}

bool TFontController::saveCustom(QString& error) const
{
    // The file is named after the list entry, which may differ in case from "Custom.fnt" and
    // names a different file on a case-sensitive file system.
    return !isCustomActive() || saveGlyphs(fontPath(FontNames[CurrentFont]), error);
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

bool TFontController::makeCustom(const QString& path, QString& error) const
{
    // A new file belongs in the folder: written through a link it would replace whatever file
    // the link points at.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path)) {
        error = cannotWrite(path, QCoreApplication::translate("TFontController",
                                                              "the link there cannot be removed"));
        return false;
    }
    return saveGlyphs(path, error);
}

bool TFontController::saveGlyphs(const QString& path, QString& error) const
{
    QString why;
    if (AtomicFile::write(
            path, QByteArray(reinterpret_cast<const char*>(Glyphs.data()), FontFileSize), why))
        return true;
    error = cannotWrite(path, why);
    return false;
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
    QString error;
    if (!saveCustom(error))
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
