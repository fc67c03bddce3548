#pragma once

#include "exitcode.h"

#include <QStringList>

// `glowtag-cli batch TEMPLATE PEOPLE.csv`: one row of the table per new badge, for name badges
// at an event; every row is checked before the first badge is written, and a log lets a run
// that was cut off go on where it stopped.
class BatchCommand
{
public:
    static ExitCode run(const QStringList& arguments);
};
