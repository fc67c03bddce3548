#pragma once

#include <QByteArray>

// Reads a HID report descriptor as the kernel exposes it.
class ReportDescriptor
{
public:
    // True when the descriptor declares a Report ID, so that every report starts with its ID.
    // Walks short and long items; a truncated last item ends the walk.
    static bool usesNumberedReports(const QByteArray& descriptor);

private:
    static constexpr unsigned char LongItemPrefix = 0xFE;
    // Global item "Report ID": tag 8, type 1, any data size.
    static constexpr unsigned char ReportIdTagAndType = 0x84;
    static constexpr unsigned char TagAndTypeMask = 0xFC;
    static constexpr unsigned char SizeMask = 0x03;
};
