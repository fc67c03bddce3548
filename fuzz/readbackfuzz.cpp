// Any stream of input reports during a memory read and a whole readback, on a badge with any
// limits: every read ends promptly with success or failure, never writes past its buffer, and a
// readback that succeeds holds only what the window can show.
#include "badgereader.h"
#include "fuzzcheck.h"
#include "hidbackend.h"
#include "reportchannel.h"
#include "scriptedconnection.h"
#include "simulatedbadge.h"
#include "thiddevice.h"

#include <QCoreApplication>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

// Lives until the process ends: destroyed at exit it would outlive Qt's own globals.
QCoreApplication* application = nullptr;

// One badge, whose reports the fuzz input lays out.
class ScriptedBackend : public HidBackend
{
public:
    ScriptedBackend(FuzzedDataProvider& input, const HidDeviceInfo& info, const QString& serial)
        : input(input), info(info), serial(serial)
    {
    }

    QList<HidDeviceInfo> enumerate() override { return {info}; }
    std::unique_ptr<HidConnection> open(const QString&, HidOpenFailure&) override
    {
        return std::make_unique<ScriptedConnection>(input);
    }
    QString serialNumber(const QString&) override { return serial; }

private:
    FuzzedDataProvider& input;
    HidDeviceInfo info;
    QString serial;
};

void checkContent(const BadgeContent& content, const BadgeDescriptor& descriptor)
{
    const auto within = [](int value, int highest) {
        return value >= 1 && value <= std::max(highest, 1);
    };
    fuzzCheck(within(content.brightness, descriptor.MaxBrightness), "brightness the window shows");
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const BadgeContent::Message& message = content.messages[slot];
        fuzzCheck(within(message.speed, descriptor.MaxSpeed), "speed the window shows");
        fuzzCheck(message.mode >= 0 && message.mode < SlotRecord::ModeCount, "a known mode");
        const bool isText = slot < BadgeDescriptor::TextSlots;
        const int limit = isText ? descriptor.textLimit() : descriptor.graphicLimit();
        fuzzCheck(message.payload.size() <= limit, "a message the window can hold");
        if (!isText) {
            fuzzCheck(std::none_of(message.payload.begin(), message.payload.end(),
                                   [](char column) { return (column & 0x80) != 0; }),
                      "graphic columns have bit 7 clear");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    application = new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto maxSpeed = input.ConsumeIntegralInRange<std::uint16_t>(0, 16);
    const auto maxBrightness = input.ConsumeIntegralInRange<std::uint16_t>(0, 16);
    const auto textSlotSize =
        input.ConsumeIntegralInRange<std::uint16_t>(0, BadgeDescriptor::MaxSlotSize);
    const auto graphicSlotSize =
        input.ConsumeIntegralInRange<std::uint16_t>(0, BadgeDescriptor::MaxSlotSize);
    const QString serialNumber =
        SimulatedBadge::descriptor(1, maxSpeed, maxBrightness, textSlotSize, graphicSlotSize);
    const auto readCount = input.ConsumeIntegralInRange<std::uint16_t>(0, 64);
    const auto readAddress = input.ConsumeIntegral<std::uint16_t>();

    const HidDeviceInfo info{QStringLiteral("/dev/hidraw0"), SimulatedBadge::VendorId,
                             SimulatedBadge::ProductId, QString()};
    ScriptedBackend backend(input, info, serialNumber);
    THidDevice device(backend, info);
    ReportChannel channel;
    channel.setDevice(&device);
    // A quiet wait runs out quickly, so that no input takes long.
    channel.setTimeoutMs(2);

    std::vector<std::uint8_t> buffer(readCount);
    // Either outcome is fine here: only a crash or a broken rule is a finding.
    static_cast<void>(channel.ReadMemory(buffer.data(), readCount, readAddress));
    BadgeContent content;
    BadgeReader reader(channel);
    const bool read = reader.read(content);
    if (read)
        checkContent(content, channel.descriptor());
    return 0;
}
