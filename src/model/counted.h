#pragma once

#include <QString>

// "1 column", "2 columns": a count with its noun, which is singular for one and otherwise takes
// an "s" unless `plural` says otherwise.
inline QString counted(long long count, const char* singular, const char* plural = nullptr)
{
    const QString noun = count == 1 || count == -1 ? QLatin1String(singular)
                         : plural                  ? QLatin1String(plural)
                                                   : QLatin1String(singular) + QLatin1Char('s');
    return QString::number(count) + QLatin1Char(' ') + noun;
}
