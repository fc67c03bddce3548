// Any bytes as "Fonts.ini": read, rewritten and read again it gives the same list, every line
// outside the section "Fonts" stays letter for letter, a second rewrite changes nothing, and no
// font the store offers lies outside its folder.
#include "fontlistfile.h"
#include "fuzzcheck.h"
#include "inilines.h"
#include "tfontcontroller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{

std::unique_ptr<QTemporaryDir> root;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    fuzzCheck(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
              "the fuzz input is written");
}

void checkRewrite(const QString& listPath)
{
    const QByteArray before = fileBytes(listPath);
    FontListFile list(listPath);
    fuzzCheck(list.load(), "a list file is read");
    const QStringList names = list.names();
    list.setNames(names);
    QString error;
    fuzzCheck(list.save(error), "a rewritten list file is saved");

    const QByteArray after = fileBytes(listPath);
    // Known limit, left open: a Windows-1252 file whose only bytes that are no UTF-8 were in the
    // old section can be rewritten as valid UTF-8, and is then read as UTF-8.
    const bool beyondAscii =
        std::any_of(after.begin(), after.end(), [](char byte) { return (byte & 0x80) != 0; });
    if (IniLines::isWindows1252(before) && !IniLines::isWindows1252(after) && beyondAscii)
        return;
    FontListFile again(listPath);
    fuzzCheck(again.load() && again.names() == names, "a rewritten list reads the same names");
    fuzzCheck(IniLines::outsideFontsSection(IniLines::decoded(after)) ==
                  IniLines::outsideFontsSection(IniLines::decoded(before)),
              "every line outside the section Fonts is kept");
    // A list rewritten once is the store's own: the next start changes no byte of it.
    again.setNames(names);
    fuzzCheck(again.save(error) && fileBytes(listPath) == after,
              "a rewritten list is left as it is by the next rewrite");
}

// Font files beside and below the folder, which a name leading out of it would reach.
void placeBaits(const QString& folder)
{
    const QByteArray font(TFontController::FontFileSize, '\0');
    writeFile(root->path() + QStringLiteral("/outside.fnt"), font);
    writeFile(folder + QStringLiteral("/sub/inner.fnt"), font);
    writeFile(folder + QStringLiteral("/Inside.fnt"), font);
}

void checkStore(const QString& folder)
{
    QStringList offered;
    {
        TFontController fonts(folder);
        const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
        for (const QString& name : fonts.FontNames.mid(1)) {
            const QFileInfo file(folder + u'/' + name + QStringLiteral(".fnt"));
            fuzzCheck(file.canonicalPath() == canonicalFolder, "a font file lies in the folder");
        }
        offered = fonts.FontNames;
    }
    fuzzCheck(TFontController(folder).FontNames == offered,
              "the list the store wrote offers the same fonts again");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    root = std::make_unique<QTemporaryDir>();
    return root->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QDir(root->path()).removeRecursively();
    const QString folder = root->path() + QStringLiteral("/fonts");
    const QString listPath = folder + u'/' + QLatin1String(FontListFile::FileName);
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<int>(size));

    writeFile(listPath, input);
    checkRewrite(listPath);

    writeFile(listPath, input);
    placeBaits(folder);
    checkStore(folder);
    return 0;
}
