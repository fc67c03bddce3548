#pragma once

#include <QObject>

// Files replaced whole or not at all, through links too.
class AtomicFileTest : public QObject
{
    Q_OBJECT

private slots:
    void regularFileReplacedWhole();
    void linkKeptAndTargetReplaced();
    void failureKeepsWhatIsThere_data();
    void failureKeepsWhatIsThere();
};
