#pragma once

#include "exitcode.h"

#include <QByteArray>
#include <QString>

class CaughtSignals;
class CliBadge;

// `send --raw`: a whole memory image, taken with `dump --raw`, written region by region in the
// order of an upload (the header, then slots 1 to 6) and, with `check`, read back and compared.
class RawSend
{
public:
    static ExitCode run(CliBadge& badge, const QString& input, const QByteArray& image, bool check,
                        CaughtSignals& caught);
};
