#pragma once

#include "exitcode.h"

#include <QStringList>

// `glowtag-cli wait`: blocks until a badge is plugged in, or with --gone until none is, hearing
// of devices from udev as the window does.
class WaitCommand
{
public:
    static ExitCode run(const QStringList& arguments);
};
