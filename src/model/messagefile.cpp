/*
 * Reads a badge's settings and messages from JSON, lays one such file over another, applies the
 * result to a badge's content and writes content back as JSON. What a file leaves out stays an
 * empty optional from parse to applyTo, so "not given" is never mistaken for a value and the badge
 * keeps what it has. Checks come in two stages: parse judges form, types and keys that contradict
 * each other, while ranges that depend on the badge wait for applyTo, which has its descriptor.
 * The first problem ends either stage, with `error` saying where it lies.
 */
#include "messagefile.h"

#include "badgelimits.h"
#include "columnline.h"
#include "counted.h"
#include "drawntext.h"
#include "glyphsource.h"
#include "isocodepage.h"
#include "jsonduplicatekey.h"
#include "jsonfield.h"
#include "ledcolumn.h"
#include "ledicons.h"
#include "messagepayload.h"
#include "messagetext.h"
#include "notinwords.h"
#include "quotedpart.h"
#include "slotrecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
constexpr char lit = '#';
constexpr char dark = '.';
// Slots below this carry text and the others a graphic. Slots count from 0 here, while the file
// and its errors count messages from 1.
constexpr int textSlots = BadgeDescriptor::TextSlots;

// The mode's number is the name's index in SlotRecord::ModeNames, and write goes back through the
// same table, so reordering it would change what existing numbers mean. The comparison is exact,
// case included.
bool modeOf(const QJsonValue& value, const QString& where, int& mode, QString& error)
{
    QString name;
    if (!JsonField::string(value, QStringLiteral("mode"), where, name, error))
        return false;
    const auto& names = SlotRecord::ModeNames;
    const auto match = std::find_if(names.begin(), names.end(), [&name](const char* known) {
        return name == QLatin1String(known);
    });
    if (match == names.end()) {
        QStringList known;
        for (const char* entry : names)
            known << QStringLiteral("\"%1\"").arg(QLatin1String(entry));
        error = JsonField::prefixed(where,
                                    QStringLiteral("unknown mode \"%1\"; the modes are %2")
                                        .arg(quotedPart(name), known.join(QStringLiteral(", "))));
        return false;
    }
    mode = static_cast<int>(match - names.begin());
    return true;
}

// Turns rows of text into one byte per column: each '#' sets its row's bit in the byte of its
// column. With "#." as row 1 and ".#" as row 2, the first byte gets the bit of row index 0 and the
// second that of index 1. `columns` is filled as the rows are read, so it is of use only after
// true.
bool graphicRows(const QJsonValue& value, const QString& where, QByteArray& columns, QString& error)
{
    const QString shape =
        QStringLiteral("\"graphic\" must be an array of 7 strings of '#' and '.', all as long");
    // toArray gives an empty array for any other type, so the size alone would refuse it too;
    // isArray is asked again below so that the error names the type found instead of "0 rows".
    const QJsonArray rows = value.toArray();
    if (!value.isArray() || rows.size() != LedColumn::Rows) {
        error = JsonField::prefixed(where,
                                    shape + QStringLiteral(", not %1")
                                                .arg(value.isArray() ? counted(rows.size(), "row")
                                                                     : JsonField::typeOf(value)));
        return false;
    }
    for (int row = 0; row < LedColumn::Rows; ++row) {
        const QJsonValue line = rows.at(row);
        const QString rowWhere = QStringLiteral("%1, graphic row %2").arg(where).arg(row + 1);
        if (!line.isString()) {
            error = JsonField::prefixed(
                rowWhere, QStringLiteral("must be a string, not %1").arg(JsonField::typeOf(line)));
            return false;
        }
        // The first row's length fixes the width and starts each column with no dot lit; the other
        // rows must match it. Seven empty strings are accepted and give a graphic of no columns.
        const QString dots = line.toString();
        if (row == 0)
            columns = QByteArray(dots.size(), '\0');
        if (dots.size() != columns.size()) {
            error = JsonField::prefixed(rowWhere, QStringLiteral("%1, but row 1 has %2")
                                                      .arg(counted(dots.size(), "column"))
                                                      .arg(columns.size()));
            return false;
        }
        for (int column = 0; column < dots.size(); ++column) {
            if (dots[column] == QLatin1Char(lit)) {
                columns[column] = static_cast<char>(columns[column] | LedColumn::rowBit(row));
            } else if (dots[column] != QLatin1Char(dark)) {
                error = JsonField::prefixed(rowWhere,
                                            QStringLiteral("column %1: '%2' is neither '#' nor '.'")
                                                .arg(column + 1)
                                                .arg(dots[column]));
                return false;
            }
        }
    }
    return true;
}

