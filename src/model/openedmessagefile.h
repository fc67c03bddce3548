#pragma once

#include "messagefile.h"

#include <QString>
#include <QStringList>

class GlyphSource;

// A message file as the window's Ctrl+O and drops and glowtag-cli's send take it from a path: read
// no further than InputFile allows, parsed strictly, its pictures found beside it (in the working
// folder for "-", standard input).
class OpenedMessageFile
{
public:
    // False with `error` saying why, naming the file.
    [[nodiscard]] bool open(const QString& path, QString& error);

    const MessageFile& file() const { return parsed; }
    // Puts what `over` gives into the file (see MessageFile::takeFrom); with no file opened,
    // `over` is all there is.
    void takeFrom(const MessageFile& over) { parsed.takeFrom(over); }

    // MessageFile::applyTo with the file's own pictures; `error` names the file, if one was
    // opened.
    [[nodiscard]] bool applyTo(BadgeContent& content, const BadgeDescriptor& descriptor,
                               GlyphSource& fonts, QStringList& warnings, QString& error,
                               MessageFile::Closest* closest = nullptr) const;

private:
    QString path;
    MessageFile parsed;
    MessageFile::PictureLoader loadPicture;
};
