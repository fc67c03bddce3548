#pragma once

// Where the edits of a graphic line land: the caret between two columns (0 before the first, the
// line's length after the last) and the anchor that Shift with a move selects back to. The caret
// keeps to the line's end, where typing went before there was a caret, until it is moved, and
// again whenever the line's length changed without it (a readback, a message file, the dot
// editor): it is told the length it is kept in at each query.
class ColumnCaret
{
public:
    // The columns from `start` up to, not including, `end`.
    struct Range {
        int start = 0;
        int end = 0;
        int size() const { return end - start; }
        bool isEmpty() const { return start == end; }
    };

    int position(int length) const;
    Range selection(int length) const;
    // The caret to `column`, kept within the line. With `extend` the anchor stays, so that the
    // columns between are selected; without, the selection goes.
    void moveTo(int column, bool extend, int length);
    // An arrow key: `step` columns on; without `extend`, a selection is left at its side in that
    // direction, as text editors do.
    void step(int step, bool extend, int length);
    void selectAll(int length);
    // Back to the line's end, whatever its length.
    void followEnd() { lengthKnown = -1; }

private:
    bool follows(int length) const { return length != lengthKnown; }

    int caret = 0;
    int anchor = 0;
    // The length the caret was last placed in; -1 while it keeps to the end.
    int lengthKnown = -1;
};
