#include "caughtsignals.h"

#include <QCoreApplication>

#include <csignal>

CaughtSignals::CaughtSignals(std::function<void()> stopJob) : stop(std::move(stopJob))
{
    QObject::connect(&termination, &TerminationSignals::received, [this](int signalNumber) {
        if (received++ == 0)
            first = signalNumber;
        if (!writing || received > 1)
            stop();
    });
}

bool CaughtSignals::any()
{
    QCoreApplication::processEvents();
    return first != 0;
}

QString CaughtSignals::name() const
{
    return first == SIGINT    ? QStringLiteral("SIGINT")
           : first == SIGTERM ? QStringLiteral("SIGTERM")
                              : QStringLiteral("SIGHUP");
}
