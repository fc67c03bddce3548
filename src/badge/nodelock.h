#pragma once

#include <QString>

// An advisory lock on a device node, so that no two programs talk to one badge at once: the
// badge's transfers have no framing, and the node hands every answer to every program that has
// it open. flock() on a descriptor opened for this alone; locks on two open file descriptions
// conflict even within one process, and the kernel drops the lock when the program dies.
class NodeLock
{
public:
    NodeLock() = default;
    ~NodeLock();
    NodeLock(NodeLock&& other) noexcept;
    NodeLock& operator=(NodeLock&& other) noexcept;
    NodeLock(const NodeLock&) = delete;
    NodeLock& operator=(const NodeLock&) = delete;

    // Locks `path`. False when another open file description holds the lock; `holder` then
    // names it where it can ("the Glowtag window (process 4242)"), else stays empty. A node that
    // cannot be opened for the lock (a path that is no file) is left unlocked and the call
    // succeeds: whether the badge itself opens is up to its own open.
    [[nodiscard]] bool take(const QString& path, QString& holder);
    // Whether a lock is held.
    bool held() const { return descriptor >= 0; }

    // Who has `path` open, in words, where a process of this user has it open: "the Glowtag
    // window (process 4242)", "glowtag-cli send (process 4243)", "another program (process 7)";
    // empty when none is found.
    static QString holderOf(const QString& path);

private:
    void release();

    int descriptor = -1;
};