// Checks the keys first, then each value, then whether the keys given go together, which can only
// be judged once all are read. `message` is filled on the way, so after false it may hold part of
// the entry.
bool parseMessage(const QJsonObject& object, int slot, const QString& where,
                  MessageFile::Message& message, QString& error)
{
    const bool isText = slot < textSlots;
    static const QStringList textKeys{QStringLiteral("message"), QStringLiteral("speed"),
                                      QStringLiteral("mode"), QStringLiteral("text")};
    static const QStringList graphicKeys =
        textKeys + QStringList{QStringLiteral("font"),   QStringLiteral("image"),
                               QStringLiteral("fit"),    QStringLiteral("threshold"),
                               QStringLiteral("invert"), QStringLiteral("graphic")};
    // Comes before the check for unknown keys, which would otherwise call "font" in message 2
    // unknown, though it is a real key that belongs to other messages.
    if (isText) {
        for (const char* key : {"font", "image", "fit", "threshold", "invert", "graphic"}) {
            if (object.contains(QLatin1String(key))) {
                error = JsonField::prefixed(
                    where,
                    QStringLiteral("\"%1\" is only for messages 5 and 6").arg(QLatin1String(key)));
                return false;
            }
        }
    }
    if (JsonField::unknownKey(object, isText ? textKeys : graphicKeys, where, error))
        return false;
    // Ties each plain string key to the field it fills, so the loop below needs one branch for the
    // three. The pointers lead into `message` and are used only within this call.
    const std::array<std::pair<const char*, std::optional<QString>*>, 3> strings{
        {{"text", &message.text}, {"font", &message.font}, {"image", &message.image}}};
    int number = 0;
    QString text;
    // "message" matches no branch and is passed over here: parseMessages has already read it to
    // choose the slot. Any other key outside the known ones was refused above.
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString& key = it.key();
        const auto named = std::find_if(strings.begin(), strings.end(), [&key](const auto& entry) {
            return key == QLatin1String(entry.first);
        });
        if (named != strings.end()) {
            if (!JsonField::string(*it, key, where, text, error))
                return false;
            *named->second = text;
        } else if (key == QLatin1String("speed")) {
            // The badge's own range is checked once the badge is known.
            double speed = 0;
            if (!JsonField::wholeNumber(*it, key, where, speed, error))
                return false;
            message.speed = speed;
        } else if (key == QLatin1String("mode")) {
            if (!modeOf(*it, where, number, error))
                return false;
            message.mode = number;
        } else if (key == QLatin1String("fit") || key == QLatin1String("invert")) {
            if (!it->isBool()) {
                error = JsonField::prefixed(where,
                                            QStringLiteral("\"%1\" must be true or false, not %2")
                                                .arg(key, JsonField::typeOf(*it)));
                return false;
            }
            (key == QLatin1String("fit") ? message.fit : message.invert) = it->toBool();
        } else if (key == QLatin1String("threshold")) {
            if (!JsonField::wholeNumber(*it, key, 0, 255, where, number, error))
                return false;
            message.threshold = number;
        } else if (key == QLatin1String("graphic")) {
            QByteArray columns;
            if (!graphicRows(*it, where, columns, error))
                return false;
            message.graphic = columns;
        }
    }
    // Each given content counts 1, so text and image together make 2 and are refused. A sum of 0
    // is allowed: an entry may change only the speed or mode and leave the content alone.
    const int contents = int{message.text.has_value()} + int{message.image.has_value()} +
                         int{message.graphic.has_value()};
    if (contents > 1) {
        error = JsonField::prefixed(
            where, QStringLiteral("give one of \"text\", \"image\" and \"graphic\", "
                                  "not more"));
        return false;
    }
    if (message.font && !message.text) {
        error =
            JsonField::prefixed(where, QStringLiteral("\"font\" draws \"text\", which is missing"));
        return false;
    }
    // Presence counts here, not the value: "fit": false without an image is refused as well.
    const bool fitKeys = object.contains(QStringLiteral("fit")) ||
                         object.contains(QStringLiteral("threshold")) ||
                         object.contains(QStringLiteral("invert"));
    if (fitKeys && !message.image) {
        error = JsonField::prefixed(where,
                                    QStringLiteral("\"fit\", \"threshold\" and \"invert\" are for "
                                                   "\"image\", which is missing"));
        return false;
    }
    // These are optionals, so the test asks whether the key was given: even "invert": false is
    // refused unless "fit" is true.
    if ((message.threshold || message.invert) && !message.fit.value_or(false)) {
        error = JsonField::prefixed(
            where, QStringLiteral("\"threshold\" and \"invert\" need \"fit\": true"));
        return false;
    }
    return true;
}

