#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QDeadlineTimer;
class LocalServer;
class QWidget;

// One window per data folder, so that two windows never write their drafts over each other's.
// The first start locks the folder and listens on a local socket named after it; a later start
// asks that window to come forward and ends. The lock is the kernel's (flock), so it ends with
// the program that holds it, a crash included, and costs no write to the disk at start.
class SingleWindow : public QObject
{
    Q_OBJECT
public:
    enum class Start {
        // This start holds the folder: its window opens.
        Open,
        // The window that holds the folder came forward: this start ends.
        Raised,
        // The window that holds the folder did not answer in time: this start ends as well,
        // rather than open a second window over the same draft.
        Unanswered,
    };
    struct Outcome {
        Start start = Start::Open;
        // A line for standard error; empty when there is nothing to say.
        QString message;
    };

    explicit SingleWindow(const QString& dataFolder);
    ~SingleWindow() override;

    // Takes the folder, or asks the window that holds it to come forward; an answer is awaited
    // for at most two seconds, in an event loop of its own.
    Outcome claim();
    // The window a later start brings forward.
    void forwardTo(QWidget* shown) { window = shown; }

private:
    Outcome listen(const QString& name);
    // Whether the window listening on `name` came forward before `deadline`.
    bool askToRaise(const QString& name, const QDeadlineTimer& deadline);
    // The reply to a request line; none when it is not a request to come forward.
    QByteArray answer(const QByteArray& request);

    QString folder;
    // The open lock file; -1 while the folder is not held.
    int lockDescriptor = -1;
    std::unique_ptr<LocalServer> server;
    QPointer<QWidget> window;
};
