#pragma once

#include "exitcode.h"

#include <QStringList>

// `glowtag-cli preview FILE -o preview.gif`: what the badge will show of a message file, as an
// animated GIF, with no badge needed.
class PreviewCommand
{
public:
    static ExitCode run(const QStringList& arguments);
};
