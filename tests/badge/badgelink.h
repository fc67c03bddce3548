#pragma once

#include "reportchannel.h"
#include "simulatedbackend.h"
#include "simulatedbadge.h"
#include "thidcontroller.h"

#include <memory>

// A simulated badge held through the same controller and report channel that the program uses.
class BadgeLink
{
public:
    // ISO-8859-1, speeds and brightness up to 8, 256-byte text and 512-byte graphic slots.
    static QString standardDescriptor();

    explicit BadgeLink(const QString& descriptor = standardDescriptor());
    ~BadgeLink();
    BadgeLink(const BadgeLink&) = delete;
    BadgeLink& operator=(const BadgeLink&) = delete;

    // The command reports among what the badge received, in order.
    QList<QByteArray> commands() const;

    SimulatedBackend backend;
    std::shared_ptr<SimulatedBadge> badge;
    THidController controller{backend};
    ReportChannel channel;
    THidDevice* device = nullptr;
};
