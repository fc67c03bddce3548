/*
 * Steps through a HID report descriptor from item to item, each prefix byte giving the distance to
 * the next, until a Report ID item or the end is met.
 */
#include "reportdescriptor.h"

bool ReportDescriptor::usesNumberedReports(const QByteArray& descriptor)
{
    const auto byteAt = [&descriptor](int index) {
        // Unsigned, or a long item's size of 0x80 and up could turn negative and move the walk
        // backwards.
        return static_cast<unsigned char>(descriptor.at(index));
    };
    constexpr int shortDataSizes[] = {0, 1, 2, 4};
    int position = 0;
    while (position < descriptor.size()) {
        const unsigned char prefix = byteAt(position);
        if (prefix == LongItemPrefix) {
            // Long item: prefix, data size, long tag, then the data.
            if (position + 1 >= descriptor.size())
                return false;
            position += 3 + byteAt(position + 1);
            continue;
        }
        const int dataSize = shortDataSizes[prefix & SizeMask];
        if (position + 1 + dataSize > descriptor.size())
            return false;
        if ((prefix & TagAndTypeMask) == ReportIdTagAndType)
            return true;
        position += 1 + dataSize;
    }
    return false;
}
