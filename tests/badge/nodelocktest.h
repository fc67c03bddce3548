#pragma once

#include <QObject>

// The node's lock on a plain file standing in for a node: exclusive between two descriptors of
// one process, released with its holder, and its holder named from what /proc shows.
class NodeLockTest : public QObject
{
    Q_OBJECT
private slots:
    void secondDescriptorRefusedUntilReleased();
    void pathThatIsNoFileStaysUnlocked();
    void backendRefusesNodeInUse();
    void holderNamed_data();
    void holderNamed();
};
