#pragma once

class ColumnLine;
class QImage;

// Turns a picture into LED columns the way a pasted bitmap is taken: cut (never scaled) to the
// line's free columns and the top 7 rows, then a plain threshold: dark pixels light.
class PictureColumns
{
public:
    // Returns the number of columns appended.
    static int append(ColumnLine& line, const QImage& picture);
};
