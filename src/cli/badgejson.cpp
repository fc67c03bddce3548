/*
 * Converts badge content to a JSON object and back, with the checks on the way in. fromJson goes
 * from the document to the header values and then to each entry, where messageFromJson picks the
 * text encoder or one of three graphic sources by slot and key. The helpers share one convention:
 * false means `error` names the place and the problem, and the caller returns at once. Content is
 * filled as the reading goes along, so after a failure it may hold a mix of new and earlier
 * values. Slots without an entry keep what the caller passed in.
 */
#include "badgejson.h"

#include "columnline.h"
#include "glyphrecord.h"
#include "isocodepage.h"
#include "picturecolumns.h"
#include "slotrecord.h"
#include "tfontcontroller.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr char lit = '#';
constexpr char dark = '.';

QString codePageName(int index)
{
    return QStringLiteral("ISO-8859-%1").arg(index);
}

// Slots count from 0 in the code, messages from 1 in the JSON and in errors.
QString messageName(int slot)
{
    return QStringLiteral("message %1").arg(slot + 1);
}

// Each byte is one column, with the top row in the highest of the bits used. With 7 rows, the
// bytes 0x41 and 0x08 give "#." in the first and last rows and ".#" in the fourth; bit 7 is not
// shown. An empty payload gives seven empty strings, which graphicFromRows accepts again as width
// 0.
QJsonArray rowsOf(const QByteArray& columns)
{
    QJsonArray rows;
    for (int row = 0; row < ColumnLine::Rows; ++row) {
        QString line;
        for (const char column : columns)
            line.append(QLatin1Char((column >> (ColumnLine::Rows - 1 - row)) & 1 ? lit : dark));
        rows.append(line);
    }
    return rows;
}

