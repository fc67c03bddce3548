#pragma once

#include <QFont>
#include <QString>

// The window fonts are Windows faces that few other systems have. A condensed sans-serif face
// stands in for them, so that captions sized for the narrow Windows face still fit their
// controls; without it, the system's sans-serif face is used.
class WindowFont
{
public:
    static QFont sansSerif(const QString& family, int pixels);
};
