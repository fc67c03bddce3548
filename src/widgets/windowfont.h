#pragma once

#include <QFont>
#include <QString>

// The window fonts are Windows faces that few other systems have; similar sans-serif faces
// stand in for them, at the same pixel height.
class WindowFont
{
public:
    static QFont sansSerif(const QString& family, int pixels);
};
