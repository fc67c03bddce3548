#pragma once

#include <QObject>

// The real tool on a badge another program holds: refused at once with the holder named and
// exit 3, listed as in use, waited for, and taken up by batch once free while another badge goes
// on. Each badge's node is a file, so that the locks are the kernel's own between processes.
class BadgeInUseTest : public QObject
{
    Q_OBJECT
private slots:
    void refusedWhileHeld_data();
    void refusedWhileHeld();
    void secondToolNamesTheFirst();
    void waitWaitsUntilFree_data();
    void waitWaitsUntilFree();
    void batchTakesItUpWhenFree();
};
