#pragma once

#include "badgecontent.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class GlyphSource;
class Transliteration;

// The message file: the JSON that `glowtag-cli dump` writes and `send` reads. Read strictly:
// a file not in UTF-8, a key given twice, an unknown key, a wrong type, null, a number out of
// range or a message given twice refuses the whole file, naming the place in the file's own
// words ("message 2", counted from 1). What the file leaves out keeps what the badge holds.
class MessageFile
{
public:
    // One message as the file gives it; a key left out is empty here.
    struct Message {
        // Whole numbers as given; the badge's range is checked by applyTo.
        std::optional<double> speed;
        std::optional<int> mode;
        // Messages 1 to 4: the text. Messages 5 and 6: text drawn with `font`.
        std::optional<QString> text;
        std::optional<QString> font;
        // Messages 5 and 6: a picture file, relative to the message file's folder.
        std::optional<QString> image;
        // With "image": scaled to 7 rows ("fit"), lit where darker than "threshold" (0 to 255;
        // chosen from the picture when left out), or lighter with "invert". No member here has
        // an initializer: an optional of it must be constructible inside this class.
        std::optional<bool> fit;
        std::optional<int> threshold;
        std::optional<bool> invert;
        // Messages 5 and 6: the columns exactly as given.
        std::optional<QByteArray> graphic;
    };

    std::optional<double> brightness;
    std::array<std::optional<Message>, BadgeDescriptor::SlotCount> messages;

    // Reads the structure: keys, types and what needs no badge to check. False with `error`
    // naming the place, e.g. `message 1: unknown key "txt"`.
    [[nodiscard]] static bool parse(const QByteArray& json, MessageFile& file, QString& error);

    // A picture as "image" names it, and how it lands.
    struct Picture {
        QString path;
        bool fit = false;
        std::optional<int> threshold;
        bool invert = false;
    };
    // Turns a picture file into the columns of an empty graphic message of `columns` columns;
    // false with `error` saying why it cannot be read, `warning` set when it was cut.
    using PictureLoader = std::function<bool(const Picture& picture, int columns,
                                             QByteArray& result, QString& warning, QString& error)>;

    // Puts what `over` gives into this file, key by key: its brightness, and each key of each
    // message it gives, its content ("text", "image" or "graphic") replacing this one's.
    void takeFrom(const MessageFile& over);

    // Bit k set for each slot k whose record the file does not give whole: those must be read
    // from the badge first, so that what the file leaves out is written back unchanged.
    unsigned keptSlots() const;

    // A text's characters that the badge's code page lacks, written as the closest ones it
    // holds instead of refused, where `rule` finds some (none: refused); each message changed so
    // is named once in `changes`: "message 1: 'Ł' written as 'L'".
    struct Closest {
        const Transliteration* rule = nullptr;
        QStringList changes;
    };

    // Checks the file against the badge and puts what it names into `content`, which holds what
    // the badge holds; nothing else changes. False with `error` (and `content` unchanged) when
    // the badge cannot take it. Text drawn into a graphic message leaves its last separator
    // column out, and so does a picture, as the window's upload does; "graphic" rows are stored
    // exactly as given. With `closest`, its changes are added to it when the badge takes the file.
    [[nodiscard]] bool applyTo(BadgeContent& content, const BadgeDescriptor& descriptor,
                               GlyphSource& fonts, const PictureLoader& loadPicture,
                               QStringList& warnings, QString& error,
                               Closest* closest = nullptr) const;

    // The badge's content as a file, keys in reading order: brightness, headerFlags, then per
    // message its number, speed, mode, and text or graphic rows of '#' (lit) and '.' (dark).
    // What a text holds that a file cannot carry (a control byte, a byte the page leaves
    // undefined) is left out, and named in `leftOut` when given.
    static QByteArray write(const BadgeContent& content, const BadgeDescriptor& descriptor,
                            QStringList* leftOut = nullptr);
};
