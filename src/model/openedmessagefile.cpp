/*
 * Reads and parses a message file, then applies it with a picture loader bound to the same path,
 * putting that path before parse and apply errors.
 */
#include "openedmessagefile.h"

#include "inputfile.h"
#include "picturefile.h"

bool OpenedMessageFile::open(const QString& filePath, QString& error)
{
    QByteArray bytes;
    if (!InputFile::read(filePath, bytes, error))
        return false;
    MessageFile file;
    if (!MessageFile::parse(bytes, file, error)) {
        error = QStringLiteral("%1: %2").arg(filePath, error);
        return false;
    }
    // Set together only after reading and parsing succeed, so a failed open() keeps the earlier
    // file, path and loader.
    path = filePath;
    parsed = file;
    loadPicture = PictureFile::loaderFor(filePath);
    return true;
}

bool OpenedMessageFile::applyTo(BadgeContent& content, const BadgeDescriptor& descriptor,
                                GlyphSource& fonts, QStringList& warnings, QString& error,
                                MessageFile::Closest* closest) const
{
    if (parsed.applyTo(content, descriptor, fonts, loadPicture, warnings, error, closest))
        return true;
    if (!path.isEmpty())
        error = QStringLiteral("%1: %2").arg(path, error);
    return false;
}
