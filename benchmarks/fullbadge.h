#pragma once

#include <QByteArray>
#include <QString>

// The badge the readback benchmarks read: T = G = 2048, every record full.
namespace FullBadge
{
constexpr int SlotSize = 2048;

QString serialNumber();
// A valid header and six full records, texts of letters and graphics of every column value.
QByteArray memory();
// The payload of `slot` as memory() stores it.
QByteArray payload(int slot);
} // namespace FullBadge
