// Any text as the message file that `glowtag-cli send` takes, checked against badges of several
// shapes: it is refused with a message, or every message it gives is one the badge's slots can
// take, so that an upload never stops half-way. With the closest characters (--transliterate)
// the same holds, and a file the badge takes as it is comes out unchanged.
#include "columnline.h"
#include "fuzzcheck.h"
#include "glyphsource.h"
#include "messagefile.h"
#include "picturecolumns.h"
#include "slotrecord.h"
#include "transliteration.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

// Holds the pictures that "image" names and, as the data folder, the fonts that "text" draws.
std::unique_ptr<QTemporaryDir> folder;
// ICU's rules are built once, as send builds them once.
std::unique_ptr<Transliteration> closest;

BadgeDescriptor badge(std::uint16_t codePage, std::uint16_t textSlotSize,
                      std::uint16_t graphicSlotSize)
{
    BadgeDescriptor descriptor;
    descriptor.Signature = BadgeDescriptor::SignatureValue;
    descriptor.CodePageIndex = codePage;
    descriptor.MaxSpeed = 8;
    descriptor.MaxBrightness = 8;
    descriptor.TextSlotCount = BadgeDescriptor::TextSlots;
    descriptor.TextSlotSize = textSlotSize;
    descriptor.GraphicSlotCount = BadgeDescriptor::GraphicSlots;
    descriptor.GraphicSlotSize = graphicSlotSize;
    return descriptor;
}

// The usual badge, the largest one, and ones whose slots hold a few bytes or none.
const std::array<BadgeDescriptor, 4> badges{badge(1, 256, 512), badge(15, 2048, 2048),
                                            badge(2, 6, 5), badge(5, 2, 0)};

void checkContent(const BadgeContent& content, const BadgeDescriptor& descriptor)
{
    fuzzCheck(content.brightness >= 1 && content.brightness <= descriptor.MaxBrightness,
              "a brightness the badge has");
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const BadgeContent::Message& message = content.messages[slot];
        fuzzCheck(message.speed >= 1 && message.speed <= descriptor.MaxSpeed,
                  "a speed the badge has");
        fuzzCheck(message.mode >= 0 && message.mode < SlotRecord::ModeCount, "a known mode");
        QByteArray record;
        fuzzCheck(SlotRecord::encode(message.payload, static_cast<std::uint8_t>(message.speed - 1),
                                     static_cast<std::uint8_t>(message.mode),
                                     descriptor.slotSize(slot), record),
                  "every message accepted fits its slot");
    }
}

bool loadPicture(const MessageFile::Picture& named, int columns, QByteArray& result, QString&,
                 QString& error)
{
    const QImage picture(QDir(folder->path()).filePath(named.path));
    if (picture.isNull()) {
        error = QStringLiteral("cannot read the picture");
        return false;
    }
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(columns) + 1, 0);
    std::int32_t length = 0;
    ColumnLine line(buffer.data(), length, columns);
    PictureColumns::append(line, picture);
    result = QByteArray(reinterpret_cast<const char*>(buffer.data()), length);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    folder = std::make_unique<QTemporaryDir>();
    closest = std::make_unique<Transliteration>();
    if (!folder->isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder->path()));
    QImage picture(9, 7, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture.save(folder->filePath(QStringLiteral("picture.png"))) ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<int>(size));
    MessageFile file;
    QString error;
    if (!MessageFile::parse(json, file, error)) {
        fuzzCheck(!error.isEmpty(), "a refusal says why");
        return 0;
    }
    GlyphSource fonts(QDir(folder->path()).filePath(QStringLiteral("Glowtag")));
    for (const BadgeDescriptor& descriptor : badges) {
        BadgeContent content;
        QStringList warnings;
        const bool taken = file.applyTo(content, descriptor, fonts, loadPicture, warnings, error);
        if (taken)
            checkContent(content, descriptor);
        else
            fuzzCheck(!error.isEmpty(), "a refusal says why");
        BadgeContent written;
        MessageFile::Closest changed{closest.get(), {}};
        if (file.applyTo(written, descriptor, fonts, loadPicture, warnings, error, &changed)) {
            checkContent(written, descriptor);
            fuzzCheck(!taken || (written == content && changed.changes.isEmpty()),
                      "only what the page lacks is changed");
        } else {
            fuzzCheck(!error.isEmpty() && !taken, "a refusal says why, for what is refused");
        }
    }
    return 0;
}
