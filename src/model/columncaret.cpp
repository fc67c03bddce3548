/*
 * Answers and moves the caret by comparing the line's length with the one it was last placed in; a
 * difference means the end of the line.
 */
#include "columncaret.h"

#include <algorithm>

int ColumnCaret::position(int length) const
{
    return follows(length) ? std::max(length, 0) : caret;
}

ColumnCaret::Range ColumnCaret::selection(int length) const
{
    if (follows(length))
        return {position(length), position(length)};
    return {std::min(caret, anchor), std::max(caret, anchor)};
}

void ColumnCaret::moveTo(int column, bool extend, int length)
{
    const int kept = std::clamp(column, 0, std::max(length, 0));
    // A selection begun while the caret kept to the end begins there.
    if (!extend)
        anchor = kept;
    else if (follows(length))
        anchor = position(length);
    // Set after the check above, which needs the old known length.
    caret = kept;
    lengthKnown = length;
}

void ColumnCaret::step(int step, bool extend, int length)
{
    const Range selected = selection(length);
    // With caret 2 and anchor 5, left goes to 2 and right to 5, with no further step.
    if (!extend && !selected.isEmpty())
        moveTo(step < 0 ? selected.start : selected.end, false, length);
    else
        moveTo(position(length) + step, extend, length);
}

void ColumnCaret::selectAll(int length)
{
    moveTo(0, false, length);
    // The first move made the length known, so the anchor stays at 0 here.
    moveTo(length, true, length);
}
