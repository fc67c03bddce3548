#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

// A stream socket on a path that answers requests of one line each. Written on the system's
// sockets rather than a network library, whose loading alone costs the window a tenth of its
// start-up.
class LocalServer : public QObject
{
public:
    // Gets a request line, its end included, and returns the reply; an empty reply drops the
    // connection unanswered.
    using Answer = std::function<QByteArray(const QByteArray& line)>;

    // A connection that sends more than `longestLine` bytes without a line's end is dropped.
    LocalServer(qsizetype longestLine, Answer answer);
    ~LocalServer() override;

    // Listens at `path`, replacing a socket left there; `userOnly` makes it the user's alone.
    // False with the system's reason in `error`.
    bool listen(const QString& path, bool userOnly, QString& error);

private:
    struct Connection {
        int descriptor = -1;
        std::unique_ptr<QSocketNotifier> notifier;
        QByteArray received;
    };

    bool bindAt(const QByteArray& path, bool userOnly);
    void acceptAll();
    void read(int descriptor);
    void drop(int descriptor);

    qsizetype longest;
    Answer answerLine;
    int listening = -1;
    QByteArray boundPath;
    std::unique_ptr<QSocketNotifier> listenNotifier;
    std::map<int, Connection> connections;
};
