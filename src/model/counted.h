#pragma once

#include <QString>

// "1 column", "2 columns": a count with its noun, which takes an "s" unless the count is one.
inline QString counted(long long count, const char* singular)
{
    const QString noun = count == 1 || count == -1 ? QLatin1String(singular)
                                                   : QLatin1String(singular) + QLatin1Char('s');
    return QString::number(count) + QLatin1Char(' ') + noun;
}
