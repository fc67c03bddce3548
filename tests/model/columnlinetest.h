#pragma once

#include <QObject>

// The edits of a graphic message's columns: glyphs with their separator, Backspace, insertion
// and removal at any column, clearing, pictures cut to the line, the separator column that
// upload leaves out and readback puts back, and the bitmap editor's length rule.
class ColumnLineTest : public QObject
{
    Q_OBJECT
private slots:
    void appendGlyph_data();
    void appendGlyph();
    void backspaceEmptiesColumnByColumn();
    void insertAndRemoveInTheMiddle_data();
    void insertAndRemoveInTheMiddle();
    void clearStopsAtCapacity();
    void appendPicture_data();
    void appendPicture();
    void updatedLength_data();
    void updatedLength();
    void separatorColumn_data();
    void separatorColumn();
    void typeStopsAtFirstGlyphThatDoesNotFit();
};
