#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// The undo and redo of one graphic line: the columns and their count before each edit, so that
// undo puts back exactly what was there and never types anything again.
class ColumnHistory
{
public:
    struct State {
        QByteArray columns;
        std::int32_t length = 0;
        // Where the caret stood, put back with the columns; no change of the line of its own.
        int caret = 0;
        bool operator==(const State& other) const
        {
            return length == other.length && columns == other.columns;
        }
        bool operator!=(const State& other) const { return !(*this == other); }
    };

    // Edits kept for undo; the oldest go first.
    static constexpr std::size_t Depth = 200;

    // `before` is what an edit changed: undo goes back to it, and what was undone is gone.
    void edited(const State& before);
    // What to go back to from `now`, which redo then gives again; false when there is nothing.
    [[nodiscard]] bool undo(const State& now, State& back);
    [[nodiscard]] bool redo(const State& now, State& forward);
    bool canUndo() const { return !undone.empty(); }
    bool canRedo() const { return !redone.empty(); }
    void clear();

private:
    std::vector<State> undone;
    std::vector<State> redone;
};
