#pragma once

#include <QByteArray>
#include <QString>

// Memory images of a badge with T = G = SlotSize for the fault matrices, so that the window and
// the tool are tried on the same content.
namespace SampleImages
{
constexpr int SlotSize = 64;

// The serial number of a badge with these slots: ISO-8859-1, speeds and brightness up to 8.
QString serialNumber();
// Texts and graphics of several lengths, so that reads are split at block boundaries and records
// span several data reports.
QByteArray mixed();
// Messages of at most 4 bytes, so that no read crosses a block boundary.
QByteArray shortMessages();
} // namespace SampleImages
