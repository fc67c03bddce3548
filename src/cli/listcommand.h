#pragma once

#include "exitcode.h"

#include <QStringList>

// `glowtag-cli list`: every device with the badge's USB identifiers, and whether it can be used.
class ListCommand
{
public:
    static ExitCode run(const QStringList& arguments);
};