// Reads one whole number in [low, high]; a missing value gives `fallback`.
bool numberIn(const QJsonObject& object, const QString& key, int low, int high, int fallback,
              int& value, const QString& where, QString& error)
{
    // Only an absent key takes the fallback. An explicit null is a value that is not a number, so
    // it is refused below.
    const QJsonValue found = object.value(key);
    if (found.isUndefined()) {
        value = fallback;
        return true;
    }
    // JSON numbers arrive as doubles, so whole numbers have to be checked for: 2.0 passes, 2.5 is
    // refused by the comparison with trunc. The -1 merely stands in for values of other types,
    // which isDouble() refuses even where -1 would be in range.
    const double number = found.toDouble(-1);
    // The range is tested first: a number far beyond it has no int to compare with.
    if (!found.isDouble() || number < low || number > high || number != std::trunc(number)) {
        error = QStringLiteral("%1: %2 %3 is out of range %4 to %5")
                    .arg(where, key, found.toVariant().toString())
                    .arg(low)
                    .arg(high);
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

// The mode is the position of its name in SlotRecord::ModeNames, the same table toJson writes
// from, so reordering that table changes the meaning of both directions together. The match is
// exact, including case, and a missing key gives mode 0.
bool modeOf(const QJsonObject& object, int& mode, const QString& where, QString& error)
{
    const QJsonValue found = object.value(QStringLiteral("mode"));
    if (found.isUndefined()) {
        mode = 0;
        return true;
    }
    const auto& names = SlotRecord::ModeNames;
    const auto match = std::find_if(names.begin(), names.end(), [&found](const char* name) {
        return found.toString() == QLatin1String(name);
    });
    // A value that is not a string reads as an empty string in the search, so its type is tested
    // as well.
    if (!found.isString() || match == names.end()) {
        QStringList known;
        for (const char* name : names)
            known << QStringLiteral("\"%1\"").arg(QLatin1String(name));
        error = QStringLiteral("%1: unknown mode \"%2\"; the modes are %3")
                    .arg(where, found.toString(), known.join(QStringLiteral(", ")));
        return false;
    }
    mode = static_cast<int>(match - names.begin());
    return true;
}

// Checks every unit before encoding anything, so that an error can point at the first character
// the page lacks. An unencodable character is therefore reported ahead of a text that is too long.
bool textPayload(const QString& text, const BadgeDescriptor& descriptor, const QString& where,
                 QByteArray& payload, QString& error)
{
    const IsoCodePage page(descriptor.CodePageIndex);
    for (int i = 0; i < text.size(); ++i) {
        if (!page.isEncodable(text[i].unicode())) {
            error = QStringLiteral("%1, character %2: '%3' is not in %4")
                        .arg(where)
                        .arg(i + 1)
                        .arg(text.mid(i, text[i].isHighSurrogate() ? 2 : 1),
                             codePageName(descriptor.CodePageIndex));
            return false;
        }
    }
    if (text.size() > descriptor.textLimit()) {
        error = QStringLiteral("%1: %2 characters, the badge holds at most %3")
                    .arg(where)
                    .arg(text.size())
                    .arg(descriptor.textLimit());
        return false;
    }
    // The additional byte keeps the buffer from being empty when the text is. The payload takes
    // only the `count` bytes that encode reports.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(text.size()) + 1);
    const int count = page.encode(text, bytes.data(), static_cast<int>(bytes.size()));
    payload = QByteArray(reinterpret_cast<const char*>(bytes.data()), count);
    return true;
}

// The inverse of rowsOf: seven strings become one byte per column. The first row sets the width
// and the others must match it.
bool graphicFromRows(const QJsonValue& value, int capacity, const QString& where,
                     QByteArray& columns, QString& error)
{
    const QJsonArray rows = value.toArray();
    if (!value.isArray() || rows.size() != ColumnLine::Rows) {
        error = QStringLiteral("%1: \"graphic\" must be 7 strings of '#' and '.'").arg(where);
        return false;
    }
    // If the first entry is not a string, this gives width 0, and the isString() test in the loop
    // then refuses it at row 1.
    const int width = static_cast<int>(rows.first().toString().size());
    columns = QByteArray(width, '\0');
    for (int row = 0; row < ColumnLine::Rows; ++row) {
        const QString line = rows.at(row).toString();
        if (!rows.at(row).isString() || line.size() != width) {
            error = QStringLiteral("%1, row %2: every row must be a string as long as the first")
                        .arg(where)
                        .arg(row + 1);
            return false;
        }
        for (int column = 0; column < width; ++column) {
            if (line[column] != QLatin1Char(lit) && line[column] != QLatin1Char(dark)) {
                error = QStringLiteral("%1, row %2, column %3: '%4' is neither '#' nor '.'")
                            .arg(where)
                            .arg(row + 1)
                            .arg(column + 1)
                            .arg(line[column]);
                return false;
            }
            // Each row adds its own bit to the column. With 7 rows, '#' in the top and bottom rows
            // of a column gives 64 | 1 = 0x41. Dark cells need no work because the bytes start at
            // zero.
            if (line[column] == QLatin1Char(lit))
                columns[column] =
                    static_cast<char>(columns[column] | (1 << (ColumnLine::Rows - 1 - row)));
        }
    }
    // The width is compared last, so a malformed row is reported before an excessive width. A
    // width equal to the capacity still fits.
    if (width > capacity) {
        error = QStringLiteral("%1: %2 columns, the badge holds at most %3")
                    .arg(where)
                    .arg(width)
                    .arg(capacity);
        return false;
    }
    return true;
}

// Draws the text glyph by glyph into a column buffer. It stops with an error at the first glyph
// that does not fit, so a text is never shortened silently.
bool graphicFromText(const QJsonObject& object, int capacity, const QString& where,
                     QByteArray& columns, QString& error)
{
    const QString fontName =
        object.value(QStringLiteral("font")).toString(QStringLiteral("Default"));
    TFontController fonts;
    // A custom name matches any other custom name, so a file that names one custom font also finds
    // a custom font listed under a different name. Other names must match exactly.
    const auto named = [&fontName](const QString& name) {
        return name == fontName ||
               (TFontController::isCustomName(name) && TFontController::isCustomName(fontName));
    };
    // The end test must stay ahead of SelectFont: only a found entry has a valid index. A font
    // that is listed but cannot be selected gives the same error as an unknown one.
    const auto found = std::find_if(fonts.FontNames.begin(), fonts.FontNames.end(), named);
    if (found == fonts.FontNames.end() ||
        !fonts.SelectFont(static_cast<int>(found - fonts.FontNames.begin()))) {
        error = QStringLiteral("%1: no font \"%2\"; the fonts are %3")
                    .arg(where, fontName, fonts.FontNames.join(QStringLiteral(", ")));
        return false;
    }
    const QString text = object.value(QStringLiteral("text")).toString();
    // `buffer` and `length` must outlive `line`, which works on them. The length is read back
    // after the appends to know how many columns were drawn.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(capacity) + 1, 0);
    std::int32_t length = 0;
    ColumnLine line(buffer.data(), length, capacity);
    GlyphRecord glyph;
    for (int i = 0; i < text.size(); ++i) {
        // Glyphs are looked up per UTF-16 unit, so a surrogate pair asks for two glyphs.
        fonts.GetGlyph(text[i].unicode(), glyph);
        if (!line.appendGlyph(glyph)) {
            error = QStringLiteral("%1, character %2: the text is wider than the %3 columns the "
                                   "badge holds")
                        .arg(where)
                        .arg(i + 1)
                        .arg(capacity);
            return false;
        }
    }
    columns = QByteArray(reinterpret_cast<const char*>(buffer.data()), length);
    return true;
}

// The only error raised here is a picture that cannot be loaded; fitting it into the columns is
// left to PictureColumns, which draws on a line bounded by `capacity`.
bool graphicFromImage(const QString& file, const QDir& baseDir, int capacity, const QString& where,
                      QByteArray& columns, QString& error)
{
    // QDir::filePath joins a relative name to baseDir and returns an absolute one unchanged.
    const QImage picture(baseDir.filePath(file));
    if (picture.isNull()) {
        error = QStringLiteral("%1: cannot read the picture \"%2\"").arg(where, file);
        return false;
    }
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(capacity) + 1, 0);
    std::int32_t length = 0;
    ColumnLine line(buffer.data(), length, capacity);
    PictureColumns::append(line, picture);
    columns = QByteArray(reinterpret_cast<const char*>(buffer.data()), length);
    return true;
}

// Reads speed and mode for every slot, then lets the slot number decide the kind of payload. For a
// graphic slot the keys are tried in the order "graphic", "image", "text": the first one present
// is used and the rest are not looked at, even if it turns out to be invalid.
bool messageFromJson(const QJsonObject& object, int slot, const BadgeDescriptor& descriptor,
                     const QDir& baseDir, BadgeContent::Message& message, QString& error)
{
    const QString where = messageName(slot);
    // The lower bound on the maximum keeps the range from being empty: a badge with MaxSpeed 0
    // still accepts speed 1, which is also the default.
    if (!numberIn(object, QStringLiteral("speed"), 1, std::max<int>(descriptor.MaxSpeed, 1), 1,
                  message.speed, where, error) ||
        !modeOf(object, message.mode, where, error))
        return false;
    // A text slot reads only "text"; a missing one gives an empty string and so an empty message.
    if (slot < BadgeDescriptor::TextSlots)
        return textPayload(object.value(QStringLiteral("text")).toString(), descriptor, where,
                           message.payload, error);
    const int capacity = descriptor.graphicLimit();
    if (object.contains(QStringLiteral("graphic")))
        return graphicFromRows(object.value(QStringLiteral("graphic")), capacity, where,
                               message.payload, error);
    if (object.contains(QStringLiteral("image")))
        return graphicFromImage(object.value(QStringLiteral("image")).toString(), baseDir, capacity,
                                where, message.payload, error);
    if (object.contains(QStringLiteral("text")))
        return graphicFromText(object, capacity, where, message.payload, error);
    // A graphic message without any source is blank. Clearing matters because `message` may still
    // hold the caller's earlier payload.
    message.payload.clear();
    return true;
}

// "line 3, column 14" for an offset into the document.
QString positionOf(const QByteArray& json, int offset)
{
    const QByteArray before = json.left(offset);
    const int line = static_cast<int>(before.count('\n')) + 1;
    const int column = offset - static_cast<int>(before.lastIndexOf('\n'));
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}
} // namespace

