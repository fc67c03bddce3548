#pragma once

#include <QByteArray>

#include <optional>

// What a JPEG's markers say about decoding it, read before libjpeg is given the file: a picture
// coded in one scan is decoded row by row, so that its top rows or a scaled copy cost little,
// while one coded in several scans (progressive, or its colours in scans of their own) is held
// whole in memory until its last scan is read, whatever part of it is wanted.
class JpegFrame
{
public:
    // The frame of the JPEG whose first bytes are `head`; empty when they hold no frame header
    // followed by a scan, as in a damaged file or one whose headers run beyond `head`.
    static std::optional<JpegFrame> read(const QByteArray& head);

    bool progressive = false;
    bool multipleScans = false;
};
