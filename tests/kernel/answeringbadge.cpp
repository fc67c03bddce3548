#include "answeringbadge.h"

#include <QSaveFile>

#include <array>

namespace
{
// Speed, brightness and slot sizes of the usual badge; only the code page varies in these tests.
constexpr std::uint16_t MaxSpeed = 8;
constexpr std::uint16_t MaxBrightness = 8;
constexpr std::uint16_t TextSlotSize = 256;
constexpr std::uint16_t GraphicSlotSize = 512;

// Vendor page, one application collection of 8 bytes each way, no report IDs.
constexpr std::array<unsigned char, 27> BadgeReportDescriptor = {
    0x06, 0x00, 0xFF, // Usage Page (vendor 0xFF00)
    0x09, 0x01,       // Usage (1)
    0xA1, 0x01,       // Collection (Application)
    0x15, 0x00,       //   Logical Minimum (0)
    0x26, 0xFF, 0x00, //   Logical Maximum (255)
    0x75, 0x08,       //   Report Size (8)
    0x95, 0x08,       //   Report Count (8)
    0x09, 0x01,       //   Usage (1)
    0x81, 0x02,       //   Input (Data, Variable, Absolute)
    0x09, 0x01,       //   Usage (1)
    0x91, 0x02,       //   Output (Data, Variable, Absolute)
    0xC0,             // End Collection
};
} // namespace

AnsweringBadge::AnsweringBadge(int codePage, std::chrono::milliseconds reportDelay)
    : codePage(codePage), delay(reportDelay), badge(QStringLiteral("kernel"), descriptor())
{
    badge.setPresent(true);
}

QString AnsweringBadge::descriptor() const
{
    return SimulatedBadge::descriptor(static_cast<std::uint16_t>(codePage), MaxSpeed, MaxBrightness,
                                      TextSlotSize, GraphicSlotSize);
}

QByteArray AnsweringBadge::reportDescriptor()
{
    return QByteArray(reinterpret_cast<const char*>(BadgeReportDescriptor.data()),
                      BadgeReportDescriptor.size());
}

bool AnsweringBadge::loadMemory(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.read(SimulatedBadge::MemorySize + 1);
    if (content.size() > SimulatedBadge::MemorySize)
        return false;
    badge.setMemory(0, content);
    return true;
}

bool AnsweringBadge::dumpMemory(const QString& path) const
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(badge.memory()) == SimulatedBadge::MemorySize && file.commit();
}

bool AnsweringBadge::logTo(const QString& path)
{
    log.setFileName(path);
    return log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

QList<QByteArray> AnsweringBadge::answer(QByteArray report)
{
    if (report.size() == SimulatedBadge::DataBytes)
        report.prepend('\0');
    if (log.isOpen())
        log.write(report.toHex() + '\n');
    badge.write(reinterpret_cast<const std::uint8_t*>(report.constData()),
                static_cast<int>(report.size()));
    QList<QByteArray> answers;
    std::array<std::uint8_t, SimulatedBadge::ReportSize> input{};
    int size = 0;
    while ((size = badge.read(input.data(), static_cast<int>(input.size()), 0)) > 0)
        answers.append(QByteArray(reinterpret_cast<const char*>(input.data()) + 1, size - 1));
    return answers;
}
