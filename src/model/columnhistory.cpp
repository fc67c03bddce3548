/*
 * Keeps two stacks of line states, and undo and redo carry one state across while the caller's
 * current one goes to the other side.
 */
#include "columnhistory.h"

void ColumnHistory::edited(const State& before)
{
    if (undone.size() == Depth)
        undone.erase(undone.begin());
    undone.push_back(before);
    redone.clear();
}

bool ColumnHistory::undo(const State& now, State& back)
{
    if (undone.empty())
        return false;
    back = undone.back();
    undone.pop_back();
    // One state leaves as one enters, so both stacks together never exceed Depth.
    redone.push_back(now);
    return true;
}

bool ColumnHistory::redo(const State& now, State& forward)
{
    if (redone.empty())
        return false;
    forward = redone.back();
    redone.pop_back();
    undone.push_back(now);
    return true;
}

void ColumnHistory::clear()
{
    undone.clear();
    redone.clear();
}