// Writes every slot in order, including empty ones, and numbers each entry so that it can be moved
// within the file without changing its slot.
QJsonObject BadgeJson::toJson(const BadgeContent& content, const BadgeDescriptor& descriptor)
{
    const IsoCodePage page(descriptor.CodePageIndex);
    QJsonArray messages;
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const BadgeContent::Message& message = content.messages[slot];
        // The mode indexes ModeNames directly, so the content must hold a mode within that table.
        QJsonObject entry{
            {QStringLiteral("message"), slot + 1},
            {QStringLiteral("speed"), message.speed},
            {QStringLiteral("mode"),
             QLatin1String(SlotRecord::ModeNames[static_cast<std::size_t>(message.mode)])}};
        if (slot < BadgeDescriptor::TextSlots) {
            const QString decoded =
                page.decode(reinterpret_cast<const std::uint8_t*>(message.payload.constData()),
                            static_cast<int>(message.payload.size()));
            // As in the window: what the badge's page cannot carry is dropped.
            QString text;
            for (const QChar unit : decoded) {
                // textPayload refuses these same units, so leaving them in would make output that
                // fromJson rejects.
                if (page.isEncodable(unit.unicode()))
                    text.append(unit);
            }
            entry.insert(QStringLiteral("text"), text);
        } else {
            entry.insert(QStringLiteral("graphic"), rowsOf(message.payload));
        }
        messages.append(entry);
    }
    return {{QStringLiteral("brightness"), content.brightness},
            {QStringLiteral("headerFlags"), content.headerFlags},
            {QStringLiteral("messages"), messages}};
}

