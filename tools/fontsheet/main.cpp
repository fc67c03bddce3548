// Renders an LED font file, or the built-in font, as a PNG sheet of all its glyphs.
// Usage: glowtag_fontsheet [font.fnt] out.png

#include "builtinfont.h"
#include "fontsheet.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace
{

bool readFont(const QString& path, std::array<std::uint8_t, FontSheet::FontSize>& font)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != FontSheet::FontSize)
        return false;
    return file.read(reinterpret_cast<char*>(font.data()), FontSheet::FontSize) ==
           FontSheet::FontSize;
}

} // namespace

int main(int argc, char** argv)
{
    // The sheet is drawn off screen, so the tool runs where no display is available.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2) {
        err << "usage: glowtag_fontsheet [font.fnt] out.png\n";
        return 2;
    }
    static_assert(FontSheet::FontSize == BuiltInFont::ByteCount, "a font file holds one font");
    std::array<std::uint8_t, FontSheet::FontSize> font = BuiltInFont::bytes();
    if (args.size() == 2 && !readFont(args.first(), font)) {
        err << args.first() << ": not a readable font file of " << FontSheet::FontSize
            << " bytes\n";
        return 1;
    }
    if (!FontSheet::render(font).save(args.last(), "PNG")) {
        err << args.last() << ": cannot be written\n";
        return 1;
    }
    return 0;
}
