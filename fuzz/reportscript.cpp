#include "reportscript.h"

#include "reportchannel.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

ReportScript::ReportScript(FuzzedDataProvider& input, ReportChannel& channel, THidDevice* device)
    : input(input), channel(channel), device(device)
{
}

void ReportScript::nextPass()
{
    // Several reports in one pass are a batch that the reading thread handed over at once.
    const int reports = input.ConsumeIntegralInRange(0, 3);
    if (reports == 0 || input.remaining_bytes() == 0) {
        channel.TimerTimeoutTimer();
        return;
    }
    for (int i = 0; i < reports; ++i)
        deliverReport();
    channel.reportsDelivered();
}

void ReportScript::deliverReport()
{
    const auto reportId = input.ConsumeIntegral<std::uint8_t>();
    const int size = input.ConsumeIntegralInRange(0, MaxReportSize - 1);
    // Exactly as large as the report, so that a read beyond it is caught; never null, as the
    // reading thread's buffer never is.
    const std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[static_cast<std::size_t>(size)]);
    const std::vector<std::uint8_t> bytes = input.ConsumeBytes<std::uint8_t>(size);
    std::copy(bytes.begin(), bytes.end(), data.get());
    channel.HidDeviceData(device, reportId, data.get(), static_cast<std::uint16_t>(size));
}