bool BadgeJson::fromJson(const QByteArray& json, const BadgeDescriptor& descriptor,
                         const QDir& baseDir, BadgeContent& content, QString& error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("%1: %2").arg(positionOf(json, parseError.offset),
                                             parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        error = QStringLiteral("the file must hold one JSON object");
        return false;
    }
    const QJsonObject root = document.object();
    if (!numberIn(root, QStringLiteral("brightness"), 1, std::max<int>(descriptor.MaxBrightness, 1),
                  1, content.brightness, QStringLiteral("badge"), error))
        return false;
    // numberIn writes an int, while headerFlags is a single byte. The range 0 to 255 makes the
    // cast below lossless.
    int flags = 0;
    if (!numberIn(root, QStringLiteral("headerFlags"), 0, 255, 0, flags, QStringLiteral("badge"),
                  error))
        return false;
    content.headerFlags = static_cast<std::uint8_t>(flags);

    // A missing "messages" key gives an empty array, so a file may set the header values alone.
    const QJsonArray messages = root.value(QStringLiteral("messages")).toArray();
    if (messages.size() > BadgeDescriptor::SlotCount) {
        error = QStringLiteral("%1 messages, the badge holds %2")
                    .arg(messages.size())
                    .arg(BadgeDescriptor::SlotCount);
        return false;
    }
    // Marks the slots already filled, because entries may come in any order and a repeated number
    // would otherwise overwrite the earlier message.
    std::array<bool, BadgeDescriptor::SlotCount> given{};
    for (int index = 0; index < messages.size(); ++index) {
        const QJsonObject object = messages.at(index).toObject();
        // An entry without a number takes its position in the list, not the next free slot: a
        // first entry with number 3 followed by an unnumbered one fills messages 3 and 2. `number`
        // serves as both fallback and result, which works because the fallback is passed by value.
        int number = index + 1;
        if (!numberIn(object, QStringLiteral("message"), 1, BadgeDescriptor::SlotCount, number,
                      number, QStringLiteral("entry %1").arg(index + 1), error))
            return false;
        const int slot = number - 1;
        if (given[static_cast<std::size_t>(slot)]) {
            error = QStringLiteral("%1 is given twice").arg(messageName(slot));
            return false;
        }
        given[static_cast<std::size_t>(slot)] = true;
        if (!messageFromJson(object, slot, descriptor, baseDir, content.messages[slot], error))
            return false;
    }
    // The upload writes all six slots, an empty record for each message not given: a slot too
    // small for even that would stop it half-way, so such a badge takes nothing.
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        if (descriptor.slotSize(slot) < SlotRecord::HeadSize) {
            error = QStringLiteral("%1: the badge's slot of %2 bytes cannot hold a message")
                        .arg(messageName(slot))
                        .arg(descriptor.slotSize(slot));
            return false;
        }
    }
    return true;
}
