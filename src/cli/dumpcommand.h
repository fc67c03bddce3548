#pragma once

#include "exitcode.h"

#include <QStringList>

// `glowtag-cli dump`: reads the whole badge back and writes it as JSON, or as the exact bytes.
class DumpCommand
{
public:
    static ExitCode run(const QStringList& arguments);
};
