#pragma once

#include "badgecontent.h"

#include <QDir>
#include <QJsonObject>
#include <QString>

// A badge's content as JSON that a person can read and edit: brightness, the header flags and
// six messages, each with its speed, its mode by name, and its text (messages 1 to 4) or its
// graphic as 7 rows of '#' (lit) and '.' (dark) (messages 5 and 6).
class BadgeJson
{
public:
    static QJsonObject toJson(const BadgeContent& content, const BadgeDescriptor& descriptor);

    // Checks everything against the badge before anything is written. A graphic message may
    // give "text" drawn with an LED font ("font", default "Default") or "image", a picture file
    // relative to `baseDir`, instead of "graphic". False with `error` naming what and where.
    static bool fromJson(const QByteArray& json, const BadgeDescriptor& descriptor,
                         const QDir& baseDir, BadgeContent& content, QString& error);
};