// "entry 2 of "messages"", for an entry whose message is not known yet.
QString entryName(int index)
{
    return QStringLiteral("entry %1 of \"messages\"").arg(index + 1);
}

// Where an entry of "messages" stands in the file's own words: "message 5" once its number is
// known, from its "message" or its place.
QString entryPlace(const QJsonArray& messages, int index)
{
    // Runs for a repeated key, before the entries have been checked, so it must put up with
    // anything: an entry that is no object becomes an empty one, and its number then counts as
    // undefined.
    const QJsonValue number = messages.at(index).toObject().value(QStringLiteral("message"));
    if (number.isUndefined() && index < BadgeDescriptor::SlotCount)
        return MessagePayload::messageName(index);
    // A number that names no message falls back to the entry's place in the list. For the second
    // entry, "message": 5 gives the name of slot 4, while 2.5 or a string gives "entry 2 of
    // "messages"".
    const double given = number.toDouble();
    if (number.isDouble() && given >= 1 && given <= BadgeDescriptor::SlotCount &&
        given == std::trunc(given))
        return MessagePayload::messageName(static_cast<int>(given) - 1);
    return entryName(index);
}

// Sorts the entries into their slots, by number or by place. Until the slot is known, errors speak
// of the entry; after that parseMessage is handed the message's name for its own errors.
bool parseMessages(const QJsonValue& value, MessageFile& file, QString& error)
{
    if (!value.isArray()) {
        error =
            QStringLiteral("\"messages\" must be an array, not %1").arg(JsonField::typeOf(value));
        return false;
    }
    const QJsonArray messages = value.toArray();
    for (int index = 0; index < messages.size(); ++index) {
        const QString entry = entryName(index);
        const QJsonValue given = messages.at(index);
        if (!given.isObject()) {
            error = JsonField::prefixed(
                entry, QStringLiteral("must be an object, not %1").arg(JsonField::typeOf(given)));
            return false;
        }
        const QJsonObject object = given.toObject();
        // Without a number the place in the list tells which message it is.
        double number = index + 1;
        const QJsonValue named = object.value(QStringLiteral("message"));
        if (!named.isUndefined() &&
            !JsonField::wholeNumber(named, QStringLiteral("message"), entry, number, error))
            return false;
        // Compared while still a double, because the number may be too large for an int; the cast
        // below is reached only with 1 to SlotCount.
        if (!named.isUndefined() && (number < 1 || number > BadgeDescriptor::SlotCount)) {
            error = JsonField::prefixed(
                entry, QStringLiteral("there is no message %1; the messages are 1 to %2")
                           .arg(QString::number(number))
                           .arg(BadgeDescriptor::SlotCount));
            return false;
        }
        // Only an entry without a number gets this far with too high a value, since the test above
        // has refused the numbered ones. It means that the list is longer than the badge has
        // messages.
        if (number > BadgeDescriptor::SlotCount) {
            error =
                JsonField::prefixed(entry, QStringLiteral("the badge holds %1 messages; name the "
                                                          "message with \"message\"")
                                               .arg(BadgeDescriptor::SlotCount));
            return false;
        }
        const int slot = static_cast<int>(number) - 1;
        // A place and a number can claim the same slot: in [{"message": 2}, {}] the second entry
        // is message 2 by its place, so it is refused as given twice.
        auto& message = file.messages[static_cast<std::size_t>(slot)];
        if (message) {
            error = JsonField::prefixed(entry,
                                        QStringLiteral("message %1 is given twice").arg(slot + 1));
            return false;
        }
        // The slot is taken before its entry is read, so even an empty object {} marks the message
        // as present, with nothing set in it.
        message.emplace();
        if (!parseMessage(object, slot, MessagePayload::messageName(slot), *message, error))
            return false;
    }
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

QString quoted(const QString& text)
{
    // A one-element array is the shortest way to have Qt escape a JSON string.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Cuts off the array's brackets and keeps the quotes: ["a"] becomes "a", ready to stand as a
    // value in the file.
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The reverse of graphicRows: each row is gathered by asking every column for that row's dot. No
// columns give seven empty strings, which graphicRows reads back as no columns.
QStringList rowsOf(const QByteArray& columns)
{
    QStringList rows;
    for (int row = 0; row < LedColumn::Rows; ++row) {
        QString line;
        for (const char column : columns)
            line.append(QLatin1Char(
                LedColumn::lights(static_cast<std::uint8_t>(column), row) ? lit : dark));
        rows << line;
    }
    return rows;
}
} // namespace

// The order of the steps matters: the encoding is looked at before the parser can complain of it,
// and the search for repeated keys needs JSON already known to be well-formed. `file` is emptied
// first and filled on the way, so after false it may hold a part of what was read.
bool MessageFile::parse(const QByteArray& json, MessageFile& file, QString& error)
{
    file = MessageFile{};
    // UTF-16 puts a NUL beside every ASCII character; JSON would only say "illegal value".
    if (json.startsWith("\xFF\xFE") || json.startsWith("\xFE\xFF") || json.contains('\0')) {
        error = QStringLiteral("the file is not UTF-8 (it looks like UTF-16); save it as UTF-8");
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("%1: %2").arg(
            positionOf(json, parseError.offset),
            parseError.error == QJsonParseError::IllegalUTF8String
                ? QStringLiteral("the file is not UTF-8; save it as UTF-8")
                : parseError.errorString());
        return false;
    }
    if (!document.isObject()) {
        error =
            QStringLiteral("the file must hold one JSON object, not %1")
                .arg(document.isArray() ? QStringLiteral("an array") : QStringLiteral("nothing"));
        return false;
    }
    const QJsonObject root = document.object();
    // The reader keeps only the last of two equal keys: the first would be lost unsaid.
    if (const auto duplicate = JsonDuplicateKey::firstIn(json)) {
        const auto& path = duplicate->path;
        // The path leads to the object that holds the repeated key. For a key inside an entry it
        // has two steps, the root's "messages" and the entry's index; for a key of the root it is
        // empty, and the error then names no place, only line and column.
        const bool inEntry = path.size() == 2 && path[0].key == QLatin1String("messages");
        const QString place =
            inEntry ? entryPlace(root.value(QStringLiteral("messages")).toArray(), path[1].index)
                    : QString();
        error = JsonField::prefixed(
            place, QStringLiteral("\"%1\" is given twice (%2)")
                       .arg(quotedPart(duplicate->key),
                            positionOf(json, static_cast<int>(duplicate->offset))));
        return false;
    }
    if (JsonField::unknownKey(root,
                              {QStringLiteral("brightness"), QStringLiteral("headerFlags"),
                               QStringLiteral("messages")},
                              QString(), error))
        return false;
    // Only wholeness is checked here. The value stays a double, so that applyTo can still quote a
    // far too large one in its refusal.
    const QJsonValue brightness = root.value(QStringLiteral("brightness"));
    if (!brightness.isUndefined()) {
        double given = 0;
        if (!JsonField::wholeNumber(brightness, QStringLiteral("brightness"), QString(), given,
                                    error))
            return false;
        file.brightness = given;
    }
    // Written by dump for the reader's sake; the badge's own flags are always kept.
    int flags = 0;
    // The value is checked like the others, 0 to 255, but `flags` goes no further: nothing of it
    // is stored in `file`.
    const QJsonValue givenFlags = root.value(QStringLiteral("headerFlags"));
    if (!givenFlags.isUndefined() &&
        !JsonField::wholeNumber(givenFlags, QStringLiteral("headerFlags"), 0, 255, QString(), flags,
                                error))
        return false;
    // A file without "messages" is valid and may set the brightness alone.
    const QJsonValue messages = root.value(QStringLiteral("messages"));
    return messages.isUndefined() || parseMessages(messages, file, error);
}

// What `over` gives wins, and what it leaves out stays. Speed and mode are taken one by one, the
// content only as a whole.
void MessageFile::takeFrom(const MessageFile& over)
{
    if (over.brightness)
        brightness = over.brightness;
    for (std::size_t slot = 0; slot < messages.size(); ++slot) {
        const auto& given = over.messages[slot];
        if (!given)
            continue;
        // A message that only `over` has starts empty here and takes its values from there.
        Message& message = messages[slot] ? *messages[slot] : messages[slot].emplace();
        if (given->speed)
            message.speed = given->speed;
        if (given->mode)
            message.mode = given->mode;
        // All the content fields are copied together, empty ones included. If this file had an
        // image with "fit" and `over` gives a text, the image and its fit must go, or the message
        // would end up with two contents, which parseMessage refuses within one file.
        if (given->text || given->image || given->graphic) {
            message.text = given->text;
            message.font = given->font;
            message.image = given->image;
            message.fit = given->fit;
            message.threshold = given->threshold;
            message.invert = given->invert;
            message.graphic = given->graphic;
        }
    }
}

// Bit n is set when slot n is not given in full, with speed, mode and a content, so that something
// of the badge's own message remains in it. With six slots, a file giving messages 1 and 3 in full
// leaves slots 1, 3, 4 and 5: 2 + 8 + 16 + 32 = 58.
unsigned MessageFile::keptSlots() const
{
    unsigned kept = 0;
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const auto& message = messages[static_cast<std::size_t>(slot)];
        const bool whole = message && message->speed && message->mode &&
                           (message->text || message->image || message->graphic);
        if (!whole)
            kept |= 1u << slot;
    }
    return kept;
}

