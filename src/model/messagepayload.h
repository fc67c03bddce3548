#pragma once

#include "messagefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct BadgeLimits;
class GlyphSource;
class Transliteration;

// What one message of a message file writes into its slot on a badge of `limits`: a text in the
// badge's code page, or the columns of a graphic, of text drawn with an LED font or of a picture.
// Each refusal names the message and what it cannot take.
class MessagePayload
{
public:
    // "message 3", as every refusal begins.
    static QString messageName(int slot);
    // With `closest`, a character the code page lacks is written as the closest ones it holds,
    // where there are some, and `changes` gets a line naming what was changed.
    [[nodiscard]] static bool text(const QString& given, const BadgeLimits& limits, int slot,
                                   const Transliteration* closest, QByteArray& payload,
                                   QStringList& changes, QString& error);
    [[nodiscard]] static bool graphic(const MessageFile::Message& message,
                                      const BadgeLimits& limits, int slot, GlyphSource& fonts,
                                      const MessageFile::PictureLoader& loadPicture,
                                      QStringList& warnings, QByteArray& payload, QString& error);
};
