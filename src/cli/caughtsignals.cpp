/*
 * Counts the termination signals received, remembers the first, and decides when the running job
 * is told to stop. writingStopped() reports a write that was interrupted or failed, and picks the
 * exit code by whether a signal came.
 */
#include "caughtsignals.h"

#include "commandline.h"
#include "uploadreport.h"

#include <QCoreApplication>

#include <csignal>

CaughtSignals::CaughtSignals(TerminationSignals& termination, std::function<void()> stopJob)
    : stop(std::move(stopJob))
{
    heard = QObject::connect(&termination, &TerminationSignals::received, [this](int signalNumber) {
        if (received++ == 0)
            first = signalNumber;
        // During a write the first signal is only counted, so the write can end; a second one
        // calls stop().
        if (!writing || received > 1)
            stop();
    });
}

CaughtSignals::~CaughtSignals()
{
    // Later signals wait for the program to end by them.
    QObject::disconnect(heard);
}

bool CaughtSignals::any()
{
    // Lets signals still queued arrive, without which first could be out of date.
    QCoreApplication::processEvents();
    return first != 0;
}

QString CaughtSignals::name() const
{
    return first == SIGINT    ? QStringLiteral("SIGINT")
           : first == SIGTERM ? QStringLiteral("SIGTERM")
                              : QStringLiteral("SIGHUP");
}

ExitCode CaughtSignals::writingStopped(const QString& path, int recordsWritten)
{
    const QString left = UploadReport::left(recordsWritten, received < 2);
    if (any()) {
        CommandLine::fail(QStringLiteral("%1: stopped by %2; %3").arg(path, name(), left));
        return exitCode();
    }
    CommandLine::fail(path + QStringLiteral(": writing the badge failed; ") + left);
    return ExitCode::BadgeFailed;
}