// Works on a copy and hands it over only at the end, so `content` is unchanged after false, even
// if the last slot is the one that fails. `warnings` is passed straight on to the graphics and may
// have grown by then.
bool MessageFile::applyTo(BadgeContent& content, const BadgeDescriptor& descriptor,
                          GlyphSource& fonts, const PictureLoader& loadPicture,
                          QStringList& warnings, QString& error, Closest* closest) const
{
    const BadgeLimits limits = BadgeLimits::of(descriptor);
    BadgeContent result = content;
    QStringList changes;
    const QString onThisBadge = QStringLiteral(" on this badge");
    if (brightness) {
        // The range is tested on the double, and only a value within it is cast to int. The same
        // holds for the speed below.
        if (*brightness < 1 || *brightness > limits.maxBrightness) {
            error = JsonField::outOfRange(QStringLiteral("brightness"), 1, limits.maxBrightness,
                                          *brightness, onThisBadge);
            return false;
        }
        result.brightness = static_cast<int>(*brightness);
    }
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const auto& given = messages[static_cast<std::size_t>(slot)];
        // Every upload writes all six records: a slot too small for even an empty one would
        // stop it half-way, so such a badge takes nothing.
        if (descriptor.slotSize(slot) < SlotRecord::HeadSize) {
            error = QStringLiteral("%1: the badge's slot of %2 cannot hold a message")
                        .arg(MessagePayload::messageName(slot),
                             counted(descriptor.slotSize(slot), "byte"));
            return false;
        }
        // Stands after the size check on purpose: a slot the file does not mention must still be
        // large enough.
        if (!given)
            continue;
        BadgeContent::Message& message = result.messages[static_cast<std::size_t>(slot)];
        if (given->speed) {
            if (*given->speed < 1 || *given->speed > limits.maxSpeed) {
                error = JsonField::prefixed(MessagePayload::messageName(slot),
                                            JsonField::outOfRange(QStringLiteral("speed"), 1,
                                                                  limits.maxSpeed, *given->speed,
                                                                  onThisBadge));
                return false;
            }
            message.speed = static_cast<int>(*given->speed);
        }
        if (given->mode)
            message.mode = *given->mode;
        // Text slots look at nothing but the text; parseMessage has refused the other contents for
        // them. The other slots hand over the whole message, because a text there is drawn with
        // its font, and an image needs its fit settings.
        if (slot < textSlots) {
            if (given->text &&
                !MessagePayload::text(*given->text, limits, slot, closest ? closest->rule : nullptr,
                                      message.payload, changes, error))
                return false;
        } else if (given->text || given->image || given->graphic) {
            if (!MessagePayload::graphic(*given, limits, slot, fonts, loadPicture, warnings,
                                         message.payload, error))
                return false;
        }
    }
    // Reached only when each slot has passed. The changes made to texts are reported here too, so
    // a refused file adds none to `closest`.
    content = result;
    if (closest)
        closest->changes += changes;
    return true;
}

