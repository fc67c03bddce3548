#pragma once

#include "badgedescriptor.h"

#include <functional>

class DraftKeeper;
struct FormMainLayout;

// Unsent edits whose draft could not be written when the window was to let them go (the badge
// went, or F5 reads it again): they stay shown, greyed, and no badge is taken up, until they are
// safe (saved with Save As, or kept as the draft when a badge arrives) or discarded from the File
// menu.
class UnkeptEdits
{
public:
    // `released(draftKept)` empties the window once the held edits are safe or discarded.
    UnkeptEdits(const FormMainLayout& controls, DraftKeeper& drafts,
                std::function<void(bool)> released);

    // The edits, made for the badge `descriptor` names, stay in the window: the draft failed
    // for `error`, which the status line names.
    void hold(const BadgeDescriptor& descriptor, const QString& error);
    bool holding() const { return held; }
    // The limits of the badge the held edits were made for; none when nothing is held.
    const BadgeDescriptor& descriptor() const { return badge; }
    // A badge arrived: the held edits are kept as the draft now, if they can be.
    void keepAgain();
    // The held edits were saved elsewhere or are discarded.
    void letGo();

private:
    void release();

    const FormMainLayout& controls;
    DraftKeeper& drafts;
    std::function<void(bool)> released;
    BadgeDescriptor badge;
    bool held = false;
};
