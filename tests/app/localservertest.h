#pragma once

#include <QObject>

// Requests of a line to a local socket: only a whole line is answered, anything else is dropped,
// and a socket in a shared folder is its user's alone.
class LocalServerTest : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void userOnlyInSharedFolder();
    void pathTooLong();
};