// The text is put together line by line, which keeps the keys in this order and each graphic row
// on a line of its own; a QJsonObject would sort the keys. Commas are therefore set by hand, and
// the last value of each object must go without one.
QByteArray MessageFile::write(const BadgeContent& content, const BadgeDescriptor& descriptor,
                              QStringList* leftOut)
{
    const IsoCodePage page(descriptor.CodePageIndex);
    const MessageText rules(page);
    QStringList lines{QStringLiteral("{"),
                      QStringLiteral("    \"brightness\": %1,").arg(content.brightness),
                      QStringLiteral("    \"headerFlags\": %1,").arg(content.headerFlags),
                      QStringLiteral("    \"messages\": [")};
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const BadgeContent::Message& message = content.messages[static_cast<std::size_t>(slot)];
        // The mode is used as an index below, so it is first brought into the table: a negative
        // one becomes the first mode and one too high the last.
        const int mode = std::clamp(message.mode, 0, SlotRecord::ModeCount - 1);
        lines << QStringLiteral("        {")
              << QStringLiteral("            \"message\": %1,").arg(slot + 1)
              << QStringLiteral("            \"speed\": %1,").arg(message.speed)
              << QStringLiteral("            \"mode\": %1,")
                     .arg(quoted(
                         QLatin1String(SlotRecord::ModeNames[static_cast<std::size_t>(mode)])));
        if (slot < textSlots) {
            // As in the window: what the badge's page cannot carry is dropped, and named.
            const MessageText::Filtered text = rules.filter(rules.decode(message.payload), 0);
            // The text is written without the dropped characters in either case; a null `leftOut`
            // only means that nobody is told.
            if (leftOut && !text.dropped.isEmpty())
                *leftOut << leftOutWords(slot + 1, rules.refusedWords(text.dropped));
            lines << QStringLiteral("            \"text\": %1").arg(quoted(text.text));
        } else {
            lines << QStringLiteral("            \"graphic\": [");
            // The rows hold nothing but '#' and '.', so they can stand between quotes without
            // escaping, unlike the text above.
            const QStringList rows = rowsOf(message.payload);
            for (int row = 0; row < rows.size(); ++row)
                lines << QStringLiteral("                \"%1\"%2")
                             .arg(rows[row],
                                  row + 1 < rows.size() ? QStringLiteral(",") : QString());
        }
        if (slot >= textSlots)
            lines << QStringLiteral("            ]");
        // JSON allows no comma after the last element, so the last message closes without one.
        lines << (slot + 1 < BadgeDescriptor::SlotCount ? QStringLiteral("        },")
                                                        : QStringLiteral("        }"));
    }
    // The empty string at the end makes the join finish the file with a line break.
    lines << QStringLiteral("    ]") << QStringLiteral("}") << QString();
    return lines.join(QLatin1Char('\n')).toUtf8();
}
