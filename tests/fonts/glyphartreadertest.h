#pragma once

#include <QObject>

// Reading the glyph art of the built-in font: the real art, and broken copies of it that must
// be refused with a message naming the slot at fault.
class GlyphArtReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void realArtMatchesTable();
    void brokenArt_data();
    void brokenArt();
};
