/*
 * Connects a simulated badge to a real controller and report channel for the lifetime of one
 * object, and picks the commands out of the reports the badge received.
 */
#include "badgelink.h"

#include "thiddevice.h"

#include <QCoreApplication>

QString BadgeLink::standardDescriptor()
{
    return SimulatedBadge::descriptor(1, 8, 8, 256, 512);
}

BadgeLink::BadgeLink(const QString& descriptor)
    : badge(std::make_shared<SimulatedBadge>(QStringLiteral("/dev/hidraw0"), descriptor))
{
    backend.addDevice(badge, SimulatedBackend::Notice::Later);
    QCoreApplication::processEvents(); // the controller's first enumeration
    controller.CheckOutDevice(device, [](THidDevice*) { return true; });
    // Without a checked-out device the channel stays unconnected, and a test can see this from the
    // null pointer.
    if (!device)
        return;
    channel.setDevice(device);
}

BadgeLink::~BadgeLink()
{
    // The channel lets go of the device before it is returned, so it never points to one it no
    // longer holds.
    channel.setDevice(nullptr);
    controller.CheckInDevice(device);
}

QList<QByteArray> BadgeLink::commands() const
{
    QList<QByteArray> result;
    const QList<QByteArray> reports = badge->outputReports();
    for (int i = 0; i < reports.size(); ++i) {
        const QByteArray& report = reports[i];
        // A command starts a transfer; the data reports of a write follow it.
        if (report.size() == ReportChannel::ReportSize &&
            static_cast<std::uint8_t>(report[1]) == ReportChannel::CommandMark1 &&
            static_cast<std::uint8_t>(report[2]) == ReportChannel::CommandMark2) {
            result.append(report);
            if (static_cast<std::uint8_t>(report[3]) == ReportChannel::WriteCommand) {
                const int length = static_cast<std::uint8_t>(report[7]) |
                                   static_cast<std::uint8_t>(report[8]) << 8;
                // Rounds up to whole data reports and skips them, so payload bytes that look like
                // the command marks are not counted as commands.
                i += (length + ReportChannel::DataBytes - 1) / ReportChannel::DataBytes;
            }
        }
    }
    return result;
}
