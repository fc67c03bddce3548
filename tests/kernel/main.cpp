// A badge for the tests on a real kernel: made through /dev/uhid, or as a USB gadget on the
// dummy host controller, answering with the simulated badge's rules until SIGTERM or SIGINT.
// Its memory can start from a file and be written to one at the end and on SIGUSR1.

#include "answeringbadge.h"
#include "gadgetdevice.h"
#include "uhiddevice.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>

namespace
{
using Clock = std::chrono::steady_clock;

// An input report that has been worked out but not yet sent; serve() holds it back until `due`.
struct PendingAnswer {
    Clock::time_point due;
    QByteArray data;
};

// Gives back 1 so that a caller can print the reason and leave with main()'s exit code in one
// statement. Writing to stderr keeps errors apart from the "ready" line on stdout.
int fail(const QString& message)
{
    std::fprintf(stderr, "glowtag-kernel-badge: %s\n", qPrintable(message));
    return 1;
}

// Answers go out one per delay, behind the ones before, as the badge's interrupt endpoint sends
// them, while output reports are taken as soon as they come, so the kernel's queue never fills.
template <typename Device>
int serve(Device& device, AnsweringBadge& badge, int signalFd, const QString& dumpPath)
{
    // Stays sorted by due time, since lastDue does not go backwards and new answers join at the
    // back, so looking at the front is enough. What is still queued when a signal ends the loop is
    // dropped.
    std::deque<PendingAnswer> pending;
    Clock::time_point lastDue = Clock::now();
    for (;;) {
        // With nothing queued, poll() waits without a limit for a report or a signal.
        int timeoutMs = -1;
        if (!pending.empty()) {
            // Rounded up: with 0.4 ms left a truncated wait would be 0, and the loop would spin
            // until the answer is due.
            const auto wait =
                std::chrono::ceil<std::chrono::milliseconds>(pending.front().due - Clock::now());
            // An overdue answer can give a negative wait, which poll() would take as no limit; 0
            // makes it return at once.
            timeoutMs = std::max(0, static_cast<int>(wait.count()));
        }
        // Built anew each round with revents 0, so that after an interrupted poll() the checks
        // below find no event and the loop goes round again.
        pollfd watched[2] = {{device.fd(), POLLIN, 0}, {signalFd, POLLIN, 0}};
        if (poll(watched, 2, timeoutMs) < 0 && errno != EINTR)
            return fail(QStringLiteral("poll failed"));
        if (watched[1].revents & POLLIN) {
            signalfd_siginfo info{};
            if (read(signalFd, &info, sizeof(info)) == sizeof(info)) {
                // The dump comes before the signals are told apart: SIGUSR1 writes the memory and
                // goes on, SIGTERM and SIGINT write it and end with 0.
                if (!dumpPath.isEmpty() && !badge.dumpMemory(dumpPath))
                    return fail(QStringLiteral("cannot write ") + dumpPath);
                if (info.ssi_signo != SIGUSR1)
                    return 0;
            }
        }
        // Checked after the signal, so a dump asked for in the same round is still written.
        if (watched[0].revents & (POLLERR | POLLHUP))
            return fail(QStringLiteral("the device went away"));
        QByteArray report;
        if ((watched[0].revents & POLLIN) && device.takeOutput(report)) {
            for (const QByteArray& data : badge.answer(report)) {
                // An answer waits one delay after the one before it, or after now if that one is
                // already past. With a delay of 10 ms, three answers to a report at 0 ms fall due
                // at 10, 20 and 30 ms, and one to a report at 15 ms falls due at 40 ms.
                lastDue = std::max(lastDue, Clock::now()) + badge.reportDelay();
                pending.push_back({lastDue, data});
            }
        }
        // Several answers may have fallen due during one round, so the queue is emptied up to the
        // present and not by one.
        while (!pending.empty() && pending.front().due <= Clock::now()) {
            if (!device.sendInput(pending.front().data))
                return fail(QStringLiteral("an input report was refused"));
            pending.pop_front();
        }
    }
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A badge on the kernel's HID stack."));
    parser.addHelpOption();
    const QCommandLineOption gadget(QStringLiteral("gadget"),
                                    QStringLiteral("A USB gadget on dummy_hcd, not uhid."));
    const QCommandLineOption memory(QStringLiteral("memory"),
                                    QStringLiteral("Memory content to start from."),
                                    QStringLiteral("file"));
    const QCommandLineOption dump(QStringLiteral("dump"),
                                  QStringLiteral("Write the memory here at exit and on SIGUSR1."),
                                  QStringLiteral("file"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Append every output report here as hex."),
                                 QStringLiteral("file"));
    const QCommandLineOption codePage(QStringLiteral("codepage"),
                                      QStringLiteral("ISO-8859 part named (1)."),
                                      QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption delay(QStringLiteral("delay"),
                                   QStringLiteral("Milliseconds per answer report (1)."),
                                   QStringLiteral("ms"), QStringLiteral("1"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Never answer."));
    const QCommandLineOption answerSize(QStringLiteral("answer-size"),
                                        QStringLiteral("Data bytes per answer, 1 to 8 (8)."),
                                        QStringLiteral("n"), QStringLiteral("8"));
    parser.addOptions({gadget, memory, dump, log, codePage, delay, silent, answerSize});
    // Ends the program by itself on --help or an unknown option, so the code below sees known
    // options only.
    parser.process(application);

    // toInt() gives 0 for text that is no number, and 0 is a valid delay; the flags tell the two
    // apart.
    bool pageOk = false;
    bool delayOk = false;
    bool sizeOk = false;
    const int page = parser.value(codePage).toInt(&pageOk);
    const int delayMs = parser.value(delay).toInt(&delayOk);
    const int size = parser.value(answerSize).toInt(&sizeOk);
    if (!pageOk || page < 0 || page > 0xFFFF || !delayOk || delayMs < 0 || !sizeOk || size < 1 ||
        size > SimulatedBadge::DataBytes)
        return fail(QStringLiteral("--codepage, --delay and --answer-size take numbers in range"));

    // The badge is set up with its files before a device exists, so a bad path ends the program
    // without the host having seen a badge.
    AnsweringBadge badge(page, std::chrono::milliseconds(delayMs));
    badge.setSilent(parser.isSet(silent));
    badge.setAnswerSize(size);
    if (parser.isSet(memory) && !badge.loadMemory(parser.value(memory)))
        return fail(QStringLiteral("cannot read ") + parser.value(memory));
    if (parser.isSet(log) && !badge.logTo(parser.value(log)))
        return fail(QStringLiteral("cannot open ") + parser.value(log));

    // Taken from the start, so that a signal that comes while the device is made still dumps.
    sigset_t handled;
    sigemptyset(&handled);
    for (const int signal : {SIGTERM, SIGINT, SIGUSR1})
        sigaddset(&handled, signal);
    // A signalfd hands over signals that are blocked. Left unblocked, SIGTERM would end the
    // process at once by its default action, with no dump and without ~GadgetDevice() removing the
    // gadget.
    sigprocmask(SIG_BLOCK, &handled, nullptr);
    const int signalFd = signalfd(-1, &handled, SFD_CLOEXEC);
    if (signalFd < 0)
        return fail(QStringLiteral("signalfd failed"));

    if (parser.isSet(gadget)) {
        GadgetDevice device;
        QString problem;
        if (!device.create(AnsweringBadge::reportDescriptor(), badge.descriptor(), problem))
            return fail(QStringLiteral("gadget: ") + problem);
        // Printed once the device is made, as a sign for whoever started the program. The flush is
        // needed because stdout is buffered in blocks when it is a pipe.
        std::printf("ready\n");
        std::fflush(stdout);
        // serve() has finished, its last dump included, before `device` is destroyed and the badge
        // unplugged. Without --dump the path is empty and no memory is written.
        return serve(device, badge, signalFd, parser.value(dump));
    }
    UhidDevice device;
    // create() leaves its reason in errno, so nothing that could change errno may come between the
    // call and the message.
    if (!device.create(AnsweringBadge::reportDescriptor(), badge.descriptor()))
        return fail(QStringLiteral("cannot make the device through /dev/uhid: ") +
                    QString::fromLocal8Bit(std::strerror(errno)));
    std::printf("ready\n");
    std::fflush(stdout);
    return serve(device, badge, signalFd, parser.value(dump));
}
