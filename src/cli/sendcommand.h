#pragma once

#include "exitcode.h"

#include <QStringList>

// `glowtag-cli send`: programs the badge from a JSON file, or from a memory image, and can read
// back what it wrote to compare it.
class SendCommand
{
public:
    static ExitCode run(const QStringList& arguments);
};
